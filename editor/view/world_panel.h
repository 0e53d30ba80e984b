#pragma once

#include "world_levels_model.h"

#include <QDockWidget>

#include <cstddef>

class QLabel;
class QLineEdit;
class QListView;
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
// have a finding. Rows are made as the list shows them, so a world of any
// size opens at once.
class WorldPanel : public QDockWidget {
    Q_OBJECT

public:
    static constexpr int kThumbnailWidth = WorldLevelsModel::kThumbnailWidth;
    static constexpr int kThumbnailHeight = WorldLevelsModel::kThumbnailHeight;

    WorldPanel(WorldSession& session, OpenLevels& levels, QWidget* parent);

    QListView* list() const { return list_; }
    WorldLevelsModel* model() const { return model_; }
    // What the checks say of the world as a whole; hidden when nothing.
    QLabel* worldFindings() const { return findings_; }
    // The filter above the list, and the count of the rows it keeps ("12 of 300").
    QLineEdit* filter() const { return filter_; }
    QLabel* count() const { return count_; }
    // The row's text, as shown.
    QString rowText(std::size_t index) const;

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
    // The rows were made afresh (a world opened, levels added, removed or moved).
    void rowsReset();
    void levelChanged(std::size_t index);
    void followCurrent();
    void showWorldFindings();
    // Hides the rows the filter text does not keep, and counts the rest.
    void applyFilter();
    bool isOnScreen(int row) const;

    WorldSession& session_;
    OpenLevels& levels_;
    WorldLevelsModel* model_ = nullptr;
    QListView* list_ = nullptr;
    QLabel* findings_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QLabel* count_ = nullptr;
    // The filter runs once typing pauses, over every level.
    QTimer* refilter_ = nullptr;
};

}  // namespace mapsmith
