#pragma once

#include "cell_change.h"

#include <QString>
#include <QUndoCommand>

#include <optional>

namespace mapsmith {

class LevelDocument;

// One undo step: the cells it changed, with their bytes before and after,
// and the level name if it renamed the level. An edit pushes it unapplied:
// its redo() and undo() are what write the document. The commands of one
// run merge into one step as they are pushed: the writes of one gesture
// (a Brush stroke pushes one command per cell, each painted as it comes),
// or the renames of one run of typing into the name box.
class EditCommand : public QUndoCommand {
public:
    struct NameChange {
        QString before;
        QString after;
    };

    // `writes`: the cells to write in turn, each with the bytes it meets
    // there; `run`: the gesture or typing run the command belongs to.
    EditCommand(LevelDocument& document, const QString& text, CellChanges writes, std::optional<NameChange> name,
                int run);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    LevelDocument& document_;
    // Until the first redo, every write of the edit, announced as made (a
    // cell written twice, one left as it was); from then on, the cells the
    // step changed, each once.
    CellChanges cells_;
    bool applied_ = false;
    std::optional<NameChange> name_;
    int run_;
};

}  // namespace mapsmith
