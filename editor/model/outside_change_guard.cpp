#include "outside_change_guard.h"

#include "level_document.h"

namespace mapsmith {

OutsideChangeGuard::OutsideChangeGuard(LevelDocument& document, OutsideChangeUi& ui, SharedWatcher* shared,
                                       bool shown, QObject* parent)
    : QObject(parent), document_(document), ui_(ui), watch_(shared), shown_(shown)
{
    // Before the first watch: a level not shown asks the system for nothing.
    updateActive();
    connect(&watch_, &FileWatch::changed, this, &OutsideChangeGuard::fileChanged);
    connect(&watch_, &FileWatch::removed, this, &OutsideChangeGuard::fileRemoved);
    // Each New, Open, reload and restore: the file the document now holds.
    connect(&document_, &LevelDocument::cellsChanged, this, [this](const CellChanges&, ChangeSource source) {
        if (source == ChangeSource::New || source == ChangeSource::Opened)
            followDocument();
    });
    connect(&document_, &LevelDocument::fileNameChanged, this, &OutsideChangeGuard::followDocument);
    connect(&document_, &LevelDocument::modifiedChanged, this, &OutsideChangeGuard::updateActive);
    followDocument();
}

void OutsideChangeGuard::setShown(bool shown)
{
    shown_ = shown;
    updateActive();
}

void OutsideChangeGuard::updateActive()
{
    watch_.setActive(shown_ || document_.isModified());
}

void OutsideChangeGuard::followDocument()
{
    // From what the level was read from, if it was: a change made since,
    // before this guard was made, is noticed at its first look.
    if (const DiskState& read = document_.fileState(); read.exists)
        watch_.watch(document_.filePath(), read);
    else
        watch_.watch(document_.filePath());
}

bool OutsideChangeGuard::maySave(const FilePath& path)
{
    if (path.isEmpty() || path != watch_.path())
        return true;
    const FileWatch::OnDisk onDisk = watch_.beforeSave();
    // A file deleted meanwhile is simply written again.
    if (onDisk == FileWatch::OnDisk::Missing)
        return true;
    if (onDisk == FileWatch::OnDisk::Changed)
        return ui_.askReplaceChanged(path.text(), OutsideChangeUi::Replacement::Level);
    // A picture opened by mistake is not replaced by a level unasked.
    if (document_.fileDoubt())
        return ui_.askReplaceNotLevel(path.text());
    return true;
}

void OutsideChangeGuard::saved(const FilePath& path)
{
    watch_.watch(path);
}

void OutsideChangeGuard::fileChanged()
{
    if (asking_)
        return;
    const FilePath path = watch_.path();
    if (document_.isModified()) {
        asking_ = true;
        const bool reload = ui_.askReloadChanged(path.text());
        asking_ = false;
        if (!reload)
            return;  // the save will ask before it replaces the other program's file
    }
    const gridwright::Result<std::optional<QString>, QString> loaded = document_.load(path);
    if (!loaded) {
        // Perhaps still being written; what is open stays as it is.
        ui_.showNotice(QStringLiteral("%1 changed on disk and cannot be read: %2").arg(path.text(), loaded.error()));
        return;
    }
    ui_.showNotice(QStringLiteral("Reloaded %1: it changed on disk").arg(path.text()));
}

void OutsideChangeGuard::fileRemoved()
{
    document_.markModified();
    ui_.showNotice(QStringLiteral("%1 was deleted on disk; saving writes it again").arg(watch_.path().text()));
}

}  // namespace mapsmith
