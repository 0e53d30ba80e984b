#pragma once

#include <QImage>
#include <QWidget>

namespace mapsmith {

// The preview `picToolZoom`: the picked tile enlarged four times. It keeps
// what was last drawn on it; black at start.
class ToolZoom : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSize = 32;
    static constexpr int kScale = 4;

    explicit ToolZoom(QWidget* parent = nullptr);

    // Replaces the picture with an 8 by 8 tile, each pixel a 4 by 4 block.
    void showTile(const QImage& tile);
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

}  // namespace mapsmith
