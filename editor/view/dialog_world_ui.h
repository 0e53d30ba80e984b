/*
 * Declares the world questions as blocking calls: each returns once the user has closed its
 * dialog. The object keeps only the parent widget between calls, so no question depends on an
 * earlier one.
 */
#pragma once

#include "world_ui.h"

class QWidget;

namespace mapsmith {

// The World menu's dialogs and message boxes, titled "Gridwright" as the
// File menu's are.
class DialogWorldUi : public WorldUi {
public:
    explicit DialogWorldUi(QWidget* parent) : parent_(parent) {}

    std::optional<QString> chooseWorldPath(const QString& startPath) override;
    std::optional<QString> chooseNewWorldPath(const QString& startPath) override;
    UnsavedLevelsAnswer askUnsavedLevels(const QStringList& names) override;
    UnsavedLevelsAnswer askSaveBeforeBuild(const QStringList& names) override;
    UnsavedLevelsAnswer askSaveBeforeRemove(const QString& name) override;
    // An empty title leaves the file dialog's own title in place.
    std::optional<QString> chooseNewLevelPath(const QString& folder, const QString& title) override;
    std::optional<QString> chooseLevelPath(const QString& folder) override;
    // Several levels may be chosen; an empty list means the user cancelled.
    QStringList chooseLevelPaths(const QString& folder) override;
    std::optional<WorldSession::Settings> editSettings(const WorldSession::Settings& settings) override;
    void showError(const QString& text, const QString& details) override;
    void showBuildLog(const QString& log, bool failed) override;

private:
    // Not owned; it must outlive this object, since each dialog is opened over it.
    QWidget* parent_;
};

}  // namespace mapsmith
