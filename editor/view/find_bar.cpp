/*
 * Builds a text box with tile name completion and a counter label, and reports the user's wishes
 * as signals. It does no searching: Enter sends the text out, and the counter shows whatever
 * setCounter was given. Escape is caught in an event filter on the text box, before the box or a
 * window shortcut can use it.
 */
#include "find_bar.h"

#include "tile_type.h"

#include <QCompleter>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace mapsmith {

namespace {

// Every tile's name once ("Exit Up" names two kinds).
QStringList tileNames()
{
    QStringList names;
    for (int type = 0; type < kKnownTileTypes; ++type) {
        const std::string_view name = tileName(static_cast<TileType>(type));
        const QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        // Unnamed types are skipped and a repeated name is kept once, so the completer offers no
        // empty or double entries.
        if (!text.isEmpty() && !names.contains(text))
            names << text;
    }
    return names;
}

}  // namespace

FindBar::FindBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("barFind"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    auto* label = new QLabel(QStringLiteral("Find:"), this);
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("txtFind"));
    text_->setPlaceholderText(QStringLiteral("tile, parameters, file or level name"));
    text_->setClearButtonEnabled(true);
    label->setBuddy(text_);
    auto* completer = new QCompleter(tileNames(), text_);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    // Matches anywhere in the name, so "up" also finds "Exit Up".
    completer->setFilterMode(Qt::MatchContains);
    text_->setCompleter(completer);
    text_->installEventFilter(this);
    counter_ = new QLabel(this);
    counter_->setObjectName(QStringLiteral("lblFindCounter"));
    layout->addWidget(label);
    layout->addWidget(text_, 1);
    layout->addWidget(counter_);
    // Giving the bar the focus puts the keyboard in the text box.
    setFocusProxy(text_);
    // Enter sends the text as it is, even when empty.
    connect(text_, &QLineEdit::returnPressed, this, [this] { emit searchRequested(text()); });
}

QString FindBar::text() const
{
    return text_->text();
}

void FindBar::setCounter(const QString& counter)
{
    counter_->setText(counter);
}

QString FindBar::counter() const
{
    return counter_->text();
}

bool FindBar::eventFilter(QObject* watched, QEvent* event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (watched != text_ || !key || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        return QWidget::eventFilter(watched, event);
    // Escape is the bar's, not the Edit menu's Select None.
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting the override makes Qt deliver Escape as an ordinary key press, which then
        // comes through here again and closes the bar.
        event->accept();
        return true;
    }
    emit closeRequested();
    return true;
}

}  // namespace mapsmith
