#include "recent_files_menu.h"

#include "file_path.h"
#include "recent_files.h"

#include <QDir>
#include <QFileInfo>

namespace mapsmith {

namespace {

// Marks an action as a file entry; the placeholder, the separator and Clear lack it, which is how
// fileActions tells them apart.
const char* const kPathProperty = "recentPath";

// "&1 /levels/one.lvl": the number is the access key; an "&" in the path is
// shown, not taken as one.
QString entryText(qsizetype index, const QString& path)
{
    QString shown = QDir::toNativeSeparators(path);
    shown.replace(u'&', QStringLiteral("&&"));
    // The path goes in last, so a "%1" within it stays as it is.
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

}  // namespace

RecentFilesMenu::RecentFilesMenu(RecentFiles& recentFiles, QWidget* parent)
    : QMenu(QStringLiteral("Open &Recent"), parent), recentFiles_(recentFiles)
{
    setObjectName(QStringLiteral("mnuFileRecent"));
    connect(this, &QMenu::aboutToShow, this, &RecentFilesMenu::refresh);
    refresh();
}

void RecentFilesMenu::refresh()
{
    // Later, not now: refresh runs also from the triggered signal of an
    // action that it removes.
    for (QAction* action : actions()) {
        removeAction(action);
        action->deleteLater();
    }
    const QStringList paths = recentFiles_.paths();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString path = paths.at(i);
        QAction* action = addAction(entryText(i, path));
        action->setProperty(kPathProperty, path);
        connect(action, &QAction::triggered, this, [this, path] { choose(path); });
    }
    if (paths.isEmpty())
        addAction(QStringLiteral("No Recent Files"))->setEnabled(false);
    addSeparator();
    clear_ = addAction(QStringLiteral("&Clear"));
    clear_->setObjectName(QStringLiteral("mnuFileRecentClear"));
    clear_->setEnabled(!paths.isEmpty());
    connect(clear_, &QAction::triggered, this, [this] {
        recentFiles_.clear();
        refresh();
    });
}

QList<QAction*> RecentFilesMenu::fileActions() const
{
    QList<QAction*> result;
    for (QAction* action : actions()) {
        if (action->property(kPathProperty).isValid())
            result << action;
    }
    return result;
}

void RecentFilesMenu::choose(const QString& path)
{
    // The list keeps names as text; one whose bytes are not UTF-8 is found
    // again in its folder.
    if (!pathExists(filePathForText(path))) {
        recentFiles_.remove(path);
        refresh();
    }
    emit fileChosen(path);
}

}  // namespace mapsmith
