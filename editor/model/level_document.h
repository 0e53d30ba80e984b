#pragma once

#include "cell_change.h"
#include "disk_state.h"
#include "file_path.h"
#include "level_file.h"
#include "level_map.h"
#include "result.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace mapsmith {

class EditCommand;
class LevelEvents;

// The level being edited: the grid, its name, its file, the mark for unsaved
// changes and the edit history. Every change of a cell or of the name goes
// through the edit operations below, which mark the level modified and
// announce what they changed; nothing else writes the grid, and views
// repaint from the announcements only.
//
// Edits are grouped into undo steps: everything between beginStep() and the
// matching endStep() is one step, named for the Edit menu ("Brush",
// "Link", ...). An edit made outside any step is a step of its own; a rename
// outside a step is the name box's typing, merged with the renames that
// follow it until endNameTyping().
//
// An edit only works out what it changes and pushes that as an EditCommand;
// the command's redo() and undo() write the grid and the name, through
// applyChanges(), the one writer (New and Open use it too). Each edit is
// pushed as it is made, so a stroke's cells appear as they are painted, and
// the commands of one step merge into one. Every announcement waits until
// the stack has moved: a listener finds the history and the document agree.
class LevelDocument : public QObject {
    Q_OBJECT

public:
    explicit LevelDocument(QObject* parent = nullptr);
    ~LevelDocument() override;

    const Map& map() const { return grid(); }
    const Cell& cell(int x, int y) const { return grid().at(x, y); }
    // Counts every change of the cells: what was worked out from them for
    // one count (a check, a picture) holds while it stays.
    std::uint64_t cellsRevision() const { return cellsRevision_; }

    // A level of a world that is neither shown nor edited need not hold its
    // grid (12 KB): asleep, it keeps the bytes of its file, or those a save
    // would write (a few hundred), and its grid is made again from them when
    // next read. Only a level with
    // no unsaved changes, no history and nothing in the spare columns
    // sleeps; false otherwise.
    bool sleep();
    bool isAsleep() const { return !map_; }
    // The group whose LevelEvents tell of this document's changes too; none
    // when it belongs to none.
    void setEvents(LevelEvents* events) { events_ = events; }
    LevelEvents* events() const { return events_; }
    const QString& levelName() const { return levelName_; }
    const QString& fileName() const { return fileName_; }
    // The file's name as the file system holds it; fileName() is its text.
    const FilePath& filePath() const { return filePath_; }
    bool isModified() const { return modified_; }
    // Why the file the level was opened from may not be a level file (its
    // length), until the level is saved or another file takes its place.
    const std::optional<QString>& fileDoubt() const { return fileDoubt_; }
    void clearFileDoubt() { fileDoubt_.reset(); }
    // What the level's file held when the editor last read or wrote it, so
    // that a watch made later starts from there (nothing for a level made
    // here). A load sets it; a save tells it (noteFileState).
    const DiskState& fileState() const { return fileState_; }
    void noteFileState(const DiskState& state) { fileState_ = state; }

    // --- Edits: each marks the level modified.

    // Sets a cell's type and clears its parameters. Outside the storage it
    // does nothing and returns false.
    bool putTile(int x, int y, TileType type);
    // putTile for each cell in turn, announced as one change: a view
    // repaints a whole Fill or Rectangle once. Cells outside the storage
    // are skipped.
    void putTiles(const std::vector<CellPos>& cells, TileType type);
    // Sets parameter byte `index` (1..16) of a cell of the edited area.
    void setParam(int x, int y, int index, std::uint8_t value);
    // Sets all sixteen parameter bytes of a cell of the edited area.
    void setParams(int x, int y, const ParamBlock& params);
    // The `after` cell of each change, written as one undo step named
    // `name`: what a block operation (a paste, a move, a flip) computed.
    // Cells outside the storage are skipped; nothing to write makes no step.
    void writeBlock(const QString& name, const CellChanges& changes);
    // The text of the level-name box; every change of it counts as an edit.
    void setLevelName(const QString& name);
    // An edit that was refused or changed nothing still marks the level.
    void markModified() { setModified(true); }

    // --- Edit steps and history.

    // Steps nest; the outermost names the step. A step that changed no byte
    // leaves no trace in the history.
    void beginStep(const QString& name);
    void endStep();
    // The typing run in the name box ends: the next rename is a new step.
    void endNameTyping() { typingRun_ = newRun(); }

    // Within an open step, what follows an undo or redo is a step of its own.
    void undo();
    void redo();
    // For the Edit menu: the steps' texts, whether there is something to
    // undo or redo, and the signals that tell when that changes. Steps are
    // made only through the edits above.
    const QUndoStack& history() const { return stack(); }

    // --- Whole documents. Each is one operation: the grid, the name, the
    // history, the modified mark and the file name change together, and the
    // announcements follow once all of them hold.

    // New: an empty edited area (the spare columns stay), "Untitled", no
    // file, no history, unmodified. Announced as ChangeSource::New.
    void reset();
    // Open: the level file at `path` becomes the document, with that file
    // name, no history, unmodified; announced as ChangeSource::Opened. On
    // failure nothing changes. On success, why the file may not be a level
    // file (its length), when it may not be.
    gridwright::Result<std::optional<QString>, QString> load(const FilePath& path);
    // Open for a new document that no one follows yet (a level of a world
    // being opened), from the file as readLevelFileBytes read it: what
    // load() does, without making the grid or announcing anything. The
    // level sleeps from the start. Why it may not be a level file, if it may not.
    const std::optional<QString>& loadAsleep(const FilePath& path, LevelFileBytes read);
    // A level kept from an earlier session (read over this document's map):
    // it becomes the document as if opened from `path`, and is modified, as
    // it holds what `path` does not.
    // Announced as ChangeSource::Opened.
    void restore(const Map& map, const QString& name, const FilePath& path);

    gridwright::Status<QString> writeFile(const FilePath& path) const;
    // False also makes the present state the one that undo and redo compare
    // with: reaching it again clears the mark.
    void setModified(bool modified);
    // Save As: the file the level now belongs to.
    void setFileName(const QString& fileName) { setFilePath(FilePath::fromText(fileName)); }
    void setFilePath(const FilePath& path);
    // Forget every step; the present state is the clean one.
    void startFreshHistory();

signals:
    // The cells written, with their bytes before and after. An edit announces
    // every cell it writes, also one left as it was (its tile is drawn again).
    void cellsChanged(const mapsmith::CellChanges& changes, mapsmith::ChangeSource source);
    void levelNameChanged(const QString& name);
    void modifiedChanged(bool modified);
    void fileNameChanged(const QString& fileName);

private:
    friend class EditCommand;

    // Writes one cell through the open step (or a step of its own).
    void writeCell(int x, int y, const Cell& cell);
    // Writes each change's `after` in turn, as one edit.
    void writeCells(CellChanges writes);
    // Pushes an edit: `writes` with their `before`, and the rename if any.
    // An edit that leaves every byte as it was makes no step; its cells are
    // announced all the same (their tiles are drawn again).
    void pushEdit(CellChanges writes, std::optional<QString> name);
    // The one writer of the grid and the name: each change's `after` in
    // turn, then the name. What it changed waits for announce().
    void applyChanges(const CellChanges& changes, const std::optional<QString>& name);
    // Sends what applyChanges() wrote since the last time, and the modified
    // mark: an edit marks the level, an undo or redo marks it unless the
    // stack is back at the saved state. Called once the stack has moved.
    void announce(ChangeSource source);
    // Each change is announced to the document's followers and to its group.
    void tellCellsChanged(const CellChanges& changes, ChangeSource source);
    void tellLevelNameChanged();
    void tellModifiedChanged();
    void tellFileNameChanged();
    // Puts a whole new level in place (New, a load), outside the edit history.
    // `file` is what a load read from `path`; without one, what was read
    // before is kept while the path stays.
    struct ReadFile {
        DiskState state;
        std::optional<QString> doubt;
    };
    void replaceDocument(const Map& next, const QString& name, const FilePath& path, ChangeSource source,
                         std::optional<ReadFile> file = std::nullopt);
    // A number for a new run of commands that merge into one step.
    int newRun() { return ++runs_; }
    // What the open step writes from now on is a step of its own.
    void splitOpenStep();

    // The grid, made again from `sleepingBytes_` when a sleeping level is read.
    Map& grid() const;
    // The history, made when first needed: most levels of a world are never edited.
    QUndoStack& stack() const;
    mutable std::unique_ptr<Map> map_ = std::make_unique<Map>();
    mutable QByteArray sleepingBytes_;
    std::uint64_t cellsRevision_ = 0;
    QString levelName_ = QStringLiteral("Untitled");
    FilePath filePath_;
    QString fileName_;  // its text
    bool modified_ = false;
    std::optional<QString> fileDoubt_;
    DiskState fileState_;
    LevelEvents* events_ = nullptr;

    mutable std::unique_ptr<QUndoStack> history_;
    int stepDepth_ = 0;
    QString stepName_;
    int runs_ = 0;
    int stepRun_ = 0;  // the open step's
    int typingRun_ = 0;  // the name box's; runs given out start at 1

    // Written by applyChanges() and not yet announced.
    CellChanges unannouncedCells_;
    bool unannouncedName_ = false;
};

// Reads a level's grid for a moment (a check, a picture, a search): a level
// that was asleep sleeps again once this goes.
class BriefRead {
public:
    explicit BriefRead(LevelDocument& level) : level_(level), wasAsleep_(level.isAsleep()) {}
    ~BriefRead()
    {
        if (wasAsleep_)
            level_.sleep();
    }
    BriefRead(const BriefRead&) = delete;
    BriefRead& operator=(const BriefRead&) = delete;

    const Map& map() const { return level_.map(); }

private:
    LevelDocument& level_;
    bool wasAsleep_;
};

}  // namespace mapsmith
