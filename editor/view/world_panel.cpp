/*
 * Puts a findings label, a filter box and a list of levels into one dock widget and keeps all
 * three in step with the session. A model reset runs the filter, the selection and the findings
 * again; a changed level refreshes the findings and, with a filter set, restarts the timer.
 * Clicks, drags and undo keys leave as signals, since no level is changed here. Filtering hides
 * rows in the view and leaves the model whole, so a row number is also the level's index in the
 * world.
 */
#include "world_panel.h"

#include "level_document.h"
#include "level_filter.h"
#include "open_levels.h"
#include "searched_levels.h"
#include "world_session.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTimer>
#include <QVBoxLayout>

namespace mapsmith {

namespace {
constexpr int kRefilterDelayMilliseconds = 150;
}  // namespace

WorldPanel::WorldPanel(WorldSession& session, OpenLevels& levels, QWidget* parent)
    : QDockWidget(QStringLiteral("World"), parent), session_(session), levels_(levels)
{
    setObjectName(QStringLiteral("worldPanel"));
    // Movable alone leaves out closing and floating, so the dock can change sides but has no close
    // button and cannot be torn off.
    setFeatures(QDockWidget::DockWidgetMovable);
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    findings_ = new QLabel(content);
    findings_->setObjectName(QStringLiteral("lblWorldFindings"));
    findings_->setWordWrap(true);
    QPalette red = findings_->palette();
    red.setColor(QPalette::WindowText, WorldLevelsModel::troubleColour());
    findings_->setPalette(red);
    findings_->hide();
    layout->addWidget(findings_);
    auto* filterRow = new QHBoxLayout();
    filter_ = new QLineEdit(content);
    filter_->setObjectName(QStringLiteral("txtWorldFilter"));
    filter_->setPlaceholderText(QStringLiteral("Filter: name, tile or \"warnings\""));
    filter_->setClearButtonEnabled(true);
    filter_->setAccessibleName(QStringLiteral("Filter levels"));
    count_ = new QLabel(content);
    count_->setObjectName(QStringLiteral("lblWorldCount"));
    filterRow->addWidget(filter_);
    filterRow->addWidget(count_);
    layout->addLayout(filterRow);
    model_ = new WorldLevelsModel(session_, this);
    list_ = new QListView(content);
    layout->addWidget(list_);
    list_->setObjectName(QStringLiteral("lstWorldLevels"));
    // Every row is as tall and wide as the first: laying out the list asks
    // nothing of the other levels.
    list_->setUniformItemSizes(true);
    list_->setIconSize(QSize(kThumbnailWidth, kThumbnailHeight));
    list_->setModel(model_);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setDragDropMode(QAbstractItemView::InternalMove);
    list_->setDefaultDropAction(Qt::MoveAction);
    list_->setMinimumWidth(kThumbnailWidth + 200);
    setWidget(content);
    list_->installEventFilter(this);
    model_->setOnScreen([this](int row) { return isOnScreen(row); });

    refilter_ = new QTimer(this);
    refilter_->setSingleShot(true);
    refilter_->setInterval(kRefilterDelayMilliseconds);
    connect(refilter_, &QTimer::timeout, this, &WorldPanel::applyFilter);
    // Each change of the text starts the wait again: letters typed at 0, 100 and 200 ms lead to
    // one pass, at about 350 ms.
    connect(filter_, &QLineEdit::textChanged, refilter_, qOverload<>(&QTimer::start));
    // Enter runs it at once.
    connect(filter_, &QLineEdit::returnPressed, this, &WorldPanel::applyFilter);

    const auto choose = [this](const QModelIndex& index) {
        // An invalid index has row -1, which the cast would turn into a huge level number.
        if (index.isValid())
            emit levelChosen(static_cast<std::size_t>(index.row()));
    };
    // Where the platform activates items on a single click, one click sends both signals, so a
    // receiver must bear the same index twice.
    connect(list_, &QListView::clicked, this, choose);
    connect(list_, &QListView::activated, this, choose);
    // Connected after setModel, so the list has done its own reset, which forgets hidden rows,
    // before rowsReset hides them again.
    connect(model_, &QAbstractItemModel::modelReset, this, &WorldPanel::rowsReset);
    connect(&session_, &WorldSession::levelChanged, this, &WorldPanel::levelChanged);
    connect(&session_, &WorldSession::findingsChanged, this, &WorldPanel::showWorldFindings);
    // Asked once the drop is over; the world moves the level, and the rows
    // are made again from it.
    connect(model_, &WorldLevelsModel::moveRequested, this, [this](std::size_t from, std::size_t to) {
        // The indexes are captured by value because the slot has returned by then; with the panel
        // as context, the call is dropped if the panel is destroyed first.
        QTimer::singleShot(0, this, [this, from, to] { emit moveRequested(from, to); });
    });
    connect(&levels_, &OpenLevels::currentChanged, this, &WorldPanel::followCurrent);
    rowsReset();
}

// An undo or redo key comes by twice: as ShortcutOverride, where accepting it makes Qt deliver a
// plain key press instead of firing a shortcut, and then as that KeyPress. The signal goes out on
// the second alone, so one press does not undo two steps.
bool WorldPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_ && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        const bool undo = key->matches(QKeySequence::Undo);
        const bool redo = key->matches(QKeySequence::Redo) || pressed == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) ||
                          pressed == QKeySequence(Qt::CTRL | Qt::Key_Y);
        if (undo || redo) {
            // Taken before the window's Edit menu sees the key.
            event->accept();
            if (event->type() == QEvent::KeyPress) {
                if (undo)
                    emit undoRequested();
                else
                    emit redoRequested();
            }
            return true;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

QString WorldPanel::rowText(std::size_t index) const
{
    return model_->rowText(index);
}

void WorldPanel::rowsReset()
{
    applyFilter();
    followCurrent();
    showWorldFindings();
}

void WorldPanel::applyFilter()
{
    // Enter or a model reset can come while the timer is running; stopping it saves a second,
    // identical pass.
    refilter_->stop();
    const int levels = model_->rowCount();
    const QString typed = filter_->text().trimmed();
    // An empty filter keeps every level without reading one; a search reads
    // one level at a time, and only when the text names cells.
    std::vector<bool> keptRows(static_cast<std::size_t>(levels), true);
    if (!typed.isEmpty()) {
        keptRows = levelsKept(typed.toStdString(), searchedLevels(session_),
                              [this](std::size_t level) { return !session_.findings(level).isEmpty(); });
    }
    int shown = 0;
    for (int row = 0; row < levels; ++row) {
        // Rows past the end of a shorter answer count as not kept.
        const bool kept = row < static_cast<int>(keptRows.size()) && keptRows[static_cast<std::size_t>(row)];
        // Hidden equal to kept means the row is in the wrong state, such as hidden though kept;
        // rows already right are left alone.
        if (list_->isRowHidden(row) == kept)
            list_->setRowHidden(row, !kept);
        shown += kept ? 1 : 0;
    }
    // With 12 of 300 rows kept this reads "12 of 300"; a filter that keeps all of them reads "300
    // levels", as no filter does.
    count_->setText(shown == levels ? QStringLiteral("%1 levels").arg(levels)
                                    : QStringLiteral("%1 of %2").arg(shown).arg(levels));
}

void WorldPanel::showWorldFindings()
{
    const QStringList found = session_.worldFindings();
    findings_->setText(found.join(u'\n'));
    findings_->setVisible(!found.isEmpty());
}

// The index goes unused: the findings concern the whole world, and the filter runs over all rows,
// by the timer, so a burst of changes ends in one pass.
void WorldPanel::levelChanged(std::size_t)
{
    showWorldFindings();
    // The level may now hold what the filter asks for, or no longer.
    if (!filter_->text().trimmed().isEmpty())
        refilter_->start();
}

bool WorldPanel::isOnScreen(int row) const
{
    // A row partly in view counts. One hidden by the filter has an empty rectangle, which
    // intersects nothing.
    return list_->isVisible() && list_->visualRect(model_->index(row)).intersects(list_->viewport()->rect());
}

void WorldPanel::followCurrent()
{
    const std::optional<std::size_t> index = session_.indexOf(levels_.current());
    // A level outside the world clears the selection. Setting the index sends neither clicked nor
    // activated, so levelChosen is not emitted in return.
    list_->setCurrentIndex(index ? model_->index(static_cast<int>(*index)) : QModelIndex());
}

}  // namespace mapsmith
