/*
 * Prints a failure in one common form and hands back the status, so a caller can report and return
 * in one statement.
 */
#include "command_failure.h"

namespace mapsmith {

int reportFailure(std::FILE* err, const std::string& where, const std::string& reason)
{
    std::fprintf(err, "mapsmith: %s: %s\n", where.c_str(), reason.c_str());
    return kCommandFailed;
}

}  // namespace mapsmith
