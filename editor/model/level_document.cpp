#include "level_document.h"

#include "edit_command.h"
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
    history_.push(new EditCommand(*this, text, std::move(writes), std::move(rename), run));
    announce(ChangeSource::Edit);
}

void LevelDocument::applyChanges(const CellChanges& changes, const std::optional<QString>& name)
{
    Map& cells = grid();
    for (const CellChange& change : changes)
        cells.at(change.pos.x, change.pos.y) = change.after;
    if (!changes.empty())
        ++cellsRevision_;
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
    const bool modified = source == ChangeSource::Edit || !history_.isClean();
    const bool remarked = modified != modified_;
    modified_ = modified;
    if (!cells.empty())
        emit cellsChanged(cells, source);
    if (renamed)
        emit levelNameChanged(levelName_);
    if (remarked)
        emit modifiedChanged(modified_);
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
    if (!history_.canUndo())
        return;
    history_.undo();
    announce(ChangeSource::History);
}

void LevelDocument::redo()
{
    splitOpenStep();
    if (!history_.canRedo())
        return;
    history_.redo();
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
    gridwright::Result<LevelFileContent, QString> read = readLevelFile(path, grid());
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
    const bool wasModified = modified_;
    const bool refiled = path != filePath_;
    fileDoubt_.reset();
    applyChanges(levelReplacement(grid(), next), name);
    filePath_ = path;
    fileName_ = path.text();
    modified_ = false;
    startFreshHistory();
    const CellChanges cells = std::exchange(unannouncedCells_, {});
    const bool renamed = std::exchange(unannouncedName_, false);
    emit cellsChanged(cells, source);
    if (renamed)
        emit levelNameChanged(levelName_);
    if (wasModified)
        emit modifiedChanged(modified_);
    if (refiled)
        emit fileNameChanged(fileName_);
}

Map& LevelDocument::grid() const
{
    if (!map_) {
        // The bytes were made from this very grid, so they read back.
        gridwright::Result<LevelFileContent, QString> read = levelFromBytes(sleepingBytes_, Map{});
        map_ = std::make_unique<Map>(read ? read->map : Map{});
        sleepingBytes_.clear();
    }
    return *map_;
}

bool LevelDocument::sleep()
{
    if (!map_)
        return true;
    if (modified_ || history_.count() > 0 || stepDepth_ > 0)
        return false;
    for (int y = 0; y < kMapRows; ++y) {
        for (int x = kMapColumns; x < kStorageColumns; ++x) {
            if (map_->at(x, y) != Cell{})
                return false;
        }
    }
    gridwright::Result<QByteArray, QString> bytes = levelFileBytes(levelName_, *map_);
    if (!bytes)
        return false;
    sleepingBytes_ = std::move(*bytes);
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
    history_.clear();
    splitOpenStep();
    typingRun_ = newRun();
}

}  // namespace mapsmith
