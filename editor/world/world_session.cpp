#include "world_session.h"

#include "build_file_access.h"
#include "input_file.h"
#include "level_check.h"
#include "open_levels.h"
#include "world_facts.h"

#include <QFileInfo>

namespace mapsmith {

namespace {

std::string local(const QString& text) { return text.toLocal8Bit().toStdString(); }
QString fromLocal(const std::string& text) { return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QString buildFileFolder(const QString& path)
{
    return fromLocal(buildFileFolder(local(path)));
}

WorldSession::WorldSession(OpenLevels& levels, QObject* parent) : QObject(parent), levels_(levels) {}

QString WorldSession::levelLine(std::size_t index) const
{
    return fromLocal(buildFile_.levels().at(index));
}

QString WorldSession::levelPath(std::size_t index) const
{
    return buildFileFolder(path_) + levelLine(index);
}

std::optional<std::size_t> WorldSession::indexOf(const LevelDocument& document) const
{
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].document == &document)
            return i;
    }
    return std::nullopt;
}

QStringList WorldSession::findings(std::size_t index) const
{
    const Entry& entry = entries_.at(index);
    if (entry.loadError)
        return {QStringLiteral("error: ") + *entry.loadError};
    QStringList found;
    for (const LevelProblem& problem : checkLevelCells(entry.document->map()))
        found << QStringLiteral("warning: ") + QString::fromStdString(problem.located());
    for (const world::WorldFinding& finding : acrossLevels()) {
        if (finding.level == index)
            found << QStringLiteral("warning: ") + QString::fromStdString(finding.text);
    }
    return found;
}

QStringList WorldSession::worldFindings() const
{
    QStringList found;
    if (!open_)
        return found;
    for (const world::WorldFinding& finding : acrossLevels()) {
        if (!finding.level)
            found << QStringLiteral("warning: ") + QString::fromStdString(finding.text);
    }
    return found;
}

const std::vector<world::WorldFinding>& WorldSession::acrossLevels() const
{
    if (!acrossLevels_) {
        std::vector<std::optional<std::string>> names;
        for (const Entry& entry : entries_) {
            names.push_back(entry.loadError ? std::nullopt
                                            : std::optional<std::string>(entry.document->levelName().toStdString()));
        }
        acrossLevels_ = world::checkWorld(worldFacts(buildFile_, local(buildFileFolder(path_)), names));
    }
    return *acrossLevels_;
}

gridwright::Status<QString> WorldSession::open(const QString& path)
{
    gridwright::Result<world::BuildFile> read = world::readBuildFile(local(path));
    if (!read)
        return gridwright::failure(path + QStringLiteral(": ") + fromLocal(read.error()));
    if (open_)
        close();

    open_ = true;
    path_ = path;
    buildFile_ = std::move(*read);
    buildFileModified_ = false;
    entries_.clear();
    acrossLevels_.reset();
    // The levels go after the one-level document, which leaves once they are in.
    const std::size_t levelCount = buildFile_.levelCount();
    for (std::size_t i = 0; i < levelCount; ++i) {
        LevelDocument& document = levels_.insert(levels_.count());
        Entry entry{&document, std::nullopt};
        const QString file = levelPath(i);
        QString error;
        if (!document.load(file, &error)) {
            entry.loadError = error;
            document.setFileName(file);
        }
        entries_.push_back(entry);
    }
    if (levelCount > 0) {
        levels_.setCurrent(levels_.indexOf(*entries_.front().document));
        while (levels_.count() > levelCount)
            levels_.remove(0);
    }
    for (std::size_t i = 0; i < entries_.size(); ++i)
        watch(i);
    emit opened();
    return {};
}

void WorldSession::watch(std::size_t index)
{
    LevelDocument* document = entries_[index].document;
    const auto changed = [this, document] {
        if (const std::optional<std::size_t> at = indexOf(*document))
            emit levelChanged(*at);
    };
    // A new name may clash with another level's, or stop clashing: every row may change.
    const auto renamed = [this] {
        acrossLevels_.reset();
        for (std::size_t i = 0; i < entries_.size(); ++i)
            emit levelChanged(i);
    };
    connect(document, &LevelDocument::modifiedChanged, this, changed);
    connect(document, &LevelDocument::levelNameChanged, this, renamed);
    connect(document, &LevelDocument::fileNameChanged, this, changed);
    connect(document, &LevelDocument::cellsChanged, this, changed);
}

void WorldSession::close()
{
    if (!open_)
        return;
    for (const Entry& entry : entries_)
        disconnect(entry.document, nullptr, this, nullptr);
    entries_.clear();
    acrossLevels_.reset();
    open_ = false;
    path_.clear();
    buildFile_ = {};
    buildFileModified_ = false;
    levels_.closeAllButNew();
    emit closed();
}

QStringList WorldSession::unsavedNames() const
{
    QStringList names;
    for (const LevelDocument* document : levels_.modified())
        names << (document->fileName().isEmpty() ? QStringLiteral("Untitled") : QFileInfo(document->fileName()).fileName());
    if (open_ && buildFileModified_)
        names << QFileInfo(path_).fileName();
    return names;
}

QStringList WorldSession::saveAll()
{
    QStringList failures;
    for (LevelDocument* document : levels_.modified()) {
        const QString file = document->fileName();
        if (file.isEmpty()) {
            failures << QStringLiteral("Untitled: the level has no file yet; save it with Save As");
            continue;
        }
        QString error;
        if (!document->writeFile(file, &error)) {
            failures << file + QStringLiteral(": ") + error;
            continue;
        }
        document->setModified(false);
        if (const std::optional<std::size_t> at = indexOf(*document)) {
            entries_[*at].loadError.reset();
            acrossLevels_.reset();
            emit levelChanged(*at);
        }
    }
    if (open_ && buildFileModified_) {
        if (const gridwright::Status<> written = world::writeBuildFile(local(path_), buildFile_); !written)
            failures << path_ + QStringLiteral(": ") + fromLocal(written.error());
        else
            buildFileModified_ = false;
    }
    return failures;
}

}  // namespace mapsmith
