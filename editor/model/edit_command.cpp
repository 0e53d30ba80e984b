#include "edit_command.h"

#include "level_document.h"
#include "step_record.h"

namespace mapsmith {

namespace {
constexpr int kEditId = 1;
}

EditCommand::EditCommand(LevelDocument& document, const QString& text, CellChanges writes,
                         std::optional<NameChange> name, int run)
    : QUndoCommand(text), document_(document), cells_(std::move(writes)), name_(std::move(name)), run_(run)
{
}

void EditCommand::undo()
{
    document_.applyChanges(reversed(cells_), name_ ? std::optional(name_->before) : std::nullopt);
}

void EditCommand::redo()
{
    document_.applyChanges(cells_, name_ ? std::optional(name_->after) : std::nullopt);
    if (!applied_) {
        CellChanges step;
        recordWrites(step, cells_);
        cells_ = std::move(step);
        applied_ = true;
    }
}

int EditCommand::id() const
{
    // One id for all: whether two commands merge is a question of their runs.
    return kEditId;
}

bool EditCommand::mergeWith(const QUndoCommand* other)
{
    const auto* next = dynamic_cast<const EditCommand*>(other);
    if (!next || next->run_ != run_)
        return false;
    // Both have been redone: `next` holds its changed cells.
    recordWrites(cells_, next->cells_);
    if (next->name_) {
        if (name_)
            name_->after = next->name_->after;
        else
            name_ = next->name_;
    }
    if (name_ && name_->before == name_->after)
        name_.reset();
    // Typed and deleted again, or painted back: the step would undo nothing.
    setObsolete(cells_.empty() && !name_);
    return true;
}

}  // namespace mapsmith
