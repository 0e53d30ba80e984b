#include "output_guard.h"

#include "command_failure.h"
#include "file_identity.h"

namespace mapsmith {

bool outputIsInput(const std::string& input, const std::string& output, std::FILE* err)
{
    if (!atomic_file::sameFile(input, output))
        return false;
    reportFailure(err, output, "the output is the input file " + input + "; it was left unchanged");
    return true;
}

}  // namespace mapsmith
