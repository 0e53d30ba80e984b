/*
 * Keeps a world as two parallel lists, the build file's level lines and the entries with their
 * documents: entry i belongs to line i. An edit copies the present arrangement, changes both lists
 * in the copy and pushes it as a step; pushing, undoing, opening and relisting all end in apply(),
 * which puts an arrangement in place. Entries and steps hold bare pointers: a document is owned by
 * the open levels while it is listed and by parked_ otherwise, so documents must outlive the steps
 * that name them. Findings are worked out on demand and cached until a name, a file or the cells
 * change.
 */
#include "world_session.h"

#include "build_file_access.h"
#include "file_watch.h"
#include "input_file.h"
#include "level_check.h"
#include "level_events.h"
#include "level_file_reads.h"
#include "open_levels.h"
#include "outside_change_ui.h"
#include "world_facts.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <unordered_set>

namespace mapsmith {

namespace {

// The build file code works on 8-bit strings and the window on QString. These two convert between
// them in the system's local encoding, so text read from a build file and written back goes
// through the same encoding both ways.
std::string local(const QString& text) { return text.toLocal8Bit().toStdString(); }
// The size is passed along because without it the conversion would stop at the first NUL byte.
QString fromLocal(const std::string& text) { return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// local() gives a std::string, so the inner call picks the overload for std::string and does not
// call itself.
QString buildFileFolder(const QString& path)
{
    return fromLocal(buildFileFolder(local(path)));
}

WorldSession::WorldSession(OpenLevels& levels, QObject* parent) : QObject(parent), levels_(levels)
{
    // buildFileModified_ follows the clean state of the history, so undoing back to the saved step
    // makes the build file unmodified again. A change that is no step has to call resetClean(), or
    // an undo could wrongly report the file as saved.
    connect(&history_, &QUndoStack::cleanChanged, this, [this](bool clean) { buildFileModified_ = !clean; });
    // Every level's changes through one set of connections, whatever the world's size.
    const LevelEvents& events = levels_.events();
    connect(&events, &LevelEvents::modifiedChanged, this, [this](LevelDocument& document) { tellChanged(document); });
    connect(&events, &LevelEvents::cellsChanged, this, &WorldSession::tellChanged);
    // The line is renamed before the row is told of the change, so whoever redraws the row on
    // levelChanged reads the new line.
    connect(&events, &LevelEvents::fileNameChanged, this, [this](LevelDocument& document) {
        followSavedAs(document);
        tellChanged(document);
    });
    // A document that is not listed in the world leaves the cached checks alone, as its name takes
    // no part in them.
    connect(&events, &LevelEvents::levelNameChanged, this, [this](LevelDocument& document) {
        if (!indexOf(document))
            return;
        // A new name may clash with another level's, or stop clashing: any row may change.
        acrossLevels_.reset();
        tellChanged(document);
        emit findingsChanged();
    });
    // An interval of 0 fires once per turn of the event loop, after the events already waiting,
    // until checkSome() stops the timer.
    checking_.setInterval(0);
    connect(&checking_, &QTimer::timeout, this, &WorldSession::checkSome);
}

// Quietly does nothing for a document outside the world, since the connections report changes of
// any open level.
void WorldSession::tellChanged(const LevelDocument& document)
{
    if (const std::optional<std::size_t> at = indexOf(document))
        emit levelChanged(*at);
}

// Fills the cache behind cellFindings() ahead of need; the results are dropped here. With 600
// levels the turns check 256, 256 and 88, and the third stops the timer. If the list has shrunk
// below nextChecked_ meanwhile, the loop does not run and the timer stops too.
void WorldSession::checkSome()
{
    // A few hundred levels a turn of the event loop: the window answers
    // while a large world is checked.
    constexpr std::size_t kLevelsPerTurn = 256;
    const std::size_t end = std::min(entries_.size(), nextChecked_ + kLevelsPerTurn);
    for (; nextChecked_ < end; ++nextChecked_) {
        // A level that could not be loaded is passed over: findings() reports its load error alone
        // and does not ask for its cells.
        if (!entries_[nextChecked_].loadError)
            cellFindings(*entries_[nextChecked_].document);
    }
    if (nextChecked_ >= entries_.size())
        checking_.stop();
}

WorldSession::~WorldSession()
{
    // The steps point at the documents; they go first.
    history_.clear();
}

QString WorldSession::levelLine(std::size_t index) const
{
    return fromLocal(buildFile_.level(index));
}

// Plain joining is enough because the folder keeps its trailing separator: "w/" and "a" give
// "w/a". With an empty folder the line stands alone, relative to the working directory.
QString WorldSession::levelPath(std::size_t index) const
{
    return buildFileFolder(path_) + levelLine(index);
}

std::optional<std::size_t> WorldSession::indexOf(const LevelDocument& document) const
{
    if (const auto at = positions_.find(&document); at != positions_.end())
        return at->second;
    return std::nullopt;
}

QStringList WorldSession::findings(std::size_t index) const
{
    const Entry& entry = entries_.at(index);
    if (entry.loadError)
        return {QStringLiteral("error: ") + *entry.loadError};
    QStringList found;
    if (const std::optional<QString>& doubt = entry.document->fileDoubt())
        found << QStringLiteral("warning: may not be a level file: ") + *doubt;
    found << cellFindings(*entry.document);
    const AcrossLevels& across = acrossLevels();
    if (const auto own = across.byLevel.find(index); own != across.byLevel.end()) {
        for (const std::size_t k : own->second)
            found << QStringLiteral("warning: ") + QString::fromStdString(across.all[k].text);
    }
    return found;
}

// Returns the findings that name no level; the others appear in findings() of their level. The
// check on open_ comes first so that a closed session does not work out and cache checks of an
// empty build file.
QStringList WorldSession::worldFindings() const
{
    QStringList found;
    if (!open_)
        return found;
    for (const world::WorldFinding& finding : acrossLevels().all) {
        if (!finding.level)
            found << QStringLiteral("warning: ") + QString::fromStdString(finding.text);
    }
    return found;
}

QStringList WorldSession::cellFindings(LevelDocument& document) const
{
    // A document seen for the first time gets an entry with no revision, which differs from any
    // number, so the first call does the check. The cache is keyed by address, which is why
    // close() empties it before documents are destroyed: a new document could get an old address.
    CheckedCells& checked = checkedCells_[&document];
    if (checked.revision != document.cellsRevision()) {
        const BriefRead level(document);
        checked.found.clear();
        for (const LevelProblem& problem : checkLevelCells(level.map()))
            checked.found << QStringLiteral("warning: ") + QString::fromStdString(problem.located());
        checked.revision = document.cellsRevision();
    }
    return checked.found;
}

// Built on first use after a reset. byLevel holds positions in `all`, not copies: if all[0] and
// all[3] concern level 5, byLevel[5] is {0, 3}. Code that changes a level's name, load error or
// line, or the settings, must reset acrossLevels_, or stale findings are shown.
const WorldSession::AcrossLevels& WorldSession::acrossLevels() const
{
    if (!acrossLevels_) {
        std::vector<std::optional<std::string>> names;
        names.reserve(entries_.size());
        for (const Entry& entry : entries_) {
            // Names are passed by position, so a level that could not be loaded still takes its
            // place, as an empty optional.
            names.push_back(entry.loadError ? std::nullopt
                                            : std::optional<std::string>(entry.document->levelName().toStdString()));
        }
        AcrossLevels across;
        across.all = world::checkWorld(worldFacts(buildFile_, local(buildFileFolder(path_)), names));
        for (std::size_t k = 0; k < across.all.size(); ++k) {
            if (const std::optional<std::size_t> level = across.all[k].level)
                across.byLevel[*level].push_back(k);
        }
        acrossLevels_ = std::move(across);
    }
    return *acrossLevels_;
}

gridwright::Status<QString> WorldSession::open(const QString& path)
{
    gridwright::Result<world::BuildFile> read = world::readBuildFile(local(path));
    if (!read)
        return gridwright::failure(path + QStringLiteral(": ") + fromLocal(read.error()));
    if (const std::optional<std::string> why = whyNotABuildFile(*read))
        return gridwright::failure(path + QStringLiteral(": ") + fromLocal(*why));
    // What is open is closed only after the new file has been read and accepted, so a failure
    // above leaves the present world untouched.
    if (open_)
        close();

    open_ = true;
    path_ = path;
    Arrangement listed{std::move(*read), {}};
    const QString folder = buildFileFolder(path);
    std::vector<FilePath> paths;
    for (const std::string& line : listed.file.levels())
        paths.push_back(FilePath::fromText(folder + fromLocal(line)));
    // Result i belongs to paths[i]; the loop below relies on both having the same order.
    std::vector<gridwright::Result<LevelFileBytes, QString>> levels = readLevelFilesInBulk(paths);
    listed.entries.reserve(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i)
        listed.entries.push_back(makeEntry(paths[i], std::move(levels[i])));
    // Opening is no step: apply() is called directly and the history emptied, so an undo cannot
    // lead back to before the world was opened.
    apply(listed);
    history_.clear();
    buildFileModified_ = false;
    nextChecked_ = 0;
    checking_.start();
    // Without a user interface for outside changes there is no watch. The handlers for the watch's
    // signals therefore use outsideChangeUi() without testing it, and buildFileWatch_ may be null
    // elsewhere.
    if (levels_.outsideChangeUi()) {
        // Every byte is compared: a renamed level's line may keep the file's size.
        buildFileWatch_ =
            std::make_unique<FileWatch>(&levels_.sharedWatcher(), nullptr, qint64(world::kMaxBuildFileBytes));
        connect(buildFileWatch_.get(), &FileWatch::changed, this, &WorldSession::buildFileChanged);
        connect(buildFileWatch_.get(), &FileWatch::removed, this, &WorldSession::buildFileRemoved);
        buildFileWatch_->watch(FilePath::fromText(path));
    }
    if (!entries_.empty())
        levels_.setCurrent(levels_.indexOf(*entries_.front().document));
    emit opened();
    return {};
}

void WorldSession::buildFileChanged()
{
    if (askingAboutBuildFile_)
        return;
    OutsideChangeUi& ui = *levels_.outsideChangeUi();
    // Applies the same two tests as open(), so a file that open() would refuse cannot replace the
    // world shown.
    const auto readAgain = [this]() -> gridwright::Result<world::BuildFile, QString> {
        gridwright::Result<world::BuildFile> read = world::readBuildFile(local(path_));
        if (!read)
            return gridwright::failure(fromLocal(read.error()));
        if (const std::optional<std::string> why = whyNotABuildFile(*read))
            return gridwright::failure(fromLocal(*why));
        return std::move(*read);
    };
    gridwright::Result<world::BuildFile, QString> read = readAgain();
    // A file that cannot be read brings no question, just the notice below. A readable one is
    // asked about only if the new list would lose something.
    if (read && relistLoses(*read)) {
        askingAboutBuildFile_ = true;
        const bool reload = ui.askReloadChanged(path_);
        askingAboutBuildFile_ = false;
        if (!reload) {
            // The world shown is not what the file says now: unsaved, and
            // Save All asks before it replaces the other program's file.
            history_.resetClean();
            buildFileModified_ = true;
            return;
        }
        // The question may have waited while the file changed again.
        read = readAgain();
    }
    if (!read) {
        // Perhaps still being written; the world stays as it is.
        ui.showNotice(QStringLiteral("%1 changed on disk and cannot be read: %2").arg(path_, read.error()));
        return;
    }
    relist(std::move(*read));
    buildFileWatch_->expectCurrent();
    ui.showNotice(QStringLiteral("Reloaded %1: it changed on disk").arg(path_));
}

void WorldSession::buildFileRemoved()
{
    // Unsaved now: Save All writes it again.
    history_.resetClean();
    buildFileModified_ = true;
    levels_.outsideChangeUi()->showNotice(QStringLiteral("%1 was deleted on disk; saving writes it again").arg(path_));
}

bool WorldSession::relistLoses(const world::BuildFile& file) const
{
    // Any unsaved build file edit counts, whatever the new list says, because relist() replaces
    // the build file and empties the history.
    if (buildFileModified_)
        return true;
    const std::vector<std::string> lines = file.levels();
    const std::unordered_set<std::string> listed(lines.begin(), lines.end());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].document->isModified() && listed.count(buildFile_.level(i)) == 0)
            return true;
    }
    return false;
}

void WorldSession::relist(world::BuildFile file)
{
    // Each line takes the document of the first level it named, in order: a
    // line listed twice keeps both.
    std::unordered_map<std::string, std::vector<std::size_t>> byLine;
    // Walks backwards so that back() is the lowest index left. A line at positions 0 and 2 is
    // stored as {2, 0}: its first occurrence in the new list takes entry 0, its second entry 2,
    // and a third would get a newly loaded document.
    for (std::size_t i = entries_.size(); i-- > 0;)
        byLine[buildFile_.level(i)].push_back(i);
    Arrangement listed{std::move(file), {}};
    const QString folder = buildFileFolder(path_);
    for (const std::string& line : listed.file.levels()) {
        std::vector<std::size_t>& same = byLine[line];
        if (same.empty()) {
            listed.entries.push_back(makeEntry(folder + fromLocal(line)));
            continue;
        }
        listed.entries.push_back(entries_[same.back()]);
        same.pop_back();
    }
    // The file says which line names which level now.
    savedAsLines_.clear();
    apply(listed);
    history_.clear();
    buildFileModified_ = false;
}

WorldSession::Entry WorldSession::makeEntry(const QString& path)
{
    const FilePath file = FilePath::fromText(path);
    return makeEntry(file, readLevelFileBytes(file));
}

// The new document goes into parked_, where apply() looks for documents to bring in. The entry's
// bare pointer stays valid because moving a unique_ptr does not move the document. An entry left
// out of any arrangement just stays parked.
WorldSession::Entry WorldSession::makeEntry(const FilePath& path, gridwright::Result<LevelFileBytes, QString> read)
{
    auto made = std::make_unique<LevelDocument>();
    Entry entry{made.get(), std::nullopt};
    // Asleep until it is shown or read: its grid is made then.
    if (read) {
        made->loadAsleep(path, std::move(*read));
    } else {
        // A failed read still yields an entry, so the list keeps one entry per line. The path is
        // set so that a save knows where to write.
        entry.loadError = read.error();
        made->setFilePath(path);
    }
    parked_.push_back(std::move(made));
    return entry;
}

// Puts an arrangement in place without recording a step. Each document in it must be either parked
// or open already, as nothing is loaded here.
void WorldSession::apply(const Arrangement& arrangement)
{
    // Whole lists at a time, so that a world of any size is arranged in
    // time in proportion to its levels.
    std::unordered_set<const LevelDocument*> wanted;
    std::vector<const LevelDocument*> order;
    wanted.reserve(arrangement.entries.size());
    order.reserve(arrangement.entries.size());
    for (const Entry& entry : arrangement.entries) {
        wanted.insert(entry.document);
        order.push_back(entry.document);
    }
    // In first, so that the window never runs out of levels, then out, then in order.
    std::vector<std::unique_ptr<LevelDocument>> comingIn;
    std::vector<std::unique_ptr<LevelDocument>> stayingParked;
    for (std::unique_ptr<LevelDocument>& document : parked_)
        (wanted.count(document.get()) != 0 ? comingIn : stayingParked).push_back(std::move(document));
    parked_ = std::move(stayingParked);
    levels_.append(std::move(comingIn));
    // Documents no longer wanted are parked, not destroyed: an undo step may still point at them.
    for (std::unique_ptr<LevelDocument>& gone : levels_.takeAllBut(wanted))
        parked_.push_back(std::move(gone));
    levels_.arrange(order);
    buildFile_ = arrangement.file;
    entries_ = arrangement.entries;
    positions_.clear();
    positions_.reserve(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i)
        positions_.emplace(entries_[i].document, i);
    // The arrangement may date from before a level was saved under another name. If "a" was saved
    // as "b", undoing an older step brings back the line "a", and this turns it into "b" again.
    // The step's own copy is not changed.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (const auto savedAs = savedAsLines_.find(entries_[i].document); savedAs != savedAsLines_.end())
            buildFile_.renameLevel(i, savedAs->second);
    }
    acrossLevels_.reset();
    emit listChanged();
}

void WorldSession::followSavedAs(const LevelDocument& document)
{
    const std::optional<std::size_t> at = indexOf(document);
    if (!at || document.fileName().isEmpty())
        return;
    const std::string line = local(lineFor(document.fileName()));
    // The order matters: an unchanged line returns before renameLevel() runs, and a line the build
    // file refuses is not recorded, so a saved level that keeps its name causes no unsaved build
    // file.
    if (buildFile_.level(*at) == line || !buildFile_.renameLevel(*at, line))
        return;
    savedAsLines_[&document] = line;
    // No step of the history gives back the file as it was saved; the
    // history's clean state is what marks the build file unsaved.
    history_.resetClean();
    acrossLevels_.reset();
    emit listChanged();
}

namespace {

// One world edit: the world before and after it.
class ArrangementCommand : public QUndoCommand {
public:
    // Takes `before_` from the session as it stands, so the command must be made before the edit
    // is in place. Keeping two whole arrangements makes undo and redo the same operation.
    ArrangementCommand(WorldSession& session, const QString& text, WorldSession::Arrangement after)
        : QUndoCommand(text), session_(session), before_(session.arrangement()), after_(std::move(after))
    {
    }
    void redo() override { session_.apply(after_); }
    void undo() override { session_.apply(before_); }

private:
    WorldSession& session_;
    WorldSession::Arrangement before_;
    WorldSession::Arrangement after_;
};

}  // namespace

// QUndoStack takes ownership of the command and calls its redo() at once, so the push itself
// performs the edit. When it returns, entries_ is the new list, which addNewLevel() and
// replaceLevel() rely on.
void WorldSession::push(const QString& text, const Arrangement& after)
{
    history_.push(new ArrangementCommand(*this, text, after));
}

// Both sides are resolved against the working directory. For a build file "worlds/w" and a level
// "levels/a" the line is "../levels/a", and levelPath() joins it to "worlds/../levels/a". An empty
// folder becomes "." to mean the working directory.
QString WorldSession::lineFor(const QString& path) const
{
    const QString folder = buildFileFolder(path_);
    const QDir base(folder.isEmpty() ? QStringLiteral(".") : folder);
    return base.relativeFilePath(QFileInfo(path).absoluteFilePath());
}

void WorldSession::addLevels(std::size_t index, const QStringList& paths)
{
    if (!open_ || index > entries_.size() || paths.isEmpty())
        return;
    Arrangement after = arrangement();
    std::size_t at = index;
    for (const QString& path : paths) {
        // A path whose line the build file refuses is skipped in both lists, and `at` stays put,
        // so the next path takes its place without a gap.
        if (!after.file.insertLevel(at, local(lineFor(path))))
            continue;
        after.entries.insert(after.entries.begin() + static_cast<std::ptrdiff_t>(at), makeEntry(path));
        ++at;
    }
    push(paths.size() == 1 ? QStringLiteral("Add Level") : QStringLiteral("Add Levels"), after);
}

gridwright::Status<QString> WorldSession::addNewLevel(std::size_t index, const QString& path)
{
    if (QFileInfo::exists(path))
        return gridwright::failure(path + QStringLiteral(": the file exists already; add it as an existing level"));
    // The file is written first because addLevels() loads the new entry from disk.
    if (const LevelSaver::Result written = levels_.saver().writeNew(LevelDocument(), FilePath::fromText(path));
        written.outcome != LevelSaver::Outcome::Saved)
        return gridwright::failure(written.error);
    addLevels(index, {path});
    if (index < entries_.size())
        levels_.setCurrent(levels_.indexOf(*entries_[index].document));
    return {};
}

gridwright::Status<QString> WorldSession::duplicateLevel(std::size_t index, const QString& path)
{
    if (index >= entries_.size())
        return gridwright::failure(QStringLiteral("no such level"));
    if (const LevelSaver::Result written = levels_.saver().writeNew(*entries_[index].document, FilePath::fromText(path));
        written.outcome != LevelSaver::Outcome::Saved)
        return gridwright::failure(written.error);
    // The copy is read back from its new file as a document of its own, so later edits of either
    // level leave the other alone.
    addLevels(index + 1, {path});
    return {};
}

bool WorldSession::removeLevel(std::size_t index)
{
    Arrangement after = arrangement();
    // The build file decides first whether the index is valid; the entries are touched only after
    // it agreed, which keeps the erase in range and the lists in step.
    if (!after.file.removeLevel(index))
        return false;
    after.entries.erase(after.entries.begin() + static_cast<std::ptrdiff_t>(index));
    push(QStringLiteral("Remove Level"), after);
    return true;
}

// `to` is the place the level has afterwards, counted with it taken out: moving 0 to 2 in A B C D
// leaves B C D, then gives B C A D.
bool WorldSession::moveLevel(std::size_t from, std::size_t to)
{
    Arrangement after = arrangement();
    if (from == to || !after.file.moveLevel(from, to))
        return false;
    const Entry moving = after.entries[from];
    after.entries.erase(after.entries.begin() + static_cast<std::ptrdiff_t>(from));
    after.entries.insert(after.entries.begin() + static_cast<std::ptrdiff_t>(to), moving);
    push(QStringLiteral("Move Level"), after);
    return true;
}

bool WorldSession::replaceLevel(std::size_t index, const QString& path)
{
    Arrangement after = arrangement();
    if (!after.file.renameLevel(index, local(lineFor(path))))
        return false;
    after.entries[index] = makeEntry(path);
    // Asked before the push, since afterwards entries_[index] is the new document and the old one
    // has been parked.
    const bool wasCurrent = entries_[index].document == &levels_.current();
    push(QStringLiteral("Replace Level File"), after);
    if (wasCurrent)
        levels_.setCurrent(levels_.indexOf(*entries_[index].document));
    return true;
}

// A setting the build file does not give reads as empty text, or 0 for the difficulty, so the two
// cases look alike here.
WorldSession::Settings WorldSession::settings() const
{
    Settings given;
    given.name = fromLocal(buildFile_.setting(world::Setting::Name).value_or(""));
    given.author = fromLocal(buildFile_.setting(world::Setting::Author).value_or(""));
    given.difficulty = buildFile_.difficulty().value_or(0);
    given.output = fromLocal(buildFile_.setting(world::Setting::Output).value_or(""));
    return given;
}

bool WorldSession::setSettings(const Settings& wanted)
{
    if (!open_ || wanted.name.size() > kNameLimit || wanted.author.size() > kAuthorLimit || wanted.difficulty < 0 ||
        wanted.difficulty > kMaxDifficulty)
        return false;
    const Settings now = settings();
    if (wanted == now)
        return true;
    Arrangement after = arrangement();
    // Writes just the settings that differ. A build file without a difficulty reads as 0, and
    // leaving it at 0 adds no difficulty to the file. All changes go to a copy, so a refusal
    // halfway leaves the world as it was.
    const auto set = [&after](world::Setting setting, const QString& was, const QString& value) {
        return was == value || after.file.setSetting(setting, local(value));
    };
    if (!set(world::Setting::Name, now.name, wanted.name) || !set(world::Setting::Author, now.author, wanted.author) ||
        !set(world::Setting::Difficulty, QString::number(now.difficulty), QString::number(wanted.difficulty)) ||
        !set(world::Setting::Output, now.output, wanted.output))
        return false;
    push(QStringLiteral("World Settings"), after);
    return true;
}

void WorldSession::close()
{
    if (!open_)
        return;
    // The order matters: steps go before the documents they point at, and entries and positions
    // before the open levels are closed, so that a signal from a closing document finds no entry.
    history_.clear();
    entries_.clear();
    positions_.clear();
    checkedCells_.clear();
    checking_.stop();
    buildFileWatch_.reset();
    acrossLevels_.reset();
    open_ = false;
    path_.clear();
    buildFile_ = {};
    buildFileModified_ = false;
    levels_.closeAllButNew();
    parked_.clear();
    savedAsLines_.clear();
    emit closed();
}

QString WorldSession::shownName(const LevelDocument& document)
{
    return document.fileName().isEmpty() ? QStringLiteral("Untitled") : QFileInfo(document.fileName()).fileName();
}

QStringList WorldSession::unsavedNames() const
{
    QStringList names;
    for (const LevelDocument* document : levels_.modified())
        names << shownName(*document);
    if (open_ && buildFileModified_)
        names << QFileInfo(path_).fileName();
    return names;
}

QStringList WorldSession::saveAll()
{
    QStringList failures;
    const LevelSaver saver = levels_.saver();
    bool wrote = false;
    for (LevelDocument* document : levels_.modified()) {
        if (document->fileName().isEmpty()) {
            failures << QStringLiteral("Untitled: the level has no file yet; save it with Save As");
            continue;
        }
        // The file's own bytes: a name that is not valid UTF-8 is saved where it was read.
        const LevelSaver::Result saved = saver.save(*document, document->filePath());
        if (saved.outcome == LevelSaver::Outcome::Failed)
            failures << document->fileName() + QStringLiteral(": ") + saved.error;
        // An outcome that is neither Saved nor Failed is passed over without a failure message.
        if (saved.outcome != LevelSaver::Outcome::Saved)
            continue;
        wrote = true;
        if (const std::optional<std::size_t> at = indexOf(*document)) {
            // The file now exists as the document has it, so the load error no longer holds. The
            // checks across levels are dropped because they were given no name for this level
            // while the error stood.
            entries_[*at].loadError.reset();
            acrossLevels_.reset();
            emit levelChanged(*at);
        }
    }
    // Another program's build file is replaced only when the user wants it;
    // one deleted meanwhile is simply written again.
    const auto mayReplaceBuildFile = [this] {
        // The watch is tested first, and it exists only where outsideChangeUi() does. A user who
        // declines gets no failure in the list; the build file just stays unsaved.
        return !buildFileWatch_ || buildFileWatch_->beforeSave() != FileWatch::OnDisk::Changed ||
               levels_.outsideChangeUi()->askReplaceChanged(path_, OutsideChangeUi::Replacement::World);
    };
    if (open_ && buildFileModified_ && mayReplaceBuildFile()) {
        if (const gridwright::Status<> written = world::writeBuildFile(local(path_), buildFile_); !written) {
            failures << path_ + QStringLiteral(": ") + fromLocal(written.error());
        } else {
            if (buildFileWatch_)
                buildFileWatch_->watch(FilePath::fromText(path_));
            // The checks read what the file says now: the level count a save
            // writes afresh among it.
            buildFile_ = world::BuildFile::fromText(buildFile_.text());
            // Signals the clean state, and the connection made in the constructor then clears
            // buildFileModified_. This is also the way back after a resetClean().
            history_.setClean();
            acrossLevels_.reset();
            wrote = true;
        }
    }
    // A saved level's file may now be one that another line lists too.
    if (open_ && wrote)
        emit findingsChanged();
    return failures;
}

}  // namespace mapsmith
