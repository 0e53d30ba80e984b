#pragma once

#include "world_session.h"

#include <QDialog>

class QLineEdit;
class QSpinBox;

namespace mapsmith {

// World > Settings...: the world's name, author, difficulty and output file,
// each with the limit the world file sets shown beside it.
class WorldSettingsDialog : public QDialog {
    Q_OBJECT

public:
    WorldSettingsDialog(const WorldSession::Settings& settings, QWidget* parent);

    WorldSession::Settings settings() const;
    QLineEdit* nameBox() const { return name_; }
    QLineEdit* authorBox() const { return author_; }
    QSpinBox* difficultyBox() const { return difficulty_; }
    QLineEdit* outputBox() const { return output_; }

private:
    QLineEdit* name_ = nullptr;
    QLineEdit* author_ = nullptr;
    QSpinBox* difficulty_ = nullptr;
    QLineEdit* output_ = nullptr;
};

}  // namespace mapsmith
