#include "tile_data_panel.h"

#include "fixed_font.h"
#include "level_map.h"
#include "panel_button.h"
#include "panel_tool_tip.h"
#include "pixel_font.h"
#include "pixel_to_cell.h"
#include "tile_data_text.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace mapsmith {

namespace {

const QColor kPanelColor(64, 64, 64);
const QColor kBorderColor(160, 160, 160);
const QColor kTextColor(255, 255, 255);

// The texts use the panel's pixel font, whose 5-pixel advance and 7-pixel
// line pitch keep them inside the small layout: the longest line ("Buttons
// Needed: ") ends before the Reset button, and the third line (a Brick's or
// Crumble Brick's value) ends above the INVISIBLE toggle at y 22. The plus
// and minus signs read better large and bold than as 3-pixel crosses.
constexpr int kSignPixelSize = 11;

// Shape2: a decorative strip hatched with white downward diagonals, no
// border. It takes no mouse input, so a press on it drags the panel.
class HatchStrip : public QWidget {
public:
    explicit HatchStrip(QWidget* parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QBrush(kTextColor, Qt::FDiagPattern));
    }
};

// lblTD_Info: a QLabel for its text, painted in the panel's pixel font.
class InfoLabel : public QLabel {
public:
    InfoLabel(const PixelFont& font, QWidget* parent)
        : QLabel(parent)
        , font_(font)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        font_.drawText(painter, QPoint(0, 0), text(), palette().color(QPalette::WindowText));
    }

private:
    PixelFont font_;
};

}  // namespace

TileDataPanel::TileDataPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picTileData"));
    setFixedSize(kWidth, kHeight);
    setCursor(Qt::ArrowCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);

    const PixelFont textFont;
    const QFont signFont = fixedFont(kSignPixelSize, true);

    // Created first so that every control lies above it. Its text is not
    // interactive, so presses on it drag the panel like the background.
    info_ = new InfoLabel(textFont, this);
    info_->setObjectName(QStringLiteral("lblTD_Info"));
    info_->setGeometry(2, 2, 93, 57);
    info_->setTextFormat(Qt::PlainText);
    info_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    info_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette labelPalette = info_->palette();
    labelPalette.setColor(QPalette::WindowText, kTextColor);
    info_->setPalette(labelPalette);

    auto* shape = new HatchStrip(this);
    shape->setObjectName(QStringLiteral("Shape2"));
    shape->setGeometry(60, 60, 41, 9);

    invisible_ = addButton("chkTD_IV", QStringLiteral("INVISIBLE"), {0, 22, 65, 11});
    invisible_->setCheckable(true);
    minus_ = addButton("cmdTD_Minus", QStringLiteral("-"), {0, 35, 17, 17});
    plus_ = addButton("cmdTD_Plus", QStringLiteral("+"), {16, 35, 17, 17});
    minus2_ = addButton("cmdTD_Minus2", QStringLiteral("-"), {0, 51, 17, 17});
    plus2_ = addButton("cmdTD_Plus2", QStringLiteral("+"), {16, 51, 17, 17});
    on_ = addButton("optButton_ON", QStringLiteral("on"), {40, 38, 25, 12});
    off_ = addButton("optButton_OFF", QStringLiteral("off"), {40, 54, 25, 12});
    reset_ = addButton("cmdTD_Reset", QStringLiteral("Reset"), {66, 16, 33, 13});
    set_ = addButton("cmdTD_Set", QStringLiteral("Set"), {66, 32, 33, 13});
    copy_ = addButton("cmdTD_Copy", QStringLiteral("Copy"), {66, 48, 33, 13});

    for (PanelButton* sign : {minus_, plus_, minus2_, plus2_})
        sign->setFont(signFont);
    for (PanelButton* worded : {invisible_, on_, off_, reset_, set_, copy_})
        worded->setCaptionFont(textFont);

    // The two options form a group of their own; neither is chosen at start.
    on_->setCheckable(true);
    off_->setCheckable(true);
    auto* onOff = new QButtonGroup(this);
    onOff->setExclusive(true);
    onOff->addButton(on_);
    onOff->addButton(off_);

    defaultButtonColor_ = copy_->backColor();

    // QAbstractButton::clicked comes from the user only, never from
    // setChecked(), which is what keeps showCell() silent.
    const std::pair<PanelButton*, PanelControl> controls[] = {
        {plus_, PanelControl::Plus},   {minus_, PanelControl::Minus}, {plus2_, PanelControl::Plus2},
        {minus2_, PanelControl::Minus2}, {on_, PanelControl::On},   {off_, PanelControl::Off},
        {invisible_, PanelControl::Invisible}, {reset_, PanelControl::Reset}, {set_, PanelControl::Set},
        {copy_, PanelControl::Copy},
    };
    for (const auto& [control, id] : controls) {
        connect(control, &QAbstractButton::clicked, this,
                [this, id = id](bool checked) { emit controlClicked(id, checked); });
    }

    setParameterControls({});
    setToolTips(Tile::Nothing);
}

void TileDataPanel::setToolTips(TileType type)
{
    const std::pair<PanelButton*, PanelControl> controls[] = {
        {plus_, PanelControl::Plus},   {minus_, PanelControl::Minus}, {plus2_, PanelControl::Plus2},
        {minus2_, PanelControl::Minus2}, {on_, PanelControl::On},   {off_, PanelControl::Off},
        {invisible_, PanelControl::Invisible}, {reset_, PanelControl::Reset}, {set_, PanelControl::Set},
        {copy_, PanelControl::Copy},
    };
    for (const auto& [control, id] : controls) {
        control->setToolTip(panelControlToolTip(type, id));
        control->setAccessibleName(panelControlAccessibleName(type, id));
    }
}

PanelButton* TileDataPanel::addButton(const char* name, const QString& caption, const QRect& geometry)
{
    auto* button = new PanelButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}

void TileDataPanel::setInfoText(const QString& text)
{
    infoText_ = text;
    // The label breaks lines at "\n"; a lone "\r" would show as a glyph on
    // some platforms.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    info_->setText(shown);
}

QString TileDataPanel::infoText() const { return infoText_; }

void TileDataPanel::showPanel(bool visible)
{
    // A panel dragged wholly off the map could never be reached again.
    if (visible && !geometry().intersects(QRect(0, 0, kMapPixelWidth, kMapPixelHeight)))
        move(kHome);
    setVisible(visible);
}

void TileDataPanel::showTileName(TileType type)
{
    setInfoText(tileNameText(type));
}

void TileDataPanel::setParameterControls(const ParameterControls& which)
{
    minus_->setVisible(which.firstPair);
    plus_->setVisible(which.firstPair);
    minus2_->setVisible(which.secondPair);
    plus2_->setVisible(which.secondPair);
    on_->setVisible(which.onOff);
    off_->setVisible(which.onOff);
    invisible_->setVisible(which.invisible);
}

ParameterControls TileDataPanel::parameterControls() const
{
    // isVisibleTo: the answer must not depend on the panel itself being shown.
    return {.firstPair = plus_->isVisibleTo(this),
            .secondPair = plus2_->isVisibleTo(this),
            .onOff = on_->isVisibleTo(this),
            .invisible = invisible_->isVisibleTo(this)};
}

void TileDataPanel::showCell(const Cell& cell)
{
    setInfoText(tileDataText(cell));
    setToolTips(cell.type);
    if (cell.type == Tile::Brick) {
        // Values other than 0 and 1 can come from a foreign file: the check
        // shows any non-zero Invisible, and any non-zero Off reads as "off".
        invisible_->setChecked(cell.invisible() != 0);
        (cell.off() == 0 ? on_ : off_)->setChecked(true);
    } else if (cell.type == Tile::Button) {
        (cell.on() != 0 ? on_ : off_)->setChecked(true);
    }
}

void TileDataPanel::setSetButtonActive(bool active)
{
    set_->setBackColor(active ? activeButtonColor() : defaultButtonColor_);
}

void TileDataPanel::setCopyButtonActive(bool active)
{
    copy_->setBackColor(active ? activeButtonColor() : defaultButtonColor_);
}

void TileDataPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kPanelColor);
    painter.setPen(kBorderColor);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

QPoint TileDataPanel::outlineTopLeft(const QPointF& mouse) const
{
    const QPoint at(roundHalfEven(mouse.x()), roundHalfEven(mouse.y()));
    return pos() + at - dragStart_;
}

void TileDataPanel::mousePressEvent(QMouseEvent* event)
{
    // Only the background and the text reach here; the controls take their
    // own presses.
    dragStart_ = QPoint(roundHalfEven(event->position().x()), roundHalfEven(event->position().y()));
    dragging_ = true;
    emit dragStarted(pos());
    event->accept();
}

void TileDataPanel::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    emit dragMoved(outlineTopLeft(event->position()));
    event->accept();
}

void TileDataPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    // The position is not limited: the panel may end up partly or wholly
    // outside the map, as the designer dropped it.
    const QPoint target = outlineTopLeft(event->position());
    dragging_ = false;
    move(target);
    emit dragFinished();
    event->accept();
}

QList<QWidget*> TileDataPanel::focusChain() const
{
    return {invisible_, minus_, plus_, minus2_, plus2_, on_, off_, reset_, set_, copy_};
}

void TileDataPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        emit leaveRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace mapsmith
