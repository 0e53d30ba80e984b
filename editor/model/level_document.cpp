#include "level_document.h"

#include "edit_command.h"
#include "level_events.h"
#include "level_file.h"
#include "step_record.h"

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
    Cell cell = grid().at(x, y);
    cell.setParam(index, value);
    writeCell(x, y, cell);
}

void LevelDocument::setParams(int x, int y, const ParamBlock& params)
{
    Q_ASSERT(inMap(x, y));
    writeCell(x, y, Cell{grid().at(x, y).type, params});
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
    pushEdit(withBefore(std::move(writes), grid()), std::nullopt);
}

void LevelDocument::setLevelName(const QString& name)
{
    if (name != levelName_)
        pushEdit({}, name);
}

void LevelDocument::pushEdit(CellChanges writes, std::optional<QString> name)
{
    if (!changesAnyCell(writes) && !name) {
        unannouncedCells_ = std::move(writes);
        announce(ChangeSource::Edit);
        return;
    }
    const bool inStep = stepDepth_ > 0;
    // Outside a step a rename belongs to the typing run, a cell edit to no run but its own.
    const int run = inStep ? stepRun_ : name ? typingRun_ : newRun();
    const QString& text = inStep ? stepName_ : name ? kRenameName : kEditName;
    std::optional<EditCommand::NameChange> rename;
    if (name)
        rename = EditCommand::NameChange{levelName_, std::move(*name)};
    // The stack owns its commands; pushing runs the first redo().
    stack().push(new EditCommand(*this, text, std::move(writes), std::move(rename), run));
    announce(ChangeSource::Edit);
}

void LevelDocument::applyChanges(const CellChanges& changes, const std::optional<QString>& name)
{
    Map& cells = grid();
    for (const CellChange& change : changes)
        cells.at(change.pos.x, change.pos.y) = change.after;
    if (!changes.empty())
        ++cellsRevision_;
    // The bytes the grid was made from no longer say what the level holds.
    if (!changes.empty() || (name && *name != levelName_))
        sleepingBytes_.clear();
    unannouncedCells_.insert(unannouncedCells_.end(), changes.begin(), changes.end());
    if (name && *name != levelName_) {
        levelName_ = *name;
        unannouncedName_ = true;
    }
}

void LevelDocument::announce(ChangeSource source)
{
    // Everything is in place before the first signal, so that each listener
    // finds the grid, the name, the mark and the history agreeing; taken
    // first, as a listener may edit again.
    const CellChanges cells = std::exchange(unannouncedCells_, {});
    const bool renamed = std::exchange(unannouncedName_, false);
    const bool modified = source == ChangeSource::Edit || !stack().isClean();
    const bool remarked = modified != modified_;
    modified_ = modified;
    if (!cells.empty())
        tellCellsChanged(cells, source);
    if (renamed)
        tellLevelNameChanged();
    if (remarked)
        tellModifiedChanged();
}

void LevelDocument::tellCellsChanged(const CellChanges& changes, ChangeSource source)
{
    emit cellsChanged(changes, source);
    if (events_)
        emit events_->cellsChanged(*this);
}

void LevelDocument::tellLevelNameChanged()
{
    emit levelNameChanged(levelName_);
    if (events_)
        emit events_->levelNameChanged(*this);
}

void LevelDocument::tellModifiedChanged()
{
    emit modifiedChanged(modified_);
    if (events_)
        emit events_->modifiedChanged(*this, modified_);
}

void LevelDocument::tellFileNameChanged()
{
    emit fileNameChanged(fileName_);
    if (events_)
        emit events_->fileNameChanged(*this);
}

void LevelDocument::beginStep(const QString& name)
{
    if (stepDepth_++ > 0)
        return;
    stepName_ = name;
    stepRun_ = newRun();
}

void LevelDocument::endStep()
{
    Q_ASSERT(stepDepth_ > 0);
    --stepDepth_;  // its commands are on the stack already
}

void LevelDocument::splitOpenStep()
{
    if (stepDepth_ > 0)
        stepRun_ = newRun();
}

void LevelDocument::undo()
{
    splitOpenStep();
    if (!history_ || !history_->canUndo())
        return;
    history_->undo();
    announce(ChangeSource::History);
}

void LevelDocument::redo()
{
    splitOpenStep();
    if (!history_ || !history_->canRedo())
        return;
    history_->redo();
    announce(ChangeSource::History);
}

void LevelDocument::reset()
{
    Map cleared = grid();
    cleared.clearEditedArea();
    replaceDocument(cleared, QStringLiteral("Untitled"), FilePath(), ChangeSource::New);
}

gridwright::Result<std::optional<QString>, QString> LevelDocument::load(const FilePath& path)
{
    gridwright::Result<DiskState, QString> file = readFileState(path);
    if (!file)
        return gridwright::failure(file.error());
    gridwright::Result<LevelFileContent, QString> read = levelFromBytes(file->bytes, grid(), quint64(file->size));
    if (!read)
        return gridwright::failure(read.error());
    replaceDocument(read->map, read->name, path, ChangeSource::Opened, ReadFile{std::move(*file), read->notALevelFile});
    return read->notALevelFile;
}

const std::optional<QString>& LevelDocument::loadAsleep(const FilePath& path, LevelFileBytes read)
{
    Q_ASSERT(!modified_ && stepDepth_ == 0 && (!history_ || history_->count() == 0));
    levelName_ = std::move(read.name);
    filePath_ = path;
    fileName_ = path.text();
    fileDoubt_ = std::move(read.notALevelFile);
    fileState_ = std::move(read.file);
    // The file's own bytes, shared with fileState_: nothing is kept twice.
    sleepingBytes_ = fileState_.bytes;
    map_.reset();
    ++cellsRevision_;
    return fileDoubt_;
}

void LevelDocument::restore(const Map& map, const QString& name, const FilePath& path)
{
    replaceDocument(map, name, path, ChangeSource::Opened);
    setModified(true);
}

void LevelDocument::replaceDocument(const Map& next, const QString& name, const FilePath& path, ChangeSource source,
                                    std::optional<ReadFile> file)
{
    const bool wasModified = modified_;
    const bool refiled = path != filePath_;
    // In place before the announcements: a file guard takes the state from here.
    fileDoubt_.reset();
    if (file) {
        fileState_ = std::move(file->state);
        fileDoubt_ = std::move(file->doubt);
    } else if (refiled) {
        fileState_ = {};
    }
    applyChanges(levelReplacement(grid(), next), name);
    filePath_ = path;
    fileName_ = path.text();
    modified_ = false;
    startFreshHistory();
    const CellChanges cells = std::exchange(unannouncedCells_, {});
    const bool renamed = std::exchange(unannouncedName_, false);
    tellCellsChanged(cells, source);
    if (renamed)
        tellLevelNameChanged();
    if (wasModified)
        tellModifiedChanged();
    if (refiled)
        tellFileNameChanged();
}

Map& LevelDocument::grid() const
{
    if (!map_) {
        // The level's file, or bytes made from its grid: they read back as the grid.
        gridwright::Result<LevelFileContent, QString> read =
            levelFromBytes(sleepingBytes_, Map{}, quint64(sleepingBytes_.size()));
        map_ = std::make_unique<Map>(read ? read->map : Map{});
        // Kept until the level changes: a level only read sleeps again at no cost.
    }
    return *map_;
}

bool LevelDocument::sleep()
{
    if (!map_)
        return true;
    if (modified_ || (history_ && history_->count() > 0) || stepDepth_ > 0)
        return false;
    if (!sleepingBytes_.isEmpty()) {
        map_.reset();
        return true;
    }
    for (int y = 0; y < kMapRows; ++y) {
        for (int x = kMapColumns; x < kStorageColumns; ++x) {
            if (map_->at(x, y) != Cell{})
                return false;
        }
    }
    gridwright::Result<QByteArray, QString> bytes = levelFileBytes(levelName_, *map_);
    if (!bytes)
        return false;
    // Unchanged since it was opened: the file's bytes, kept once.
    sleepingBytes_ = *bytes == fileState_.bytes ? fileState_.bytes : std::move(*bytes);
    map_.reset();
    return true;
}

gridwright::Status<QString> LevelDocument::writeFile(const FilePath& path) const
{
    return writeLevelFile(path, levelName_, grid());
}

void LevelDocument::setModified(bool modified)
{
    if (!modified) {
        // A stroke still under way when the level is saved: what it did so
        // far is the saved state, the rest becomes a step of its own.
        splitOpenStep();
        if (history_)
            history_->setClean();
    }
    if (modified == modified_)
        return;
    modified_ = modified;
    tellModifiedChanged();
}

void LevelDocument::setFilePath(const FilePath& path)
{
    if (path == filePath_)
        return;
    // The doubt and the state read were about the old file.
    fileDoubt_.reset();
    fileState_ = {};
    filePath_ = path;
    fileName_ = path.text();
    tellFileNameChanged();
}

QUndoStack& LevelDocument::stack() const
{
    if (!history_)
        history_ = std::make_unique<QUndoStack>();
    return *history_;
}

void LevelDocument::startFreshHistory()
{
    if (history_)
        history_->clear();
    splitOpenStep();
    typingRun_ = newRun();
}

}  // namespace mapsmith
