#pragma once

#include "digit_font.h"
#include "tile_sheet.h"

#include <QDockWidget>

#include <cstddef>
#include <set>
#include <utility>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTimer;

namespace mapsmith {

class OpenLevels;
class WorldSession;

// The world panel beside the level area: one row per level in world order,
// with its index, a thumbnail drawn as --render draws the level, its file
// name, its level name, "*" for unsaved changes and a mark whose tool tip
// says what a check finds. A click or Enter on a row makes that level the
// edited one. A filter above the list keeps the rows whose file or level
// name holds its text, that hold a tile it names, or, for "warnings", that
// have a finding.
class WorldPanel : public QDockWidget {
    Q_OBJECT

public:
    static constexpr int kThumbnailWidth = 120;
    static constexpr int kThumbnailHeight = 72;
    // Rows whose pictures are drawn before the list is laid out and shown.
    static constexpr std::size_t kRowsBeforeLayout = 16;

    WorldPanel(WorldSession& session, OpenLevels& levels, QWidget* parent);

    QListWidget* list() const { return list_; }
    // What the checks say of the world as a whole; hidden when nothing.
    QLabel* worldFindings() const { return findings_; }
    // The filter above the list, and the count of the rows it keeps ("12 of 300").
    QLineEdit* filter() const { return filter_; }
    QLabel* count() const { return count_; }
    // The row's text, as shown.
    QString rowText(std::size_t index) const;
    // Every row afresh (a world opened, levels added, removed or moved).
    void rebuild();

signals:
    void levelChosen(std::size_t index);
    // A row was dragged from `from` so that it lands at `to`.
    void moveRequested(std::size_t from, std::size_t to);
    // The undo and redo keys pressed while the list has the keyboard: they
    // are the world's there, and the edited level's everywhere else.
    void undoRequested();
    void redoRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateRow(std::size_t index);
    void levelChanged(std::size_t index);
    void followCurrent();
    // The first and last rows in view, wholly or in part.
    std::pair<std::size_t, std::size_t> rowsOnScreen() const;
    void showWorldFindings();
    void drawPending();
    // Hides the rows the filter text does not keep, and counts the rest.
    void applyFilter();

    WorldSession& session_;
    OpenLevels& levels_;
    TileSheet sheet_{tileSheetPicture()};
    QListWidget* list_ = nullptr;
    QLabel* findings_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QLabel* count_ = nullptr;
    // The filter runs once typing pauses, over every level.
    QTimer* refilter_ = nullptr;
    // Thumbnails are drawn again shortly after edits settle, not per cell.
    QTimer* redraw_ = nullptr;
    std::set<std::size_t> pending_;
};

}  // namespace mapsmith
