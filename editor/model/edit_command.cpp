/*
 * Replays one edit backwards or forwards by handing its cells and name to the document's
 * applyStep. The undo stack calls redo on push, then undo and redo in turn, and offers a following
 * rename to mergeWith.
 */
#include "edit_command.h"

#include "level_document.h"

namespace mapsmith {

namespace {
constexpr int kRenameId = 1;
}

EditCommand::EditCommand(LevelDocument& document, const QString& text, CellChanges cells,
                         std::optional<NameChange> name, int typingRun)
    : QUndoCommand(text), document_(document), cells_(std::move(cells)), name_(std::move(name)), typingRun_(typingRun)
{
}

void EditCommand::undo()
{
    document_.applyStep(cells_, false, name_ ? std::optional<QString>(name_->before) : std::nullopt);
    applied_ = false;
}

void EditCommand::redo()
{
    // The push calls redo while the document already holds the edit; undo clears the flag, so
    // later redos apply.
    if (applied_)
        return;
    document_.applyStep(cells_, true, name_ ? std::optional<QString>(name_->after) : std::nullopt);
    applied_ = true;
}

int EditCommand::id() const
{
    // Only typing in the name box merges; every gesture stands alone.
    return typingRun_ > 0 && cells_.empty() && name_ ? kRenameId : -1;
}

bool EditCommand::mergeWith(const QUndoCommand* other)
{
    const auto* next = dynamic_cast<const EditCommand*>(other);
    if (!next || next->id() != kRenameId || next->typingRun_ != typingRun_)
        return false;
    // The first `before` stays: A to AB, then AB to ABC, becomes A to ABC.
    name_->after = next->name_->after;
    // Typed and deleted again: the step would undo nothing.
    setObsolete(name_->after == name_->before);
    return true;
}

}  // namespace mapsmith
