#pragma once

#include "digit_font.h"
#include "dialog_document_ui.h"
#include "document_commands.h"
#include "level_document.h"
#include "map_view.h"
#include "open_levels.h"
#include "recent_files.h"
#include "tile_sheet.h"
#include "tool_list.h"
#include "tuner_state.h"
#include "user_settings.h"

#include <QCursor>
#include <QMainWindow>

#include <array>
#include <functional>
#include <map>
#include <memory>

class QAbstractButton;
class QAction;
class QActionGroup;
class QLineEdit;
class QMenu;
class QToolButton;

namespace mapsmith {

class EditMenu;
class LinkJumps;
class MapPresenter;
class OutsideChangeUi;
class PlayCommands;
class RecentFilesMenu;
class SearchCommands;
class StampCommands;
class TileDataPanel;
class TilePalette;
class ToolSet;
class ToolZoom;
class TunerController;
class ViewMenu;
class WorldMenu;
class WindowKeyFilter;
class WindowToolView;

// frmMain: the map view with its tool strip below, the menus, the level
// being edited and the window-level state. It forwards the map's mouse
// events to the active tool of its ToolSet (the Tuner among them); its
// MapPresenter decides what the map view shows; the File menu runs in
// DocumentCommands.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 480;
    static constexpr int kClientHeight = 333;

    // Makes the dialogs and message boxes of the document commands, given
    // how the window closes. Tests hand in scripted ones.
    using DocumentUiFactory =
        std::function<std::unique_ptr<DocumentUi>(QWidget* parent, DialogDocumentUi::ViewEffects effects)>;

    // With the real file dialogs and message boxes.
    explicit MainWindow(QWidget* parent = nullptr);
    explicit MainWindow(const DocumentUiFactory& makeDocumentUi, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The level the window edits now: one of the open levels.
    LevelDocument& document() { return *document_; }
    const LevelDocument& document() const { return *document_; }
    // Every level open in the window and which one it edits; its signals
    // announce a document opened, closed or chosen.
    OpenLevels& openLevels() { return levels_; }
    // The World menu and panel.
    WorldMenu& worldMenu() const { return *worldMenu_; }
    DocumentCommands& commands() { return *commands_; }
    TunerController& tuner();
    // Cut, Copy, Paste and the other block commands of the Edit menu.
    EditMenu& editMenu() const { return *editMenu_; }
    // Zoom, grid and status line.
    ViewMenu& viewMenu() const { return *viewMenu_; }
    // Save as Stamp and the Stamps panel.
    StampCommands& stampCommands() const { return *stampCommands_; }
    LinkJumps& linkJumps() const { return *linkJumps_; }
    // Find, Find Next, Find Previous and Replace of the Edit menu, and the find bar.
    SearchCommands& searchCommands() const { return *searchCommands_; }
    // Play Level and Play Settings of the Tools menu.
    PlayCommands& playCommands() const { return *playCommands_; }

    // --- The view operations and drawing procedures.
    void clearSurface() { mapView_->draw(&MapCanvas::clear); }
    void freezeBackground() { mapView_->draw(&MapCanvas::freezeBackground); }
    void dropBackground() { mapView_->draw(&MapCanvas::dropBackground); }
    void drawMap();
    // PutTile: sets the cell (marking the level modified); the view draws
    // it when the document announces the change.
    void putTile(int x, int y, TileType type);
    // UpdateCaption: the caption from the file name and the modified mark.
    void updateCaption();

    // --- Tools.
    Tool currentTool() const;
    // The strip button of a tool; none for Rectangle and Fill.
    QAbstractButton* toolButton(Tool tool) const;
    // The Tools menu item of a tool: the one action behind the item, the
    // tool's key and its strip button.
    QAction* toolAction(Tool tool) const;
    // Runs a tool's action, as a click on its button or menu item does.
    void chooseTool(Tool tool);
    ToolSet& tools() { return *tools_; }
    const ToolSet& tools() const { return *tools_; }

    // TunerState; the Tuner controller owns it.
    TunerState tunerState() const;

    // DrawSummary over whatever the surface shows (the SUM tool, Ctrl+D).
    void drawSummary();

    // SelectedTile, picked in the palette.
    TileType selectedTile() const;

    // --- Controls, for the document commands and the Tuner.
    MapView* mapView() const { return mapView_; }
    TilePalette* tilePalette() const { return tiles_; }
    ToolZoom* toolZoom() const { return toolZoom_; }
    // picTileData, built when first asked for or once the window has shown.
    TileDataPanel* tileDataPanel();
    QLineEdit* levelNameBox() const { return levelName_; }
    const QCursor& mapPointer() const { return mapPointer_; }
    // Whether the map pointer (not the arrow) shows over the map view.
    bool isMapPointerShown() const { return mapPointerShown_; }

    // The File menu's commands.
    QAction* mnuFileClear() const { return mnuFileClear_; }
    QAction* mnuFileLoad() const { return mnuFileLoad_; }
    QAction* mnuFileSave() const { return mnuFileSave_; }
    QAction* mnuFileSaveAs() const { return mnuFileSaveAs_; }
    QAction* mnuFileClose() const { return mnuFileClose_; }
    // File > Open Recent, kept in the user's settings.
    RecentFilesMenu* mnuFileRecent() const { return mnuFileRecent_; }
    // The Edit menu: "Undo <step>" and "Redo <step>", greyed when there is none.
    QAction* mnuEditUndo() const { return mnuEditUndo_; }
    QAction* mnuEditRedo() const { return mnuEditRedo_; }
    // The name box's context menu: the box's own, with the Edit menu's Undo
    // and Redo in place of the box's.
    std::unique_ptr<QMenu> createNameBoxMenu() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // QueryUnload: every request to close, the close box and Exit alike.
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createMenu();
    void createEditMenu();
    void createToolsMenu();
    // Ctrl+J and Ctrl+Shift+J of the Tuner, in the Tools menu.
    void createLinkJumps();
    // The find bar and the Replace dialog, from the Edit menu.
    void createSearchCommands();
    void createPlayCommands();
    void createControls();
    // The tile data panel, which the first frame does not show.
    void createTileDataPanel();
    void connectDocument();
    void connectHistory();
    // Makes `document` the one the tools, the presenter, the commands, the
    // caption, the name box and the Edit menu act on and show.
    void followDocument(LevelDocument& document);
    void connectCommands();
    void connectTuner();
    void createRecentFilesMenu();
    void watchOutsideChanges();
    // The tools of an open level, with its selection and floating stamp:
    // made when the level is first shown, kept while it stays open.
    ToolSet& toolsOf(LevelDocument& document);
    void showNotice(const QString& text);

    void undo();
    void redo();
    void showNameBoxMenu(QPoint position);

    void mapMousePressed(Qt::MouseButton button, QPointF position, Qt::KeyboardModifiers modifiers);
    void mapMouseMoved(QPointF position);
    void mapMouseReleased(Qt::MouseButton button, QPointF position);
    void setMapPointerShown(bool shown);

    void toolChosen(Tool tool);

    // The keyboard on the map: its keys, its cell cursor, the Tab chain and
    // the keys that pick tiles.
    bool mapKeyPressed(int key, Qt::KeyboardModifiers modifiers);
    void mapKeyboardFocusChanged();
    void keyCursorMoved();
    // A command shows `cell` (a link followed, a match found).
    void goToCell(CellPos cell);
    // Tells a screen reader which cell the cursor is on.
    void announceKeyCursor();
    void createTileKeys();
    void orderTabChain();

    OpenLevels levels_;
    LevelDocument* document_ = &levels_.current();
    // The context of every connection to the edited document: replaced
    // when another document is chosen, which ends them all.
    QObject* documentLink_ = nullptr;
    TileSheet sheet_;
    QCursor mapPointer_;
    bool mapPointerShown_ = true;
    DigitFont digits_;

    // The client area: the central widget, or held by the zoom's scene.
    QWidget* client_ = nullptr;
    MapView* mapView_ = nullptr;
    QLineEdit* levelName_ = nullptr;
    QActionGroup* toolGroup_ = nullptr;
    std::array<QAction*, kAllTools.size()> toolActions_{};
    std::array<QToolButton*, kAllTools.size()> toolButtons_{};
    TilePalette* tiles_ = nullptr;
    ToolZoom* toolZoom_ = nullptr;
    TileDataPanel* tileData_ = nullptr;
    bool hasShown_ = false;
    WindowKeyFilter* keyFilter_ = nullptr;
    // "]" and "[": the next and the previous tile.
    QList<QAction*> tileKeys_;

    QAction* mnuFileClear_ = nullptr;
    QAction* mnuFileLoad_ = nullptr;
    QAction* mnuFileSave_ = nullptr;
    QAction* mnuFileSaveAs_ = nullptr;
    QAction* mnuFileClose_ = nullptr;
    RecentFilesMenu* mnuFileRecent_ = nullptr;

    QSettings settings_ = userSettings();
    RecentFiles recentFiles_{settings_};
    QAction* mnuEditUndo_ = nullptr;
    QAction* mnuEditRedo_ = nullptr;

    // Made once the controls exist.
    std::unique_ptr<WindowToolView> toolView_;
    std::map<const LevelDocument*, std::unique_ptr<ToolSet>> toolSets_;
    // The shown level's.
    ToolSet* tools_ = nullptr;
    std::unique_ptr<MapPresenter> presenter_;
    std::unique_ptr<DocumentUi> documentUi_;
    std::unique_ptr<DocumentCommands> commands_;
    // The questions about other programs' changes to the open levels' files.
    std::unique_ptr<OutsideChangeUi> outsideChangeUi_;
    std::unique_ptr<WorldMenu> worldMenu_;
    // Last, so it goes first: it hands a zoomed client area back to the window.
    std::unique_ptr<ViewMenu> viewMenu_;
    LinkJumps* linkJumps_ = nullptr;  // owned by the Tools menu
    SearchCommands* searchCommands_ = nullptr;  // owned by the window
    PlayCommands* playCommands_ = nullptr;  // owned by the Tools menu
    // It shows the selection on the status line.
    std::unique_ptr<EditMenu> editMenu_;
    // Its commands sit in the Edit and View menus.
    std::unique_ptr<StampCommands> stampCommands_;
};

}  // namespace mapsmith
