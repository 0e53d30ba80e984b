#include "world_panel.h"

#include "level_document.h"
#include "level_filter.h"
#include "level_picture.h"
#include "open_levels.h"
#include "world_session.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QKeyEvent>
#include <QScrollBar>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>

namespace mapsmith {

namespace {
constexpr int kRedrawDelayMilliseconds = 150;
const QColor kTroubleColour(190, 40, 30);
}  // namespace

WorldPanel::WorldPanel(WorldSession& session, OpenLevels& levels, QWidget* parent)
    : QDockWidget(QStringLiteral("World"), parent), session_(session), levels_(levels)
{
    setObjectName(QStringLiteral("worldPanel"));
    setFeatures(QDockWidget::DockWidgetMovable);
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    findings_ = new QLabel(content);
    findings_->setObjectName(QStringLiteral("lblWorldFindings"));
    findings_->setWordWrap(true);
    QPalette red = findings_->palette();
    red.setColor(QPalette::WindowText, kTroubleColour);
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
    list_ = new QListWidget(content);
    layout->addWidget(list_);
    list_->setObjectName(QStringLiteral("lstWorldLevels"));
    list_->setIconSize(QSize(kThumbnailWidth, kThumbnailHeight));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setDragDropMode(QAbstractItemView::InternalMove);
    list_->setDefaultDropAction(Qt::MoveAction);
    list_->setMinimumWidth(kThumbnailWidth + 200);
    setWidget(content);
    list_->installEventFilter(this);

    redraw_ = new QTimer(this);
    redraw_->setSingleShot(true);
    redraw_->setInterval(kRedrawDelayMilliseconds);
    connect(redraw_, &QTimer::timeout, this, &WorldPanel::drawPending);
    refilter_ = new QTimer(this);
    refilter_->setSingleShot(true);
    refilter_->setInterval(kRedrawDelayMilliseconds);
    connect(refilter_, &QTimer::timeout, this, &WorldPanel::applyFilter);
    connect(filter_, &QLineEdit::textChanged, refilter_, qOverload<>(&QTimer::start));
    // Enter runs it at once.
    connect(filter_, &QLineEdit::returnPressed, this, &WorldPanel::applyFilter);
    // Pictures are drawn for the rows on screen only: scrolling or a larger
    // panel brings more rows into view.
    const auto drawSoon = [this] { QTimer::singleShot(0, this, &WorldPanel::drawPending); };
    connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, this, drawSoon);
    list_->viewport()->installEventFilter(this);

    const auto choose = [this](QListWidgetItem* item) {
        if (item)
            emit levelChosen(static_cast<std::size_t>(list_->row(item)));
    };
    connect(list_, &QListWidget::itemClicked, this, choose);
    connect(list_, &QListWidget::itemActivated, this, choose);
    connect(&session_, &WorldSession::levelChanged, this, &WorldPanel::levelChanged);
    connect(&session_, &WorldSession::listChanged, this, &WorldPanel::rebuild);
    connect(&session_, &WorldSession::findingsChanged, this, [this] {
        for (std::size_t i = 0; i < session_.levelCount(); ++i)
            updateRow(i);
        showWorldFindings();
    });
    // The list has moved the row already; the world moves the level, and the
    // rows are made again from it.
    connect(list_->model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int start, int, const QModelIndex&, int row) {
                const int to = row > start ? row - 1 : row;
                QTimer::singleShot(0, this, [this, start, to] {
                    if (start != to)
                        emit moveRequested(static_cast<std::size_t>(start), static_cast<std::size_t>(to));
                    else
                        rebuild();
                });
            });
    connect(&levels_, &OpenLevels::currentChanged, this, &WorldPanel::followCurrent);
    rebuild();
}

bool WorldPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_->viewport() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        QTimer::singleShot(0, this, &WorldPanel::drawPending);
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

void WorldPanel::rebuild()
{
    const QSignalBlocker quiet(list_);
    list_->clear();
    pending_.clear();
    for (std::size_t i = 0; i < session_.levelCount(); ++i) {
        list_->addItem(new QListWidgetItem());
        updateRow(i);
        pending_.insert(i);
    }
    applyFilter();
    drawPending();
    followCurrent();
    showWorldFindings();
}

void WorldPanel::applyFilter()
{
    refilter_->stop();
    const std::size_t levels = session_.levelCount();
    const QString typed = filter_->text().trimmed();
    const std::string text = typed.toStdString();
    const bool warningsAsked = typed.compare(QStringLiteral("warnings"), Qt::CaseInsensitive) == 0;
    std::size_t shown = 0;
    // One level at a time, so that a sleeping level is woken only while it is
    // searched; an empty filter keeps every level without reading one.
    for (std::size_t i = 0; i < levels; ++i) {
        bool kept = true;
        if (!typed.isEmpty()) {
            LevelDocument& document = session_.document(i);
            const BriefRead level(document);
            const std::vector<SearchedLevel> searched{SearchedLevel::held(session_.levelLine(i).toStdString(),
                                                                          document.levelName().toStdString(),
                                                                          session_.loadError(i) ? nullptr : &level.map())};
            kept = levelsKept(text, searched, {warningsAsked && !session_.findings(i).isEmpty()}).front();
        }
        list_->setRowHidden(static_cast<int>(i), !kept);
        shown += kept ? 1 : 0;
    }
    count_->setText(shown == levels ? QStringLiteral("%1 levels").arg(levels)
                                    : QStringLiteral("%1 of %2").arg(shown).arg(levels));
    // Rows that came into view need their pictures.
    QTimer::singleShot(0, this, &WorldPanel::drawPending);
}

void WorldPanel::showWorldFindings()
{
    const QStringList found = session_.worldFindings();
    findings_->setText(found.join(u'\n'));
    findings_->setVisible(!found.isEmpty());
}

QString WorldPanel::rowText(std::size_t index) const
{
    const LevelDocument& document = session_.document(index);
    QString text = QStringLiteral("%1  %2").arg(index + 1).arg(session_.levelLine(index));
    if (document.isModified())
        text += u'*';
    if (session_.loadError(index))
        text += QStringLiteral("\n(cannot be loaded)");
    else
        text += u'\n' + document.levelName();
    return text;
}

void WorldPanel::updateRow(std::size_t index)
{
    QListWidgetItem* item = list_->item(static_cast<int>(index));
    if (!item)
        return;
    item->setText(rowText(index));
    const QStringList findings = session_.findings(index);
    const bool trouble = !findings.isEmpty();
    item->setToolTip(trouble ? findings.join(u'\n') : QString());
    item->setData(Qt::UserRole, trouble);
    item->setForeground(trouble ? QBrush(kTroubleColour) : QBrush());
    item->setData(Qt::AccessibleDescriptionRole, trouble ? findings.join(u'\n') : QString());
}

void WorldPanel::levelChanged(std::size_t index)
{
    updateRow(index);
    showWorldFindings();
    pending_.insert(index);
    redraw_->start();
    // The level may now hold what the filter asks for, or no longer.
    if (!filter_->text().trimmed().isEmpty())
        refilter_->start();
}

void WorldPanel::drawPending()
{
    const auto [first, last] = rowsOnScreen();
    for (auto index = pending_.lower_bound(first); index != pending_.end() && *index <= last;) {
        if (QListWidgetItem* item = list_->item(static_cast<int>(*index))) {
            const QImage picture = [&] {
                const BriefRead level(session_.document(*index));
                return levelPicture(level.map(), LevelPictureOptions{}, sheet_, nullptr);
            }();
            QPixmap thumbnail = QPixmap::fromImage(
                picture.scaled(kThumbnailWidth, kThumbnailHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            item->setIcon(QIcon(thumbnail));
            if (session_.loadError(*index))
                item->setIcon(style()->standardIcon(QStyle::SP_MessageBoxCritical));
        }
        index = pending_.erase(index);
    }
}

std::pair<std::size_t, std::size_t> WorldPanel::rowsOnScreen() const
{
    const QRect area = list_->viewport()->rect();
    const QModelIndex top = list_->indexAt(area.topLeft());
    const QModelIndex bottom = list_->indexAt(QPoint(area.left(), area.bottom()));
    // Before the list is laid out, the first rows are the ones that will show.
    if (!top.isValid() || !list_->isVisible())
        return {0, kRowsBeforeLayout - 1};
    const std::size_t first = static_cast<std::size_t>(top.row());
    return {first, bottom.isValid() ? static_cast<std::size_t>(bottom.row()) : session_.levelCount()};
}

void WorldPanel::followCurrent()
{
    const std::optional<std::size_t> index = session_.indexOf(levels_.current());
    const QSignalBlocker quiet(list_);
    list_->setCurrentRow(index ? static_cast<int>(*index) : -1);
}

}  // namespace mapsmith
