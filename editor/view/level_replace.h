#pragma once

#include "result.h"

#include <QString>

#include <cstddef>
#include <vector>

namespace mapsmith {

class LevelDocument;

// What a replace changed.
struct ReplaceCount {
    std::size_t cells = 0;
    std::size_t levels = 0;
    friend bool operator==(const ReplaceCount&, const ReplaceCount&) = default;
};

// Puts the cells `to` names in place of every cell `from` names, in each of
// `documents`: one undo step ("Replace") in each level it changes, none in
// the others. Links into replaced cells stay as they were. When either text
// names nothing, why, and no level changed.
gridwright::Result<ReplaceCount, QString> replaceInLevels(const QString& from, const QString& to,
                                                          const std::vector<LevelDocument*>& documents);

}  // namespace mapsmith
