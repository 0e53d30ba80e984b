#pragma once

#include <QMainWindow>

namespace mapsmith {

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace mapsmith
