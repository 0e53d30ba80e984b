#pragma once

#include <QObject>

#include <array>

class QAction;
class QKeySequence;
class QMenu;

namespace mapsmith {

class MainWindow;
class SelectTool;
struct CellBlock;

// The Edit menu's block commands: Cut, Copy, Paste, Delete, Select All,
// Select None, Flip Horizontally and Flip Vertically, and the arrow keys
// that move a selection. They act on the Select tool's selection or stamp
// (Paste and Select All choose the tool), each greyed out when it cannot
// act, and the status line shows the selection's size and the links an
// edit dropped. The window is reached at each action, never cached.
class EditMenu : public QObject {
    Q_OBJECT

public:
    enum Command { Cut, Copy, Paste, Delete, SelectAll, SelectNone, FlipHorizontally, FlipVertically };

    // Appends the commands to `menu`; the arrow keys act from the window.
    EditMenu(MainWindow& window, QMenu& menu);
    ~EditMenu() override;

    QAction* action(Command command) const { return actions_[command]; }
    // The window shows another level: the commands follow its tools, with
    // its selection and stamp.
    void followTools();
    // A key that stays text while the level name box has the keyboard.
    bool staysText(const QKeySequence& key) const;
    // Greys out what cannot act, and shows the selection on the status line.
    void refresh();
    // Paste stays greyed until the clipboard is first read: the window reads
    // it once it has shown, since asking the display is no part of the
    // first frame. A change of the clipboard is read at once.
    void readClipboard();
    // Floats `block` over the map as Paste does (choosing Select), under the
    // pointer while it rests on the map.
    void floatBlock(const CellBlock& block);

signals:
    // Whether a stamp floats over the map, waiting to be placed.
    void stampFloating(bool floating);

private:
    SelectTool& selectTool() const;
    bool selectActive() const;
    void paste();
    void notice(const QString& text) const;

    MainWindow& window_;
    std::array<QAction*, 8> actions_{};
    std::array<QAction*, 4> arrows_{};
    bool clipboardRead_ = false;
    // The Select tool whose changes the menu follows: the shown level's.
    SelectTool* listened_ = nullptr;
};

}  // namespace mapsmith
