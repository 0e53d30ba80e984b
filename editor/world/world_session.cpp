#include "world_session.h"

#include "build_file_access.h"
#include "input_file.h"
#include "level_check.h"
#include "open_levels.h"

#include <QFileInfo>

namespace mapsmith {

namespace {

std::string local(const QString& text) { return text.toLocal8Bit().toStdString(); }
QString fromLocal(const std::string& text) { return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QString buildFileFolder(const QString& path)
{
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.left(slash + 1);
}

bool looksLikeBuildFile(const QString& path)
{
    const gridwright::Result<file_access::FileBytes> read = file_access::readFileBytes(local(path), world::kMaxBuildFileBytes);
    if (!read || read->fileSize > read->bytes.size())
        return false;
    if (!whyNotALevelFile(read->bytes, read->fileSize))
        return false;
    const std::string_view text(reinterpret_cast<const char*>(read->bytes.data()), read->bytes.size());
    return world::BuildFile::fromText(text).hasLevelList();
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
    return found;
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
    connect(document, &LevelDocument::modifiedChanged, this, changed);
    connect(document, &LevelDocument::levelNameChanged, this, changed);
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
