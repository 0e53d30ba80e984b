#pragma once

#include <QWidget>

namespace stitchkit {

// The progress bar: the frame `Shape1` and, inside it from its left edge,
// the filled rectangle `shpProgress` whose width shows the progress.
class ProgressStrip : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFrameWidth = 297;
    static constexpr int kFrameHeight = 17;

    explicit ProgressStrip(QWidget* parent = nullptr);

    int barWidth() const { return barWidth_; }
    // Repaints only the columns between the old and the new width.
    void setBarWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int barWidth_ = 1;
};

}  // namespace stitchkit
