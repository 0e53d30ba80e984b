#pragma once

#include "build_file.h"
#include "level_file.h"
#include "world_check.h"
#include "result.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUndoStack>

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace mapsmith {

class FileWatch;
class LevelDocument;
class OpenLevels;

// The world open in the window: its build file and, for every listed level,
// an open document of OpenLevels in world order. A listed file that is
// missing or cannot be loaded still has its document (empty, named after
// the file, so that a save writes it) and keeps the reason. No widgets.
//
// Edits of the world (levels added, removed, moved, replaced; settings) are
// steps of the world's own history, apart from each level's. A level taken
// out of the world keeps its document, with its edits, for an undo. A level
// saved under another name stays in the world under it.
//
// Once the open levels' files are watched, so is the build file: changed by
// another program, the level list is read again (each level still listed
// keeps its document), after a question when the world has unsaved changes
// the new list would lose; Save All asks before it replaces such a file.
class WorldSession : public QObject {
    Q_OBJECT

public:
    explicit WorldSession(OpenLevels& levels, QObject* parent = nullptr);
    ~WorldSession() override;

    struct Entry {
        LevelDocument* document = nullptr;
        std::optional<QString> loadError;
    };
    // What one world edit changes: the build file and its levels' documents.
    struct Arrangement {
        world::BuildFile file;
        std::vector<Entry> entries;
    };

    // The settings World > Settings... edits, as the build file gives them.
    struct Settings {
        QString name;
        QString author;
        int difficulty = 0;
        QString output;
        bool operator==(const Settings&) const = default;
    };
    static constexpr int kNameLimit = 20;
    static constexpr int kAuthorLimit = 7;
    static constexpr int kMaxDifficulty = 255;

    bool isOpen() const { return open_; }
    // The build file's path as given.
    const QString& path() const { return path_; }
    const world::BuildFile& buildFile() const { return buildFile_; }
    bool isBuildFileModified() const { return buildFileModified_; }

    std::size_t levelCount() const { return entries_.size(); }
    // The level's line in the build file, and the file it names (the build
    // file's folder, as stitchkit takes it, followed by the line).
    QString levelLine(std::size_t index) const;
    QString levelPath(std::size_t index) const;
    LevelDocument& document(std::size_t index) const { return *entries_.at(index).document; }
    // Why the listed file could not be loaded; nothing when it was.
    const std::optional<QString>& loadError(std::size_t index) const { return entries_.at(index).loadError; }
    // What a check finds in the level as it is now, one line each: the
    // reason it could not be loaded, the cells the editor never writes, and
    // what the checks across the levels say of it (a file listed twice, a
    // level name used twice).
    QStringList findings(std::size_t index) const;
    // What the checks across the levels say of the world as a whole (name
    // or author too long, nlevels not the number of listed levels).
    QStringList worldFindings() const;
    // Where the level of `document` stands in the world, if it is one.
    std::optional<std::size_t> indexOf(const LevelDocument& document) const;

    // Opens the build file at `path` in place of what is open (the caller has
    // resolved unsaved changes): every listed level in a document of its own,
    // the first one current. On failure, "PATH: reason", and nothing changed.
    gridwright::Status<QString> open(const QString& path);
    // Back to one-level editing with one fresh untitled level.
    void close();

    // The level files and the build file with unsaved changes, for the
    // question before they would be lost.
    QStringList unsavedNames() const;
    // How such a question names a level: its file's name, or "Untitled".
    static QString shownName(const LevelDocument& document);
    bool hasUnsavedChanges() const { return !unsavedNames().isEmpty(); }
    // Save All: every modified level to its file, then the build file when
    // it changed. Each failure is "PATH: reason"; what failed stays modified.
    QStringList saveAll();

    // --- World edits, each one step of history(). A path becomes the line
    // that names it relative to the build file's folder.

    // A new empty level written at once to `path` (which must not exist), at
    // `index`; it becomes the edited level.
    gridwright::Status<QString> addNewLevel(std::size_t index, const QString& path);
    // Existing level files at `index`, in the order given.
    void addLevels(std::size_t index, const QStringList& paths);
    // A copy of level `index` as it is now, written to `path`, after it.
    gridwright::Status<QString> duplicateLevel(std::size_t index, const QString& path);
    // Takes the level out of the world; its file stays.
    bool removeLevel(std::size_t index);
    bool moveLevel(std::size_t from, std::size_t to);
    // Names another file in the level's place (a missing one found again).
    bool replaceLevel(std::size_t index, const QString& path);
    Settings settings() const;
    // False, and nothing changed, for a value the build file cannot hold.
    bool setSettings(const Settings& settings);
    // The line the level list names `path` with.
    QString lineFor(const QString& path) const;

    const QUndoStack& history() const { return history_; }
    void undo() { history_.undo(); }
    void redo() { history_.redo(); }

    // For the undo steps: the world as it is, and putting one in place.
    Arrangement arrangement() const { return {buildFile_, entries_}; }
    void apply(const Arrangement& arrangement);

signals:
    void opened();
    // Levels were added, removed, moved or replaced, or the settings changed.
    void listChanged();
    void closed();
    // A level entry changed: loaded, saved, its document's name or mark.
    void levelChanged(std::size_t index);
    // What the checks find may have changed for any level and the world
    // (after a save); the list itself is as it was.
    void findingsChanged();

private:
    // A document of the world's own, loaded from `path`, not yet open.
    Entry makeEntry(const QString& path);
    Entry makeEntry(const FilePath& path, gridwright::Result<LevelFileBytes, QString> read);
    // The build file as another program left it: read again, or asked about.
    void buildFileChanged();
    void buildFileRemoved();
    // Puts the build file's new level list in place: each line still
    // listed keeps its level's document, in the order of the lines.
    void relist(world::BuildFile file);
    // Whether the world holds what a relist would lose: build file edits,
    // or unsaved edits of a level no longer listed.
    bool relistLoses(const world::BuildFile& file) const;
    // levelChanged for the document's level, if it is one of the world.
    void tellChanged(const LevelDocument& document);
    // The checks of the levels' cells run in the background once a world is
    // open, a few levels at a time; a level asked for first is checked then.
    void checkSome();
    // A level saved under another name stays in the world under it: its
    // line names the new file now and in every step of the history.
    void followSavedAs(const LevelDocument& document);
    void push(const QString& text, const Arrangement& after);
    // The checks across the levels, made again when a name or a file
    // changed, with each level's own findings found without a search.
    struct AcrossLevels {
        std::vector<world::WorldFinding> all;
        std::unordered_map<std::size_t, std::vector<std::size_t>> byLevel;
    };
    const AcrossLevels& acrossLevels() const;
    // What the level check finds in a level's cells, worked out again only
    // when they changed; a sleeping level is woken for it and sleeps again.
    QStringList cellFindings(LevelDocument& document) const;
    struct CheckedCells {
        std::optional<std::uint64_t> revision;  // of the cells `found` was worked out from
        QStringList found;
    };

    OpenLevels& levels_;
    bool open_ = false;
    QString path_;
    world::BuildFile buildFile_;
    bool buildFileModified_ = false;
    std::vector<Entry> entries_;
    // Where each entry's document stands in entries_.
    std::unordered_map<const LevelDocument*, std::size_t> positions_;
    // The documents of levels out of the world, kept for an undo.
    std::vector<std::unique_ptr<LevelDocument>> parked_;
    // The lines of levels saved under another name, which the lines kept in
    // the history's steps give way to.
    std::map<const LevelDocument*, std::string> savedAsLines_;
    QUndoStack history_;
    mutable std::optional<AcrossLevels> acrossLevels_;
    mutable std::unordered_map<const LevelDocument*, CheckedCells> checkedCells_;
    QTimer checking_;
    std::size_t nextChecked_ = 0;
    std::unique_ptr<FileWatch> buildFileWatch_;
    // While a question waits, further changes are not asked about again.
    bool askingAboutBuildFile_ = false;
};

// The folder part of a build file's path as stitchkit takes it.
QString buildFileFolder(const QString& path);

}  // namespace mapsmith
