#pragma once

#include <QObject>

namespace mapsmith {

class LevelDocument;

// What happens to any document of a group (the levels open in one window),
// told through one object: whoever follows every level of a world connects
// here once, instead of a handful of connections per level, which a world
// of 65,535 levels could not afford. Each document still announces its own
// changes for those who follow just that one (the views).
class LevelEvents : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void modifiedChanged(mapsmith::LevelDocument& document, bool modified);
    void levelNameChanged(mapsmith::LevelDocument& document);
    void fileNameChanged(mapsmith::LevelDocument& document);
    // Any cell written, by an edit, an undo or a whole new level.
    void cellsChanged(mapsmith::LevelDocument& document);
};

}  // namespace mapsmith
