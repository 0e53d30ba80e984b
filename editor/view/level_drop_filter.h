#pragma once

#include "file_path.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QMimeData;

namespace mapsmith {

// The level file a drop carries: exactly one local file named "*.lvl" (in
// any case). Several files, other names and data that are not files give
// nothing, and the drop is refused.
std::optional<QString> droppedLevelPath(const QMimeData& data);
// The same file with its name's bytes as the file system holds them, also
// those that are not UTF-8 (the address carries them percent-encoded).
std::optional<FilePath> droppedLevelFile(const QMimeData& data);

// Installed on a window (its parent) and on those of its controls that take
// drops of their own: a drop of one level file is accepted and its path
// handed to `open` once the drop is over. The window refuses every other
// drop; the controls keep theirs (text dropped into the name box).
class LevelDropFilter : public QObject {
    Q_OBJECT

public:
    LevelDropFilter(QObject* parent, std::function<void(const FilePath& path)> open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool takesOtherDrops(const QObject* watched) const;

    std::function<void(const FilePath& path)> open_;
};

}  // namespace mapsmith
