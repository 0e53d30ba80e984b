#include "level_document.h"

#include "edit_command.h"
#include "level_file.h"

#include <utility>

namespace mapsmith {

namespace {

const QString kEditName = QStringLiteral("Edit");
const QString kRenameName = QStringLiteral("Rename");

// Every cell of the edited area, and any spare cell whose bytes differ:
// what New or a load wrote.
CellChanges levelReplacement(const Map& before, const Map& after)
{
    CellChanges changes;
    for (int x = 0; x < kStorageColumns; ++x) {
        for (int y = 0; y < kMapRows; ++y) {
            if (inMap(x, y) || before.at(x, y) != after.at(x, y))
                changes.push_back({{x, y}, before.at(x, y), after.at(x, y)});
        }
    }
    return changes;
}

}  // namespace

LevelDocument::LevelDocument(QObject* parent) : QObject(parent)
{
    // No step limit: a step keeps only the cells it changed, so a long
    // session's history costs a few megabytes, and undo always reaches the
    // level as it was opened.
    connect(&history_, &QUndoStack::indexChanged, this, [this] { historyIndexChanged(); });
}

LevelDocument::~LevelDocument() = default;

bool LevelDocument::putTile(int x, int y, TileType type)
{
    if (!inStorage(x, y))
        return false;
    writeCell(x, y, Cell{type, {}});
    return true;
}

void LevelDocument::putTiles(const std::vector<CellPos>& cells, TileType type)
{
    const Cell cell{type, {}};
    CellChanges writes;
    writes.reserve(cells.size());
    for (const CellPos& pos : cells) {
        if (inStorage(pos.x, pos.y)) {
            CellChange& write = writes.emplace_back();
            write.pos = pos;
            write.after = cell;
        }
    }
    writeCells(std::move(writes));
}

void LevelDocument::setParam(int x, int y, int index, std::uint8_t value)
{
    Q_ASSERT(inMap(x, y) && index >= 1 && index <= kParamCount);
    Cell cell = map_.at(x, y);
    cell.setParam(index, value);
    writeCell(x, y, cell);
}

void LevelDocument::setParams(int x, int y, const ParamBlock& params)
{
    Q_ASSERT(inMap(x, y));
    writeCell(x, y, Cell{map_.at(x, y).type, params});
}

void LevelDocument::writeBlock(const QString& name, const CellChanges& changes)
{
    CellChanges writes;
    writes.reserve(changes.size());
    for (const CellChange& change : changes) {
        if (inStorage(change.pos.x, change.pos.y))
            writes.push_back({change.pos, {}, change.after});
    }
    if (writes.empty())
        return;
    beginStep(name);
    writeCells(std::move(writes));
    endStep();
}

void LevelDocument::writeCell(int x, int y, const Cell& cell)
{
    writeCells({CellChange{{x, y}, {}, cell}});
}

void LevelDocument::writeCells(CellChanges writes)
{
    if (writes.empty())
        return;
    const bool ownStep = stepDepth_ == 0;
    if (ownStep)
        beginStep(kEditName);
    stepCells_.reserveMore(writes.size());
    for (CellChange& change : writes) {
        // Read before each write: a cell listed twice changes from what the first write left.
        Cell& stored = map_.at(change.pos.x, change.pos.y);
        change.before = stored;
        stored = change.after;
        stepCells_.record(change.pos, change.before, change.after);
    }
    setModified(true);
    emit cellsChanged(writes, ChangeSource::Edit);
    if (ownStep)
        endStep();
}

void LevelDocument::setLevelName(const QString& name)
{
    if (name == levelName_)
        return;
    if (stepDepth_ > 0) {
        if (!stepNameBefore_)
            stepNameBefore_ = levelName_;
        renameTo(name);
        setModified(true);
        return;
    }
    EditCommand::NameChange change{levelName_, name};
    renameTo(name);
    setModified(true);
    // The stack owns its commands.
    history_.push(new EditCommand(*this, kRenameName, {}, std::move(change), typingRun_));
}

void LevelDocument::renameTo(const QString& name)
{
    levelName_ = name;
    emit levelNameChanged(levelName_);
}

void LevelDocument::beginStep(const QString& name)
{
    if (stepDepth_++ > 0)
        return;
    stepName_ = name;
    stepCells_.clear();
    stepNameBefore_.reset();
}

void LevelDocument::endStep()
{
    Q_ASSERT(stepDepth_ > 0);
    if (--stepDepth_ == 0)
        recordOpenStep();
}

void LevelDocument::recordOpenStep()
{
    CellChanges cells = stepCells_.takeChangedCells();
    std::optional<EditCommand::NameChange> name;
    if (stepNameBefore_ && *stepNameBefore_ != levelName_)
        name = EditCommand::NameChange{*stepNameBefore_, levelName_};
    stepNameBefore_.reset();
    if (cells.empty() && !name)
        return;
    // The stack owns its commands.
    history_.push(new EditCommand(*this, stepName_, std::move(cells), std::move(name), 0));
}

void LevelDocument::undo()
{
    if (stepDepth_ > 0)
        recordOpenStep();
    history_.undo();
}

void LevelDocument::redo()
{
    if (stepDepth_ > 0)
        recordOpenStep();
    history_.redo();
}

void LevelDocument::applyStep(const CellChanges& cells, bool forward, const std::optional<QString>& name)
{
    historyChanges_.clear();
    for (const CellChange& change : cells) {
        Cell& target = map_.at(change.pos.x, change.pos.y);
        const Cell& now = forward ? change.after : change.before;
        historyChanges_.push_back({change.pos, target, now});
        target = now;
    }
    if (name)
        renameTo(*name);
    historyMoving_ = true;
}

void LevelDocument::historyIndexChanged()
{
    // Announced once the stack has moved, so that listeners see its new state.
    if (!historyMoving_)
        return;
    historyMoving_ = false;
    const CellChanges changes = std::exchange(historyChanges_, {});
    setModified(!history_.isClean());
    emit cellsChanged(changes, ChangeSource::History);
}

void LevelDocument::reset()
{
    Map cleared = map_;
    cleared.clearEditedArea();
    replaceDocument(cleared, QStringLiteral("Untitled"), FilePath(), ChangeSource::New);
}

gridwright::Result<std::optional<QString>, QString> LevelDocument::load(const FilePath& path)
{
    gridwright::Result<LevelFileContent, QString> read = readLevelFile(path, map_);
    if (!read)
        return gridwright::failure(read.error());
    replaceDocument(read->map, read->name, path, ChangeSource::Opened);
    fileDoubt_ = read->notALevelFile;
    return read->notALevelFile;
}

void LevelDocument::restore(const Map& map, const QString& name, const FilePath& path)
{
    replaceDocument(map, name, path, ChangeSource::Opened);
    setModified(true);
}

void LevelDocument::replaceDocument(const Map& next, const QString& name, const FilePath& path, ChangeSource source)
{
    const CellChanges changes = levelReplacement(map_, next);
    const bool renamed = name != levelName_;
    const bool wasModified = modified_;
    const bool refiled = path != filePath_;
    fileDoubt_.reset();
    map_ = next;
    levelName_ = name;
    filePath_ = path;
    fileName_ = path.text();
    modified_ = false;
    startFreshHistory();
    emit cellsChanged(changes, source);
    if (renamed)
        emit levelNameChanged(levelName_);
    if (wasModified)
        emit modifiedChanged(modified_);
    if (refiled)
        emit fileNameChanged(fileName_);
}

gridwright::Status<QString> LevelDocument::writeFile(const FilePath& path) const
{
    return writeLevelFile(path, levelName_, map_);
}

void LevelDocument::setModified(bool modified)
{
    if (!modified) {
        // A stroke still under way when the level is saved: what it did so
        // far is the saved state, the rest becomes a step of its own.
        if (stepDepth_ > 0)
            recordOpenStep();
        history_.setClean();
    }
    if (modified == modified_)
        return;
    modified_ = modified;
    emit modifiedChanged(modified_);
}

void LevelDocument::setFilePath(const FilePath& path)
{
    if (path == filePath_)
        return;
    // The doubt was about the old file.
    fileDoubt_.reset();
    filePath_ = path;
    fileName_ = path.text();
    emit fileNameChanged(fileName_);
}

void LevelDocument::startFreshHistory()
{
    stepCells_.clear();
    stepNameBefore_.reset();
    history_.clear();
    ++typingRun_;
}

}  // namespace mapsmith
