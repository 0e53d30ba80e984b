/*
 * Compares two paths through file_access::sameFile and turns a match into a failure that names
 * both.
 */
#include "output_guard.h"

#include "file_identity.h"

namespace mapsmith {

gridwright::Status<> refuseOutputThatIsInput(const std::string& input, const std::string& output)
{
    if (file_access::sameFile(input, output))
        return gridwright::failure(output + ": the output is the input file " + input + "; it was left unchanged");
    return {};
}

}  // namespace mapsmith
