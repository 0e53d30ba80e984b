#pragma once

#include "tool.h"

#include <QString>

namespace mapsmith {

// The name a tool goes by in the status line; every tool has one here.
QString toolName(Tool tool);

}  // namespace mapsmith
