/*
 * Connects the Edit menu's search commands with a find bar, a walk over the matches and a replace
 * dialog. Each find command moves walk_ over levels fetched at that moment, and the result goes to
 * show(), which updates the counter and has the window show or hide the match. The walk keeps its
 * text and position between commands, so they all continue from the same place.
 */
#include "search_commands.h"

#include "find_bar.h"
#include "level_replace.h"
#include "replace_dialog.h"
#include "tile_replacer.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

namespace mapsmith {

// The main window becomes the parent, and openReplace() later casts that parent back to a widget
// for its dialog.
SearchCommands::SearchCommands(QMainWindow& window, QMenu& edit, Window callbacks)
    : QObject(&window), window_(std::move(callbacks))
{
    const auto add = [this, &edit](const char* name, const QString& caption, const QKeySequence& shortcut) {
        QAction* action = edit.addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        return action;
    };
    edit.addSeparator();
    find_ = add("mnuEditFind", QStringLiteral("&Find..."), QKeySequence(Qt::CTRL | Qt::Key_F));
    findNext_ = add("mnuEditFindNext", QStringLiteral("Find &Next"), QKeySequence(Qt::Key_F3));
    findPrevious_ = add("mnuEditFindPrevious", QStringLiteral("Find Pre&vious"), QKeySequence(Qt::SHIFT | Qt::Key_F3));
    replace_ = add("mnuEditReplace", QStringLiteral("R&eplace..."), QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(find_, &QAction::triggered, this, &SearchCommands::openBar);
    connect(findNext_, &QAction::triggered, this, &SearchCommands::next);
    connect(findPrevious_, &QAction::triggered, this, &SearchCommands::previous);
    connect(replace_, &QAction::triggered, this, &SearchCommands::openReplace);

    // Below the client area, which it never moves; hidden until Find.
    holder_ = new QToolBar(QStringLiteral("Find"), &window);
    holder_->setObjectName(QStringLiteral("tbFind"));
    holder_->setMovable(false);
    holder_->setFloatable(false);
    // Hides the bar's entry in the main window's own toolbar menu, so it is not switched on or off
    // from there, past openBar() and closeBar().
    holder_->toggleViewAction()->setVisible(false);
    bar_ = new FindBar(holder_);
    holder_->addWidget(bar_);
    window.addToolBar(Qt::BottomToolBarArea, holder_);
    holder_->hide();
    connect(bar_, &FindBar::searchRequested, this, &SearchCommands::search);
    connect(bar_, &FindBar::closeRequested, this, &SearchCommands::closeBar);
}

void SearchCommands::openBar()
{
    holder_->show();
    bar_->textBox()->selectAll();
    bar_->textBox()->setFocus(Qt::ShortcutFocusReason);
}

// The walk is left alone, so Find Next still continues with the same text while the bar is hidden.
void SearchCommands::closeBar()
{
    holder_->hide();
    window_.hideMatch();
    window_.giveMapKeys();
}

void SearchCommands::search(const QString& text)
{
    const std::string wanted = text.toStdString();
    // The same text moves on only from a current match. If the last search found nothing, the same
    // text starts again at the first match, which may exist by now after an edit.
    if (wanted == walk_.text() && walk_.current())
        show(walk_.next(window_.levels()));
    else
        show(walk_.first(wanted, window_.levels()));
}

void SearchCommands::next()
{
    // With no text searched yet there is nothing to repeat, so the bar opens to ask for one.
    if (walk_.text().empty()) {
        openBar();
        return;
    }
    show(walk_.next(window_.levels()));
}

void SearchCommands::previous()
{
    if (walk_.text().empty()) {
        openBar();
        return;
    }
    show(walk_.previous(window_.levels()));
}

// Called after the walk has moved, so the counter read here already belongs to the new match.
// Without a match the old highlight is taken away, or it would seem to be the answer.
void SearchCommands::show(const std::optional<FindMatch>& match)
{
    const QString counter = QString::fromStdString(walk_.counter());
    bar_->setCounter(counter);
    if (!match) {
        window_.hideMatch();
        window_.showNotice(QStringLiteral("Nothing found for \"%1\"").arg(QString::fromStdString(walk_.text())));
        return;
    }
    window_.showMatch(*match);
}

void SearchCommands::openReplace()
{
    // The dialog is made on first use and kept, so its texts are still there the next time. Its
    // callback answers with the error text, which keeps the dialog open, or with nothing after
    // reporting the counts.
    if (!dialog_) {
        dialog_ = new ReplaceDialog(qobject_cast<QWidget*>(parent()), [this](const ReplaceDialog::Request& request)
                                        -> std::optional<QString> {
            const auto replaced =
                replaceInLevels(request.from, request.to, window_.replaceTargets(request.everyLevel));
            if (!replaced)
                return replaced.error();
            window_.showNotice(QString::fromStdString(replaceSummary(replaced->cells, replaced->levels)));
            return std::nullopt;
        });
    }
    // Asked at each opening, since a world may have been opened or closed since the last one.
    dialog_->offer(window_.worldOpen());
}

}  // namespace mapsmith
