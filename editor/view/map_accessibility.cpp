/*
 * Answers assistive technology's questions about the map and the tile palette, which draw their
 * cells and tiles themselves and so have no child widgets to report. Qt calls the installed
 * factory for a widget, and the interface it gets back makes one item per cell or tile when a
 * child is asked for. Items store just an index and a reference to their owner, and read names,
 * focus and selection from the live widget at each call, so nothing has to be kept in step. Areas
 * go through one conversion to screen pixels, which also handles the enlarged view. Cursor moves
 * are announced by the same child index.
 */
#include "map_accessibility.h"

#include "map_view.h"
#include "tile_data_text.h"
#include "tile_palette.h"

#include <QAccessibleWidget>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>

#include <array>

namespace mapsmith {

namespace {

constexpr int kCellCount = kMapColumns * kMapRows;
constexpr int kTileCount = kSheetColumns * kSheetRows;

// One item of a widget's own (a map cell, a palette tile): Qt keeps it by
// its id, the widget's interface hands it out and deletes it.
class ItemAccessible : public QAccessibleInterface {
public:
    ItemAccessible(QAccessibleInterface& owner, int index) : owner_(owner), index_(index) {}

    // An item has no state that could expire by itself: it is valid as long as the widget's
    // interface is. That interface deletes its items in its destructor, so the owner reference
    // does not dangle.
    bool isValid() const override { return owner_.isValid(); }
    // There is no QObject behind an item, so it is reached through its owner's child() and leads
    // back through parent().
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_.window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return &owner_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    QAccessibleInterface& owner_;
    const int index_;
};

// One cell of the map table. The two bases give Qt the general interface and the table cell
// interface on the same object.
class MapCellAccessible : public ItemAccessible, public QAccessibleTableCellInterface {
public:
    using ItemAccessible::ItemAccessible;

    const MapView& view() const { return *static_cast<const MapView*>(owner_.object()); }
    // The index runs along the rows: with 30 columns, index 95 is column 95 % 30 = 5 and row 95 /
    // 30 = 3. MapAccessible and announceMapCell() compute the reverse, 3 * 30 + 5, and must keep
    // the same order.
    CellPos cell() const { return {index_ % kMapColumns, index_ / kMapColumns}; }

    QString text(QAccessible::Text t) const override
    {
        // The view's naming function is tested before it is called, as a view may have none set;
        // the cell then has an empty name. Other kinds of text, such as a description, are empty
        // too.
        return t == QAccessible::Name && view().cellName() ? view().cellName()(cell()) : QString();
    }
    QRect rect() const override
    {
        return screenRect(view(), QRect(kCellPixels * cell().x, kCellPixels * cell().y, kCellPixels, kCellPixels));
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        // The cursor function may be unset, so it is tested before the call. Without keyboard
        // focus on the map no cell reports itself focused, wherever the cursor stands.
        const bool focused = view().hasFocus() && view().keyCursor() && view().keyCursor()() == cell();
        state.focused = focused;
        state.selected = focused;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: with two base classes the table cell part lies at another address than
        // the object, and Qt takes the returned void pointer as exactly the interface it asked
        // for.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return cell().x; }
    int rowIndex() const override { return cell().y; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return &owner_; }
};

// One tile of the palette list. Its index doubles as the TileType value, so the order of the
// children must stay the order of the tile types.
class PaletteTileAccessible : public ItemAccessible {
public:
    using ItemAccessible::ItemAccessible;

    const TilePalette& palette() const { return *static_cast<const TilePalette*>(owner_.object()); }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? tileNameText(static_cast<TileType>(index_)) : QString();
    }
    QRect rect() const override
    {
        // Tiles fill the sheet row by row: index kSheetColumns is the first tile of the second
        // row. The area is a full pitch wide and high, so neighbouring areas meet without a gap.
        const int column = index_ % kSheetColumns;
        const int row = index_ / kSheetColumns;
        return screenRect(palette(), QRect(TilePalette::kBorder + kSheetPitch * column,
                                           TilePalette::kBorder + kSheetPitch * row, kSheetPitch, kSheetPitch));
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        // Selected and focused can be different tiles: the first follows the picked tile, the
        // second the palette's current choice, and that only while the palette has the keyboard.
        state.selected = palette().selectedTile() == index_;
        state.focused = palette().hasFocus() && palette().choice().type() == index_;
        return state;
    }
};

// A widget whose children are items of its own, made when first asked for.
template <typename Item, int kCount>
class ItemsWidgetAccessible : public QAccessibleWidget {
public:
    ItemsWidgetAccessible(QWidget* widget, QAccessible::Role role, const QString& name)
        : QAccessibleWidget(widget, role, name)
    {
    }
    ~ItemsWidgetAccessible() override
    {
        // Registering handed the items to Qt's cache, so they are deleted through their ids and
        // not with delete. An id of 0 marks a child that was not asked for.
        for (const QAccessible::Id id : ids_)
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return kCount; }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= kCount)
            return nullptr;
        QAccessible::Id& id = ids_[static_cast<std::size_t>(index)];
        // The first request registers the item and stores its id; later ones get the same object
        // back, so callers can compare pointers. The method is const in Qt's interface, hence the
        // mutable ids and the const_cast for the owner.
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(
                new Item(*const_cast<ItemsWidgetAccessible*>(this), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // The id is tested first so that a search does not create items: one that was not made yet
        // cannot be the child looked for.
        for (int i = 0; i < kCount; ++i)
            if (ids_[static_cast<std::size_t>(i)] != 0 && this->child(i) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point is in screen pixels, as are the items' areas. The search makes each item up to
        // the one hit, and a miss makes them all.
        for (int i = 0; i < kCount; ++i)
            if (child(i)->rect().contains(x, y))
                return child(i);
        return nullptr;
    }
    // Converted like the items' areas, so that the widget and its children agree when the client
    // area is enlarged.
    QRect rect() const override { return screenRect(*widget(), widget()->rect()); }

private:
    mutable std::array<QAccessible::Id, kCount> ids_{};
};

class MapAccessible : public ItemsWidgetAccessible<MapCellAccessible, kCellCount>, public QAccessibleTableInterface {
public:
    explicit MapAccessible(MapView* view)
        : ItemsWidgetAccessible(view, QAccessible::Table, QStringLiteral("Level map"))
    {
    }

    const MapView& view() const { return *static_cast<const MapView*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The table interface is this class's own addition; other requests go on to
        // QAccessibleWidget, which would not know about the table.
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessibleInterface* focusChild() const override
    {
        // Null when the map lacks the keyboard or has no cursor function. The selection methods
        // below build on this, so they report nothing selected in those cases.
        if (!view().hasFocus() || !view().keyCursor())
            return nullptr;
        const CellPos cell = view().keyCursor()();
        return child(cell.y * kMapColumns + cell.x);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int column) const override { return QString::number(column); }
    QString rowDescription(int row) const override { return QString::number(row); }
    int columnCount() const override { return kMapColumns; }
    int rowCount() const override { return kMapRows; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // Row and column are checked separately because the combined index would hide a bad
        // column: row 0, column 30 gives index 30, which is the first cell of row 1.
        return row >= 0 && row < kMapRows && column >= 0 && column < kMapColumns ? child(row * kMapColumns + column)
                                                                                 : nullptr;
    }
    // The cursor's cell counts as the selection, so there is one selected cell or none. Whole rows
    // and columns are never selected, and requests to select them are refused with false.
    int selectedCellCount() const override { return focusChild() ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        if (QAccessibleInterface* focused = focusChild())
            return {focused};
        return {};
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

using PaletteAccessible = ItemsWidgetAccessible<PaletteTileAccessible, kTileCount>;

// The names must match the meta-object's class names, namespace included. Null tells Qt that this
// factory does not handle the class, so it goes on looking.
QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    if (className == QLatin1String("mapsmith::MapView"))
        return new MapAccessible(static_cast<MapView*>(object));
    if (className == QLatin1String("mapsmith::TilePalette"))
        return new PaletteAccessible(static_cast<QWidget*>(object), QAccessible::List, QStringLiteral("Tile palette"));
    return nullptr;
}

}  // namespace

void installAccessibleFactories()
{
    // Qt keeps one copy of a factory however often it is installed.
    QAccessible::installFactory(&accessibleFor);
}

void announceMapCell(MapView& view, CellPos cell)
{
    // Nothing is built unless an assistive client is active. A cell off the map is dropped here,
    // as its index could name a different cell.
    if (!QAccessible::isActive() || !inMap(cell.x, cell.y))
        return;
    // The event names the view and a child index, which Qt resolves through the view's interface:
    // cell (5, 3) is child 95.
    QAccessibleEvent focus(&view, QAccessible::Focus);
    focus.setChild(cell.y * kMapColumns + cell.x);
    QAccessible::updateAccessibility(&focus);
}

QRect screenRect(const QWidget& widget, const QRect& local)
{
    // The client area's top widget sits in the zoom's proxy when enlarged.
    const QWidget* top = &widget;
    // Climbs to the first widget that is embedded in a graphics scene, or to the window if none
    // is.
    while (top->parentWidget() && !top->graphicsProxyWidget())
        top = top->parentWidget();
    const QGraphicsProxyWidget* proxy = top->graphicsProxyWidget();
    // Without a scene that some view shows, the widget is on screen at its own size and the plain
    // mapping is enough.
    if (!proxy || !proxy->scene() || proxy->scene()->views().isEmpty())
        return QRect(widget.mapToGlobal(local.topLeft()), local.size());
    // The steps are widget to embedded top, proxy to scene, scene to viewport, viewport to screen.
    // The size is taken from the mapped outline, since the zoom scales it too. The scene's first
    // view is the one that counts.
    const QGraphicsView* zoom = proxy->scene()->views().constFirst();
    const QRectF inTop(widget.mapTo(top, local.topLeft()), local.size());
    const QPolygon inView = zoom->mapFromScene(proxy->mapToScene(inTop));
    const QRect bounds = inView.boundingRect();
    return QRect(zoom->viewport()->mapToGlobal(bounds.topLeft()), bounds.size());
}

}  // namespace mapsmith
