#include "command_line.h"

#include <string_view>

namespace stitchkit {

bool isBatchMode(int argc, const char* const* argv) { return argc > 1 && std::string_view(argv[1]) == "--batch"; }

std::string argumentText(int argc, const char* const* argv, int first)
{
    std::string text;
    for (int i = first; i < argc; ++i) {
        if (i > first) {
            text += ' ';
        }
        text += argv[i];
    }
    return text;
}

}  // namespace stitchkit
