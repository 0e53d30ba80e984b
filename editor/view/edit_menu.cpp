/*
 * Turns menu commands and arrow keys into calls on the shown level's SelectTool, and turns that
 * tool's state back into enabled actions and status text. The constructor builds the actions from
 * two tables and then calls followTools, which registers the menu as the tool's listener. From
 * then on a change in the tool or the clipboard leads to refresh, the one place that decides what
 * is enabled. Paste and floatBlock choose the Select tool first, then start a stamp and place it
 * under the pointer or on the cell cursor.
 */
#include "edit_menu.h"

#include "block_clipboard.h"
#include "main_window.h"
#include "select_tool.h"
#include "status_line.h"
#include "tool_set.h"
#include "view_menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QMenu>
#include <QMimeData>

namespace mapsmith {

namespace {

struct CommandInfo {
    const char* objectName;
    const char* text;
    QKeySequence key;
};

// The entries must stand in the order of EditMenu::Command, since the constructor uses one index
// for both: entry 2 is Paste in each. A new command needs an entry here, an enumerator and a
// larger actions_ array.
const std::array<CommandInfo, 8>& commandInfos()
{
    static const std::array<CommandInfo, 8> infos{{
        {"mnuEditCut", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"mnuEditCopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"mnuEditPaste", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"mnuEditDelete", "&Delete", QKeySequence(Qt::Key_Delete)},
        // Ctrl+A stays Open.
        {"mnuEditSelectAll", "Select &All", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)},
        {"mnuEditSelectNone", "Select &None", QKeySequence(Qt::Key_Escape)},
        {"mnuEditFlipHorizontally", "Flip &Horizontally", QKeySequence(Qt::Key_X)},
        {"mnuEditFlipVertically", "Flip &Vertically", QKeySequence(Qt::Key_Y)},
    }};
    return infos;
}

// The offset is in cells with y growing downwards, so Up is {0, -1}.
struct ArrowInfo {
    const char* objectName;
    Qt::Key key;
    CellPos offset;
};

constexpr std::array<ArrowInfo, 4> kArrows{{
    {"actMoveLeft", Qt::Key_Left, {-1, 0}},
    {"actMoveRight", Qt::Key_Right, {1, 0}},
    {"actMoveUp", Qt::Key_Up, {0, -1}},
    {"actMoveDown", Qt::Key_Down, {0, 1}},
}};

QString blockSize(const char* what, int width, int height)
{
    return QStringLiteral("%1 %2 x %3").arg(QLatin1String(what)).arg(width).arg(height);
}

}  // namespace

// The window's tools and view menu must already exist, because followTools at the end reaches both
// through refresh.
EditMenu::EditMenu(MainWindow& window, QMenu& menu) : window_(window)
{
    menu.addSeparator();
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        const CommandInfo& info = commandInfos()[i];
        QAction* action = menu.addAction(QString::fromLatin1(info.text));
        action->setObjectName(QString::fromLatin1(info.objectName));
        action->setShortcut(info.key);
        actions_[i] = action;
        // Separators follow Delete and SelectNone, which splits the commands into block edits,
        // selection and flips.
        if (i == Delete || i == SelectNone)
            menu.addSeparator();
    }
    connect(actions_[Copy], &QAction::triggered, this, [this] {
        // The clipboard takes ownership of the data, so release gives it up here; keeping it would
        // delete it twice.
        QApplication::clipboard()->setMimeData(blockMimeData(selectTool().copySelection()).release());
    });
    connect(actions_[Cut], &QAction::triggered, this, [this] {
        // The copy comes before the clearing, while the selected cells still hold their contents.
        QApplication::clipboard()->setMimeData(blockMimeData(selectTool().copySelection()).release());
        selectTool().clearSelection(QStringLiteral("Cut"));
    });
    connect(actions_[Paste], &QAction::triggered, this, &EditMenu::paste);
    connect(actions_[Delete], &QAction::triggered, this,
            [this] { selectTool().clearSelection(QStringLiteral("Delete")); });
    connect(actions_[SelectAll], &QAction::triggered, this, [this] {
        if (!selectActive())
            window_.chooseTool(Tool::Select);
        // The corners are inclusive, so the last column is kMapColumns - 1 and the whole map is
        // covered.
        selectTool().select({0, 0, kMapColumns - 1, kMapRows - 1});
    });
    connect(actions_[SelectNone], &QAction::triggered, this, [this] { selectTool().selectNone(); });
    connect(actions_[FlipHorizontally], &QAction::triggered, this,
            [this] { selectTool().flip(FlipAxis::LeftToRight); });
    connect(actions_[FlipVertically], &QAction::triggered, this, [this] { selectTool().flip(FlipAxis::TopToBottom); });

    for (std::size_t i = 0; i < arrows_.size(); ++i) {
        auto* action = new QAction(&window);
        action->setObjectName(QString::fromLatin1(kArrows[i].objectName));
        action->setShortcut(QKeySequence(kArrows[i].key));
        // The arrows are in no menu, so they are added to the window for their shortcuts to work.
        window.addAction(action);
        const CellPos offset = kArrows[i].offset;
        connect(action, &QAction::triggered, this, [this, offset] { selectTool().moveSelection(offset); });
        arrows_[i] = action;
    }

    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &EditMenu::readClipboard);
    followTools();
}

// The listener's functions capture this menu, so they are taken off before it goes. The tool in
// listened_ must still exist at that point.
EditMenu::~EditMenu()
{
    if (listened_)
        listened_->setListener({});
}

void EditMenu::followTools()
{
    // The old tool is released first, so that only the shown level's tool calls back. It must
    // still be alive, so a level's tools may go only after the menu has moved on.
    if (listened_)
        listened_->setListener({});
    listened_ = &selectTool();
    listened_->setListener({
        [this] { refresh(); },
        [this](const QString& step, int dropped) {
            // One dropped link from "Cut" reads "Cut: 1 link dropped, as it would have pointed
            // outside the level"; three read "3 links" and "they would".
            notice(QStringLiteral("%1: %2 dropped, as %3 have pointed outside the level")
                       .arg(step, dropped == 1 ? QStringLiteral("1 link") : QStringLiteral("%1 links").arg(dropped),
                            dropped == 1 ? QStringLiteral("it would") : QStringLiteral("they would")));
        },
    });
    refresh();
}

// Covers the shortcuts that a text box needs for typing and moving: X gives true, while Ctrl+X
// gives false. The keys are read from the actions, so a changed shortcut is followed.
bool EditMenu::staysText(const QKeySequence& key) const
{
    for (const Command command : {Delete, SelectNone, FlipHorizontally, FlipVertically})
        if (actions_[command]->shortcuts().contains(key))
            return true;
    for (const QAction* arrow : arrows_)
        if (arrow->shortcuts().contains(key))
            return true;
    return false;
}

void EditMenu::refresh()
{
    const SelectTool& tool = selectTool();
    const bool selection = tool.selection().has_value();
    const bool stamp = tool.stamp().has_value();
    for (const Command command : {Cut, Copy, Delete})
        actions_[command]->setEnabled(selection);
    // clipboardRead_ is tested first, so the clipboard is not touched before readClipboard has
    // run.
    actions_[Paste]->setEnabled(clipboardRead_ && mayHoldBlock(QApplication::clipboard()->mimeData()));
    actions_[SelectNone]->setEnabled(selection || stamp);
    actions_[FlipHorizontally]->setEnabled(selection || stamp);
    actions_[FlipVertically]->setEnabled(selection || stamp);
    // The arrows move the selected cells; a floating stamp follows the map's
    // cell cursor, which the arrows move then.
    for (QAction* arrow : arrows_)
        arrow->setEnabled(selection && !stamp);
    // Sent on every refresh, also when nothing changed, so receivers must bear repeats.
    emit stampFloating(stamp);

    // A drag shows the size it marks as it grows, as the frame does.
    std::optional<CellRectangle> selected = tool.marking();
    if (!selected)
        selected = tool.selection();
    // A stamp outranks a selection: a stamp 3 wide and 2 high shows "Stamp 3 x 2". With neither,
    // the empty text removes the earlier size.
    QString text;
    if (stamp)
        text = blockSize("Stamp", tool.stamp()->width(), tool.stamp()->height());
    else if (selected)
        text = blockSize("Selection", selected->width(), selected->height());
    window_.viewMenu().statusLine().setSelection(text);
}

void EditMenu::readClipboard()
{
    clipboardRead_ = true;
    refresh();
}

SelectTool& EditMenu::selectTool() const
{
    // The cast is unchecked and relies on Tool::Select naming a SelectTool in every tool set.
    return static_cast<SelectTool&>(window_.tools().tool(Tool::Select));
}

bool EditMenu::selectActive() const
{
    return window_.currentTool() == Tool::Select;
}

void EditMenu::paste()
{
    // An enabled Paste does not promise a readable block, so a failed read ends in a notice and
    // the tool stays as it was.
    const gridwright::Result<CellBlock, QString> read = blockFromMimeData(QApplication::clipboard()->mimeData());
    if (!read) {
        notice(QStringLiteral("Paste: ") + read.error());
        return;
    }
    floatBlock(*read);
}

void EditMenu::floatBlock(const CellBlock& block)
{
    if (!selectActive())
        window_.chooseTool(Tool::Select);
    // The stamp has to float before the cursor or pointer moves below, since those moves are what
    // place it.
    selectTool().startStamp(block);
    // From the keyboard, the stamp starts on the map's cell cursor.
    if (window_.mapView()->hasFocus()) {
        // Moving the cursor to where it already is changes no cell but brings the stamp to it.
        window_.tools().keys().moveCursor(window_.tools().keys().cursor());
        return;
    }
    // The stamp starts under a pointer that rests on the map, else where it
    // was taken from; the cell cursor goes with it, so the keys move it on.
    const QPointF pointer = window_.mapView()->mapFromGlobal(QCursor::pos()).toPointF();
    // The view may reach below the map, so a pointer at kMapPixelHeight or lower does not count as
    // resting on it.
    if (window_.mapView()->rect().contains(pointer.toPoint()) && pointer.y() < kMapPixelHeight)
        selectTool().move({MouseButton::Other, pointer.x(), pointer.y(), false});
    // The position is read back after the move, so the cell cursor lands where the stamp really
    // is.
    if (const std::optional<FloatingBlock> floating = selectTool().overlay().floating)
        window_.tools().keys().moveCursor(floating->at);
}

void EditMenu::notice(const QString& text) const
{
    window_.viewMenu().statusLine().showNotice(text);
}

}  // namespace mapsmith
