#include "main_window.h"

#include "caption.h"
#include "edit_menu.h"
#include "fixed_font.h"
#include "level_codec.h"
#include "level_drop_filter.h"
#include "link_jumps.h"
#include "map_presenter.h"
#include "map_accessibility.h"
#include "palette_pick.h"
#include "searched_levels.h"
#include "outside_change_questions.h"
#include "pictures.h"
#include "play_commands.h"
#include "recent_files_menu.h"
#include "search_commands.h"
#include "stamp_commands.h"
#include "status_line.h"
#include "status_text.h"
#include "tile_data_panel.h"
#include "tile_palette.h"
#include "tool_set.h"
#include "tool_zoom.h"
#include "tuner_controller.h"
#include "tuner_panel_wiring.h"
#include "view_menu.h"
#include "window_key_filter.h"
#include "window_tool_view.h"
#include "world_menu.h"
#include "world_panel.h"
#include "world_session.h"
#include "windows1252_validator.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QUndoStack>

#include <tuple>

namespace mapsmith {

namespace {

constexpr int kToolButtonSize = 25;
// A 15-pixel icon in a 25-pixel button leaves 5 pixels on each side, room for the 2-pixel border
// of a checked button.
constexpr int kToolIconSize = 15;

MouseButton toMouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return MouseButton::Other;
    }
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : MainWindow(
          [](QWidget* dialogParent, DialogDocumentUi::ViewEffects effects) -> std::unique_ptr<DocumentUi> {
              return std::make_unique<DialogDocumentUi>(dialogParent, std::move(effects));
          },
          parent)
{
}

MainWindow::MainWindow(const DocumentUiFactory& makeDocumentUi, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      sheet_(tileSheetPicture()),
      mapPointer_(mapPointerCursor())
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(programIcon());
    // The controls before the menu bar: the bar's start waits for the
    // session bus and the image plugins, which StartWarmUp readies meanwhile.
    createControls();
    createMenu();
    toolView_ = std::make_unique<WindowToolView>(
        *tiles_, [this]() -> TileDataPanel& { return *tileDataPanel(); }, [this] { presenter_->overlayChanged(); });
    tools_ = &toolsOf(*document_);
    presenter_ = std::make_unique<MapPresenter>(*document_, *tools_, *mapView_, digits_);
    connectDocument();
    connectTuner();
    documentUi_ = makeDocumentUi(this, {.requestClose = [this] { close(); },
                                        .showNotice = [this](const QString& text) { showNotice(text); }});
    commands_ = std::make_unique<DocumentCommands>(*document_, *documentUi_);
    connectCommands();
    createRecentFilesMenu();
    // The controls but the name box leave drops to the window.
    setAcceptDrops(true);
    auto* levelDrops = new LevelDropFilter(this, [this](const FilePath& path) {
        if (!worldMenu_->openIfWorld(path.text()) && worldMenu_->closeWorld())
            commands_->openFile(path);
    });
    installEventFilter(levelDrops);
    levelName_->installEventFilter(levelDrops);
    viewMenu_ = std::make_unique<ViewMenu>(*this, *mapView_, *document_, [this] { return tools_->activeName(); });
    editMenu_ = std::make_unique<EditMenu>(*this, *menuBar()->findChild<QMenu*>(QStringLiteral("mnuEdit")));
    worldMenu_ = std::make_unique<WorldMenu>(*this, levels_, *commands_);
    stampCommands_ = std::make_unique<StampCommands>(*this, stampsFolder());
    createLinkJumps();
    createSearchCommands();
    createPlayCommands();
    watchOutsideChanges();
    connect(&levels_, &OpenLevels::currentChanged, this, &MainWindow::followDocument);
    // The first level of a world shows as an opened level does, in SUM.
    connect(worldMenu_.get(), &WorldMenu::worldOpened, this, [this] { chooseTool(Tool::Summary); });
    // The world panel joins the Tab chain once it exists.
    connect(worldMenu_.get(), &WorldMenu::worldOpened, this, &MainWindow::orderTabChain);
    // The client area is fixed; the window is exactly it plus the menu bar
    // (and the status bar while shown).
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    updateCaption();
    // The keyboard starts with the map, where the tools' keys act.
    mapView_->setFocus();
}

MainWindow::~MainWindow()
{
    // No key may reach the Tuner while the window's members are going.
    qApp->removeEventFilter(keyFilter_);
    // Nor may the map's keys, its focus or a screen reader reach them.
    disconnect(mapView_, &MapView::keyboardFocusChanged, this, nullptr);
    mapView_->setKeyHandler({});
    mapView_->setReading({}, {});
}

void MainWindow::createMenu()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    const auto add = [this, file](const char* name, const QString& caption, const QKeySequence& shortcut) {
        QAction* action = file->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        return action;
    };
    mnuFileClear_ = add("mnuFileClear", QStringLiteral("&New"), QKeySequence(Qt::Key_F2));
    // Ctrl+O as well, the key other programs open with. A menu shows only an
    // action's first key, so the caption names both after the tab.
    const QList<QKeySequence> openKeys{QKeySequence(Qt::CTRL | Qt::Key_A), QKeySequence(Qt::CTRL | Qt::Key_O)};
    mnuFileLoad_ = add("mnuFileLoad",
                       QStringLiteral("&Open\t%1, %2")
                           .arg(openKeys[0].toString(QKeySequence::NativeText), openKeys[1].toString(QKeySequence::NativeText)),
                       openKeys[0]);
    mnuFileLoad_->setShortcuts(openKeys);
    mnuFileSave_ = add("mnuFileSave", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileSaveAs_ = add("mnuFileSaveAs", QStringLiteral("Save As"), QKeySequence());
    file->addSeparator();
    mnuFileClose_ = add("mnuFileClose", QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    createEditMenu();
    createToolsMenu();
}

void MainWindow::createEditMenu()
{
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    mnuEditUndo_ = edit->addAction(QString());
    mnuEditUndo_->setObjectName(QStringLiteral("mnuEditUndo"));
    mnuEditUndo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuEditRedo_ = edit->addAction(QString());
    mnuEditRedo_->setObjectName(QStringLiteral("mnuEditRedo"));
    mnuEditRedo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});

    connect(mnuEditUndo_, &QAction::triggered, this, &MainWindow::undo);
    connect(mnuEditRedo_, &QAction::triggered, this, &MainWindow::redo);
}

void MainWindow::connectHistory()
{
    const auto label = [](const QString& verb, const QString& step) {
        return step.isEmpty() ? verb : verb + QLatin1Char(' ') + step;
    };
    const auto follow = [this, label] {
        const QUndoStack& history = document_->history();
        mnuEditUndo_->setText(label(QStringLiteral("Undo"), history.undoText()));
        mnuEditUndo_->setEnabled(history.canUndo());
        mnuEditRedo_->setText(label(QStringLiteral("Redo"), history.redoText()));
        mnuEditRedo_->setEnabled(history.canRedo());
    };
    follow();
    // Every move of the stack (push, undo, redo, clear) changes its index.
    const QUndoStack& history = document_->history();
    connect(&history, &QUndoStack::indexChanged, documentLink_, follow);
    connect(&history, &QUndoStack::undoTextChanged, documentLink_, follow);
}

void MainWindow::createToolsMenu()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Tools"));
    menu->setObjectName(QStringLiteral("mnuTools"));
    toolGroup_ = new QActionGroup(this);
    toolGroup_->setExclusive(true);
    for (const Tool tool : kAllTools) {
        const ToolInfo& info = toolInfo(tool);
        QAction* action = menu->addAction(QString::fromLatin1(info.menuText));
        action->setObjectName(QStringLiteral("mnuTools") + QString::fromLatin1(info.name));
        action->setShortcut(QKeySequence(info.key));
        action->setCheckable(true);
        action->setToolTip(QString::fromLatin1(info.toolTip));
        if (info.icon)
            action->setIcon(toolIcon(QString::fromLatin1(info.icon)));
        if (info.stripText)
            action->setIconText(QString::fromLatin1(info.stripText));
        toolGroup_->addAction(action);
        // Triggered also when already checked: choosing the active tool runs it again.
        connect(action, &QAction::triggered, this, [this, tool] { toolChosen(tool); });
        toolActions_[static_cast<std::size_t>(tool)] = action;
    }
    toolAction(Tool::Brush)->setChecked(true);
    // Each strip button shows and runs its tool's menu action, so it is
    // checked exactly while its tool is active: with Rectangle or Fill none is.
    for (const Tool tool : kAllTools) {
        if (QToolButton* button = toolButtons_[static_cast<std::size_t>(tool)])
            button->setDefaultAction(toolAction(tool));
    }
}

void MainWindow::createControls()
{
    client_ = new QWidget(this);
    client_->setFixedSize(kClientWidth, kClientHeight);
    client_->setAutoFillBackground(true);
    QPalette black = client_->palette();
    black.setColor(QPalette::Window, Qt::black);
    client_->setPalette(black);
    setCentralWidget(client_);

    mapView_ = new MapView(sheet_, client_);
    mapView_->setObjectName(QStringLiteral("mapView"));
    mapView_->move(0, 0);
    mapView_->setCursor(mapPointer_);
    // In the Tab chain too: every tool works from the keyboard on its cell cursor.
    mapView_->setFocusPolicy(Qt::StrongFocus);
    mapView_->setKeyHandler([this](int key, Qt::KeyboardModifiers modifiers) { return mapKeyPressed(key, modifiers); });
    connect(mapView_, &MapView::keyboardFocusChanged, this, &MainWindow::mapKeyboardFocusChanged);
    // A screen reader reads the map as a table of its cells.
    installAccessibleFactories();
    mapView_->setReading(
        [this](CellPos cell) { return cellAccessibleName(cell.x, cell.y, document_->cell(cell.x, cell.y)); },
        [this] { return tools_->keys().cursor(); });
    connect(mapView_, &MapView::mousePressed, this, &MainWindow::mapMousePressed);
    connect(mapView_, &MapView::mouseMoved, this, &MainWindow::mapMouseMoved);
    connect(mapView_, &MapView::mouseReleased, this, &MainWindow::mapMouseReleased);

    levelName_ = new QLineEdit(document_->levelName(), client_);
    levelName_->setObjectName(QStringLiteral("txtLevelName"));
    levelName_->setAccessibleName(QStringLiteral("Level name"));
    levelName_->setGeometry(8, 296, 169, 25);
    levelName_->setMaxLength(static_cast<int>(kLevelNameBytes));
    QFont nameFont(QStringLiteral("Courier New"));
    nameFont.setStyleHint(QFont::TypeWriter);
    nameFont.setPointSizeF(9.75);
    levelName_->setFont(nameFont);
    QPalette grey = levelName_->palette();
    grey.setColor(QPalette::Base, QColor(224, 224, 224));
    grey.setColor(QPalette::Text, Qt::black);
    levelName_->setPalette(grey);
    levelName_->setValidator(new Windows1252Validator(levelName_));
    levelName_->installEventFilter(this);
    levelName_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(levelName_, &QWidget::customContextMenuRequested, this, &MainWindow::showNameBoxMenu);

    // Raised when free, clearly sunken when chosen, so the active tool is
    // visible at a glance whatever the desktop style.
    const QString toolStyle = QStringLiteral(
        "QToolButton { background-color: #d4d4d4; border: 1px solid;"
        " border-color: #ffffff #404040 #404040 #ffffff; }"
        "QToolButton:hover:!checked { background-color: #e4e4e4; }"
        "QToolButton:checked { background-color: #9a9a9a; border: 2px solid;"
        " border-color: #303030 #f0f0f0 #f0f0f0 #303030; }"
        "QToolButton:focus { border: 2px dashed #0050d0; }");
    // The buttons get their tools' actions with the Tools menu.
    for (const Tool tool : kAllTools) {
        const ToolInfo& info = toolInfo(tool);
        if (info.stripX == 0)
            continue;
        auto* button = new QToolButton(client_);
        button->setObjectName(QStringLiteral("opt") + QString::fromLatin1(info.name));
        button->setGeometry(info.stripX, 296, kToolButtonSize, kToolButtonSize);
        button->setStyleSheet(toolStyle);
        button->setCursor(Qt::ArrowCursor);
        button->setIconSize(QSize(kToolIconSize, kToolIconSize));
        if (info.stripText)
            button->setFont(fixedFont(8));
        toolButtons_[static_cast<std::size_t>(tool)] = button;
    }

    toolZoom_ = new ToolZoom(client_);
    toolZoom_->setObjectName(QStringLiteral("picToolZoom"));
    toolZoom_->move(360, 296);

    tiles_ = new TilePalette(sheet_.image(), client_);
    tiles_->setObjectName(QStringLiteral("picTiles"));
    tiles_->move(400, 296);
    connect(tiles_, &TilePalette::tilePicked, this, [this](TileType type) { toolZoom_->showTile(sheet_.tile(type)); });
    connect(tiles_, &TilePalette::leaveRequested, this, [this] { mapView_->setFocus(Qt::OtherFocusReason); });
    createTileKeys();
    orderTabChain();
}

void MainWindow::createTileKeys()
{
    // The next and the previous tile of the palette, wherever the keys are
    // but in the name box, where they are text.
    for (const auto& [name, key, step] : {std::tuple{"actNextTile", Qt::Key_BracketRight, 1},
                                          std::tuple{"actPreviousTile", Qt::Key_BracketLeft, -1}}) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(QKeySequence(key));
        addAction(action);
        connect(action, &QAction::triggered, this,
                [this, step = step] { tiles_->selectTile(neighbourTile(tiles_->selectedTile(), step)); });
        tileKeys_.push_back(action);
    }
}

void MainWindow::orderTabChain()
{
    // Map, the tile data panel while shown, name box, tool buttons, palette,
    // the world panel while shown, and round to the map.
    QList<QWidget*> chain{mapView_};
    if (tileData_)
        chain << tileData_->focusChain();
    chain << levelName_;
    for (QToolButton* button : toolButtons_)
        if (button)
            chain << button;
    chain << tiles_;
    if (worldMenu_ && worldMenu_->panel())
        chain << worldMenu_->panel()->list();
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    setTabOrder(chain.back(), mapView_);
}

bool MainWindow::mapKeyPressed(int key, Qt::KeyboardModifiers modifiers)
{
    if (!tools_->keys().keyPressed(key, modifiers))
        return false;
    keyCursorMoved();
    return true;
}

void MainWindow::mapKeyboardFocusChanged()
{
    // The status line keeps the pointer's cell until a key moves the cursor.
    if (presenter_)
        presenter_->keyCursorChanged();
    announceKeyCursor();
}

void MainWindow::goToCell(CellPos cell)
{
    // The map's cell cursor goes there, so the keys act on it next, and the
    // outline and the status line show it.
    tools_->keys().moveCursor(cell);
    presenter_->pointerAt(cell);
    keyCursorMoved();
}

void MainWindow::keyCursorMoved()
{
    presenter_->keyCursorChanged();
    if (viewMenu_)
        viewMenu_->statusLine().showCell(tools_->keys().cursor());
    announceKeyCursor();
}

TileDataPanel* MainWindow::tileDataPanel()
{
    if (!tileData_)
        createTileDataPanel();
    return tileData_;
}

void MainWindow::createTileDataPanel()
{
    // Above every other control of the client area, hidden until the Tuner shows it.
    tileData_ = new TileDataPanel(client_);
    tileData_->move(TileDataPanel::kHome);
    tileData_->hide();
    tileData_->raise();
    // The inverting outline shows where a dragged panel will land.
    connect(tileData_, &TileDataPanel::dragStarted, this, [this](QPoint topLeft) {
        mapView_->moveShape(ShapeId::ToolDrag, topLeft);
        mapView_->setShapeVisible(ShapeId::ToolDrag, true);
    });
    connect(tileData_, &TileDataPanel::dragMoved, this,
            [this](QPoint topLeft) { mapView_->moveShape(ShapeId::ToolDrag, topLeft); });
    connect(tileData_, &TileDataPanel::dragFinished, this,
            [this] { mapView_->setShapeVisible(ShapeId::ToolDrag, false); });
    connectPanelToTuner(*tileData_, [this]() -> TunerController& { return tuner(); });
    connect(tileData_, &TileDataPanel::leaveRequested, this, [this] { mapView_->setFocus(Qt::OtherFocusReason); });
    orderTabChain();
}

void MainWindow::connectDocument()
{
    delete documentLink_;
    documentLink_ = new QObject(this);
    connectHistory();
    connect(document_, &LevelDocument::modifiedChanged, documentLink_, [this] { updateCaption(); });
    connect(document_, &LevelDocument::fileNameChanged, documentLink_, [this] { updateCaption(); });
    // The box and the document's name follow each other; equal texts end the round trip.
    connect(levelName_, &QLineEdit::textChanged, document_, &LevelDocument::setLevelName);
    connect(document_, &LevelDocument::levelNameChanged, documentLink_, [this](const QString& name) {
        if (levelName_->text() != name)
            levelName_->setText(name);
    });
    // Leaving the box ends a run of typing: the next one is a new undo step.
    connect(levelName_, &QLineEdit::editingFinished, document_, &LevelDocument::endNameTyping);
    // An opened level shows in SUM with its summary (after the presenter has
    // drawn it as the tool of the moment shows it).
    connect(document_, &LevelDocument::cellsChanged, documentLink_, [this](const CellChanges&, ChangeSource source) {
        if (source == ChangeSource::Opened)
            chooseTool(Tool::Summary);
    });
    // The file name changes exactly when a level was opened or saved under a
    // new name (or the level became untitled).
    connect(document_, &LevelDocument::fileNameChanged, documentLink_, [this](const QString& fileName) {
        if (fileName.isEmpty() || !mnuFileRecent_)
            return;
        recentFiles_.add(fileName);
        mnuFileRecent_->refresh();
    });
}

void MainWindow::followDocument(LevelDocument& document)
{
    if (&document == document_)
        return;
    // A gesture under way ends in the level it began in; the level keeps its
    // selection and stamp for its return.
    tools_->levelHidden();
    document_->endNameTyping();
    const Tool tool = tools_->activeTool();
    // The box's own signals would rename the old level or the new one.
    disconnect(levelName_, nullptr, document_, nullptr);
    presenter_.reset();
    document_ = &document;
    tools_ = &toolsOf(document);
    presenter_ = std::make_unique<MapPresenter>(document, *tools_, *mapView_, digits_);
    commands_->setDocument(document);
    editMenu_->followTools();
    {
        const QSignalBlocker quiet(levelName_);
        levelName_->setText(document.levelName());
    }
    connectDocument();
    viewMenu_->statusLine().followDocument(document);
    updateCaption();
    // The map as the tool of the moment shows it, drawn from the new level.
    chooseTool(tool);
}

void MainWindow::announceKeyCursor()
{
    if (mapView_->hasFocus())
        announceMapCell(*mapView_, tools_->keys().cursor());
}

void MainWindow::undo()
{
    // A gesture under way ends first, so that undo takes back all of it.
    tools_->active().cancel();
    document_->undo();
}

void MainWindow::redo()
{
    tools_->active().cancel();
    document_->redo();
}

void MainWindow::showNameBoxMenu(QPoint position)
{
    // exec blocks until the menu closes, and the temporary unique_ptr lives until then, so the
    // menu is destroyed right after.
    createNameBoxMenu()->exec(levelName_->mapToGlobal(position));
}

// Builds the box's standard menu with its Undo and Redo exchanged for the Edit menu's, so both
// work on the document's history. The caller owns the menu. The inserted actions belong to the
// Edit menu and outlive it.
std::unique_ptr<QMenu> MainWindow::createNameBoxMenu() const
{
    std::unique_ptr<QMenu> menu(levelName_->createStandardContextMenu());
    // Qt 6.4 names the box's actions only by their text ("&Undo\tCtrl+Z").
    const auto is = [](const QAction* action, const char* name, const char* caption) {
        return action->objectName() == QLatin1String(name)
               || action->text().section(QLatin1Char('\t'), 0, 0) == QLatin1String(caption);
    };
    // actions() returns a copy of the list, so the menu can change during the loop.
    for (QAction* action : menu->actions()) {
        QAction* replacement = is(action, "edit-undo", "&Undo")   ? mnuEditUndo_
                               : is(action, "edit-redo", "&Redo") ? mnuEditRedo_
                                                                  : nullptr;
        if (replacement) {
            // Inserted in front of the old action before that one is removed, which keeps the
            // place in the menu. The removed action remains a child of the menu and is deleted
            // with it.
            menu->insertAction(action, replacement);
            menu->removeAction(action);
        }
    }
    return menu;
}

void MainWindow::connectCommands()
{
    // New and Open make one level the window's again: an open world closes first.
    connect(mnuFileClear_, &QAction::triggered, this, [this] {
        if (worldMenu_->closeWorld())
            commands_->newCommand();
    });
    connect(mnuFileLoad_, &QAction::triggered, this, [this] {
        if (worldMenu_->closeWorld())
            commands_->openCommand();
    });
    connect(mnuFileSave_, &QAction::triggered, this, [this] { commands_->saveCommand(); });
    connect(mnuFileSaveAs_, &QAction::triggered, this, [this] { commands_->saveAsCommand(); });
    connect(mnuFileClose_, &QAction::triggered, this, [this] { commands_->exitCommand(); });
}

void MainWindow::createRecentFilesMenu()
{
    auto* file = menuBar()->findChild<QMenu*>(QStringLiteral("mnuFile"));
    mnuFileRecent_ = new RecentFilesMenu(recentFiles_, file);
    file->insertMenu(mnuFileSave_, mnuFileRecent_);
    connect(mnuFileRecent_, &RecentFilesMenu::fileChosen, this,
            [this](const QString& path) {
                if (worldMenu_->closeWorld())
                    commands_->openFile(path);
            });
}

void MainWindow::watchOutsideChanges()
{
    outsideChangeUi_ = std::make_unique<OutsideChangeQuestions>(this, [this](const QString& text) { showNotice(text); });
    // Each open level's file is watched, whichever level the window shows.
    levels_.watchFiles(*outsideChangeUi_);
    commands_->setLevelSaver(levels_.saver());
    // A level that leaves the window takes its tools along; it is never the shown one then.
    connect(&levels_, &OpenLevels::documentRemoved, this,
            [this](LevelDocument& document) { toolSets_.erase(&document); });
}

ToolSet& MainWindow::toolsOf(LevelDocument& document)
{
    std::unique_ptr<ToolSet>& tools = toolSets_[&document];
    if (!tools) {
        tools = std::make_unique<ToolSet>(document, *toolView_, *toolView_);
        // Shift+arrows choose Select as its key does.
        tools->keys().setToolChooser([this](Tool tool) { chooseTool(tool); });
    }
    return *tools;
}

void MainWindow::showNotice(const QString& text)
{
    if (viewMenu_)
        viewMenu_->statusLine().showNotice(text);
}

void MainWindow::connectTuner()
{
    keyFilter_ = new WindowKeyFilter(this, {
                                               .shiftHeld = [this](bool held) { tuner().setShiftHeld(held); },
                                               .drawSummary = [this] { drawSummary(); },
                                           });
    qApp->installEventFilter(keyFilter_);
}

TunerController& MainWindow::tuner()
{
    return tools_->tuner();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (hasShown_)
        return;
    hasShown_ = true;
    // What the first frame does not need, as soon as the window has shown:
    // from then on the window holds all it held before, for whoever looks.
    QMetaObject::invokeMethod(
        this,
        [this] {
            tileDataPanel();
            editMenu_->readClipboard();
        },
        Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (worldMenu_->queryClose())
        event->accept();
    else
        event->ignore();
}

TunerState MainWindow::tunerState() const
{
    return tools_->tuner().state();
}

void MainWindow::drawSummary()
{
    presenter_->drawSummary();
}

void MainWindow::drawMap()
{
    mapView_->draw(&MapCanvas::drawMap, document_->map());
}

void MainWindow::putTile(int x, int y, TileType type)
{
    document_->putTile(x, y, type);
}

void MainWindow::updateCaption()
{
    setWindowTitle(captionFor(document_->fileName(), document_->isModified()));
}

Tool MainWindow::currentTool() const
{
    return tools_->activeTool();
}

// createControls stores a button for Brush, Line, Tuner and Summary alone, so do not rely on one
// for Rectangle or Fill.
QAbstractButton* MainWindow::toolButton(Tool tool) const
{
    return toolButtons_[static_cast<std::size_t>(tool)];
}

QAction* MainWindow::toolAction(Tool tool) const
{
    return toolActions_[static_cast<std::size_t>(tool)];
}

// Takes the same path as a click on the menu: trigger checks the action, the group unchecks the
// former one, and triggered calls toolChosen. Setting the tool directly would leave menu and
// buttons behind.
void MainWindow::chooseTool(Tool tool)
{
    toolAction(tool)->trigger();
}

TileType MainWindow::selectedTile() const
{
    return tiles_->selectedTile();
}

void MainWindow::toolChosen(Tool tool)
{
    tools_->choose(tool);
    presenter_->toolChosen();
    if (viewMenu_)
        viewMenu_->statusLine().refresh();
}

void MainWindow::mapMousePressed(Qt::MouseButton qtButton, QPointF position, Qt::KeyboardModifiers modifiers)
{
    // The map takes the keyboard from the name box, so that a tool's key
    // typed next is a command and not part of the level name.
    mapView_->setFocus(Qt::MouseFocusReason);
    // Comes after setFocus: a name box losing the keyboard reports editingFinished, which ends its
    // typing step before the tool can start one of its own.
    tools_->active().press(
        {toMouseButton(qtButton), position.x(), position.y(), modifiers.testFlag(Qt::ControlModifier)});
}

void MainWindow::mapMouseMoved(QPointF position)
{
    if (position.y() >= kMapPixelHeight) {
        setMapPointerShown(false);
        return;
    }
    tools_->active().move({MouseButton::Other, position.x(), position.y(), false});
    setMapPointerShown(true);

    const CellPos cell = cellAt(position.x(), position.y());
    presenter_->pointerAt(cell);
    tools_->tuner().hover(cell.x, cell.y);
}

void MainWindow::mapMouseReleased(Qt::MouseButton qtButton, QPointF position)
{
    tools_->active().release({toMouseButton(qtButton), position.x(), position.y(), false});
}

// createControls sets the map pointer itself, so mapPointerShown_ has to start as true. With the
// early return the cursor is set once per crossing of the edge and not on each move.
void MainWindow::setMapPointerShown(bool shown)
{
    if (shown == mapPointerShown_)
        return;
    mapPointerShown_ = shown;
    if (shown)
        mapView_->setCursor(mapPointer_);
    else
        mapView_->setCursor(Qt::ArrowCursor);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == levelName_ && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        // Enter and Escape end the typing and give the keyboard back to the map.
        const bool leavesBox =
            key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape;
        if (event->type() == QEvent::KeyPress && leavesBox)
            mapView_->setFocus(Qt::OtherFocusReason);
        // The box's own undo is replaced by the document's: its keys belong
        // to the Edit menu, also while there is nothing to undo.
        const bool historyKey = key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)
                                || mnuEditUndo_->shortcuts().contains(pressed)
                                || mnuEditRedo_->shortcuts().contains(pressed);
        if (event->type() == QEvent::KeyPress)
            return historyKey || QMainWindow::eventFilter(watched, event);
        if (historyKey) {
            event->ignore();
            return true;
        }
        // So are the brackets that pick the next and the previous tile.
        for (const QAction* action : tileKeys_) {
            if (action->shortcuts().contains(pressed)) {
                event->accept();
                return true;
            }
        }
        // A tool's letter typed into the box is part of the name.
        for (const QAction* action : toolActions_) {
            if (action->shortcuts().contains(pressed)) {
                event->accept();
                return true;
            }
        }
        // X, Y, Del, Escape and the arrows edit the name; Escape then leaves the box.
        if (editMenu_ && editMenu_->staysText(pressed)) {
            event->accept();
            return true;
        }
        // The name box would take Ctrl+A as select-all; the window's shortcuts win.
        for (const QAction* action : {mnuFileClear_, mnuFileLoad_, mnuFileSave_, mnuFileSaveAs_, mnuFileClose_}) {
            if (action->isEnabled() && action->shortcuts().contains(pressed)) {
                event->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::createLinkJumps()
{
    auto* menu = menuBar()->findChild<QMenu*>(QStringLiteral("mnuTools"));
    linkJumps_ = new LinkJumps(
        *menu, {.document = [this]() -> const LevelDocument& { return *document_; },
                .selected = [this]() -> std::optional<CellPos> {
                    const TunerController& selecting = tuner();
                    if (currentTool() != Tool::Tuner || selecting.state() == TunerState::NoSelection)
                        return std::nullopt;
                    return CellPos{selecting.selX(), selecting.selY()};
                },
                .showCursorAt = [this](CellPos cell) { goToCell(cell); },
                .showNotice = [this](const QString& text) { showNotice(text); }});
}

void MainWindow::createSearchCommands()
{
    auto* edit = menuBar()->findChild<QMenu*>(QStringLiteral("mnuEdit"));
    const auto world = [this]() -> const WorldSession* {
        return worldMenu_->isWorldOpen() ? &worldMenu_->session() : nullptr;
    };
    searchCommands_ = new SearchCommands(
        *this, *edit,
        {.levels =
             [this, world] {
                 std::vector<SearchedLevel> levels;
                 if (const WorldSession* session = world()) {
                     levels = searchedLevels(*session);
                 } else {
                     levels.push_back(SearchedLevel::held(document_->fileName().toStdString(),
                                                          document_->levelName().toStdString(), &document_->map()));
                 }
                 return levels;
             },
         .showMatch =
             [this](const FindMatch& match) {
                 worldMenu_->chooseLevel(match.level);
                 presenter_->markFound(match.cell);
                 if (match.cell)
                     goToCell(*match.cell);
             },
         .hideMatch = [this] { presenter_->markFound(std::nullopt); },
         .giveMapKeys = [this] { mapView_->setFocus(Qt::OtherFocusReason); },
         .worldOpen = [world] { return world() != nullptr; },
         .replaceTargets =
             [this, world](bool everyLevel) {
                 // A gesture under way ends first, in the level it began in.
                 tools_->active().cancel();
                 std::vector<LevelDocument*> documents;
                 const WorldSession* session = world();
                 if (!everyLevel || !session)
                     return std::vector<LevelDocument*>{document_};
                 for (std::size_t index = 0; index < session->levelCount(); ++index) {
                     if (!session->loadError(index))
                         documents.push_back(&session->document(index));
                 }
                 return documents;
             },
         .showNotice = [this](const QString& text) { showNotice(text); }});
}

void MainWindow::createPlayCommands()
{
    // The level's bytes worked out at once: a world's levels are read one at
    // a time, each sleeping again if it slept.
    const auto playLevel = [](LevelDocument& level, const QString& file, std::optional<QString> loadError) {
        const BriefRead read(level);
        return PlayLevel{level.levelName(), levelFileBytes(level.levelName(), read.map()), std::move(loadError), file};
    };
    auto* menu = menuBar()->findChild<QMenu*>(QStringLiteral("mnuTools"));
    playCommands_ = new PlayCommands(
        *menu, *statusBar(), settings_,
        {.parent = this,
         .level = [this, playLevel] { return playLevel(*document_, document_->fileName(), std::nullopt); },
         .world = [this, playLevel]() -> std::optional<PlayWorld> {
             if (!worldMenu_->isWorldOpen())
                 return std::nullopt;
             const WorldSession& session = worldMenu_->session();
             PlayWorld world{session.buildFile().setting(world::Setting::Name).value_or(std::string()),
                             session.buildFile().setting(world::Setting::Author).value_or(std::string()),
                             session.settings().difficulty,
                             {}};
             for (std::size_t index = 0; index < session.levelCount(); ++index)
                 world.levels.push_back(
                     playLevel(session.document(index), session.levelLine(index), session.loadError(index)));
             return world;
         },
         .showNotice = [this](const QString& text) { showNotice(text); }});
}

}  // namespace mapsmith
