#pragma once

#include <QString>

namespace mapsmith {

// The window caption for a level file and its modified mark: the file's
// name after the last "\" or "/", or "Untitled", then "*" while modified.
QString captionFor(const QString& fileName, bool modified);

}  // namespace mapsmith
