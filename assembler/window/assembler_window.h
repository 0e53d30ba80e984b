#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace stitchkit {

class ProgressStrip;

// frmMain: the label, the progress bar and the log, in a small fixed window.
class AssemblerWindow : public QWidget {
    Q_OBJECT

public:
    explicit AssemblerWindow(QWidget* parent = nullptr);

    // AppendLog for several lines at once; the log only grows.
    void appendLogLines(const QStringList& lines);
    QString logText() const;

    int barWidth() const;
    void setBarWidth(int width);

    // While the run goes the window cannot be closed: the run holds the
    // thread until it is over.
    void setRunning(bool running) { running_ = running; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* lblInfo_;
    ProgressStrip* progress_;
    QPlainTextEdit* txtResult_;
    bool running_ = false;
};

}  // namespace stitchkit
