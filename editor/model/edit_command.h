#pragma once

#include "cell_change.h"

#include <QString>
#include <QUndoCommand>

#include <optional>

namespace mapsmith {

class LevelDocument;

// One undo step: the cells one gesture changed, with their bytes before and
// after, and the level name if the gesture renamed the level. It is pushed
// after the gesture has already changed the document, so its first redo()
// does nothing. Renames typed in one run into the name box merge into one step.
class EditCommand : public QUndoCommand {
public:
    struct NameChange {
        QString before;
        QString after;
    };

    // `typingRun` is 0 for a gesture, else the number of the typing run a
    // rename belongs to.
    EditCommand(LevelDocument& document, const QString& text, CellChanges cells, std::optional<NameChange> name,
                int typingRun);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    LevelDocument& document_;
    CellChanges cells_;
    std::optional<NameChange> name_;
    int typingRun_;
    bool applied_ = true;  // the gesture itself did the first redo
};

}  // namespace mapsmith
