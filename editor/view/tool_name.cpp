/*
 * Maps each tool to a fixed, untranslated name.
 */
#include "tool_name.h"

namespace mapsmith {

QString toolName(Tool tool)
{
    switch (tool) {
    case Tool::Brush:
        return QStringLiteral("Brush");
    case Tool::Line:
        return QStringLiteral("Line");
    case Tool::Tuner:
        return QStringLiteral("Tuner");
    case Tool::Summary:
        return QStringLiteral("SUM");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

}  // namespace mapsmith
