#pragma once

#include <QString>
#include <QStringList>

#include "world_session.h"

#include <optional>

namespace mapsmith {

enum class UnsavedLevelsAnswer { SaveAll, Discard, Cancel };

// What the World menu needs from the window: its dialogs and message boxes.
// The window uses real ones; tests a scripted fake.
class WorldUi {
public:
    virtual ~WorldUi() = default;

    // The build file to open, starting at `startPath`; nothing when cancelled.
    virtual std::optional<QString> chooseWorldPath(const QString& startPath) = 0;
    // File > New World: the build file to make, starting at `startPath`.
    virtual std::optional<QString> chooseNewWorldPath(const QString& startPath) = 0;
    // Once for all the levels (and the build file) named: Save All, Discard
    // or Cancel.
    virtual UnsavedLevelsAnswer askUnsavedLevels(const QStringList& names) = 0;
    // Before a build, which reads the files as saved: Save All first, build
    // from the files as they are (Discard stands for that), or Cancel.
    virtual UnsavedLevelsAnswer askSaveBeforeBuild(const QStringList& names) = 0;
    // Before a level with unsaved changes leaves the world: save it first
    // (SaveAll stands for that), remove it as it is (Discard), or Cancel.
    virtual UnsavedLevelsAnswer askSaveBeforeRemove(const QString& name) = 0;
    // The level file dialogs, starting in `folder`: a new file's name (the
    // dialog titled `title`), one existing file, or several (empty when
    // cancelled).
    virtual std::optional<QString> chooseNewLevelPath(const QString& folder, const QString& title) = 0;
    virtual std::optional<QString> chooseLevelPath(const QString& folder) = 0;
    virtual QStringList chooseLevelPaths(const QString& folder) = 0;
    // World > Settings...: the settings as edited, nothing when cancelled.
    virtual std::optional<WorldSession::Settings> editSettings(const WorldSession::Settings& settings) = 0;
    // A report with the error icon.
    virtual void showError(const QString& text, const QString& details) = 0;
    // The log of a build, ending with the path written or why it failed.
    virtual void showBuildLog(const QString& log, bool failed) = 0;
};

}  // namespace mapsmith
