#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace mapsmith {

// The find bar under the map: a text box that completes tile names, and
// how far the walk through the matches has come ("3 of 17"). Enter asks
// for a search, Escape closes the bar; the rest is the window's.
class FindBar : public QWidget {
    Q_OBJECT

public:
    explicit FindBar(QWidget* parent = nullptr);

    QLineEdit* textBox() const { return text_; }
    QString text() const;
    void setCounter(const QString& counter);
    QString counter() const;

signals:
    void searchRequested(const QString& text);
    void closeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* text_ = nullptr;
    QLabel* counter_ = nullptr;
};

}  // namespace mapsmith
