/*
 * Fills a form from the given settings and reads the boxes back on request. OK and Cancel only end
 * the dialog with a result; settings() returns what the boxes hold either way, so the caller has
 * to look at the result first.
 */
#include "world_settings_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

namespace mapsmith {

WorldSettingsDialog::WorldSettingsDialog(const WorldSession::Settings& settings, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("World Settings"));
    auto* form = new QFormLayout(this);
    // A name over the limit is cut on the way in, so OK without any edit returns the shortened
    // name.
    name_ = new QLineEdit(settings.name.left(WorldSession::kNameLimit), this);
    name_->setObjectName(QStringLiteral("txtWorldName"));
    name_->setMaxLength(WorldSession::kNameLimit);
    form->addRow(QStringLiteral("&Name (at most %1 characters):").arg(WorldSession::kNameLimit), name_);
    author_ = new QLineEdit(settings.author.left(WorldSession::kAuthorLimit), this);
    author_->setObjectName(QStringLiteral("txtWorldAuthor"));
    author_->setMaxLength(WorldSession::kAuthorLimit);
    form->addRow(QStringLiteral("&Author (at most %1 characters):").arg(WorldSession::kAuthorLimit), author_);
    difficulty_ = new QSpinBox(this);
    difficulty_->setObjectName(QStringLiteral("spnWorldDifficulty"));
    // Set before the value, which the box then clamps: a difficulty of -1 would show as 0.
    difficulty_->setRange(0, WorldSession::kMaxDifficulty);
    difficulty_->setValue(settings.difficulty);
    form->addRow(QStringLiteral("&Difficulty (0 to %1):").arg(WorldSession::kMaxDifficulty), difficulty_);
    output_ = new QLineEdit(settings.output, this);
    output_->setObjectName(QStringLiteral("txtWorldOutput"));
    form->addRow(QStringLiteral("&Output file (beside the build file):"), output_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

WorldSession::Settings WorldSettingsDialog::settings() const
{
    // The values go in by position, so their order must follow that of Settings; name and author
    // swapped would go unnoticed, both being text.
    return {name_->text(), author_->text(), difficulty_->value(), output_->text()};
}

}  // namespace mapsmith
