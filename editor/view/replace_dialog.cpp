/*
 * Collects a search text, a replacement and a scope, and hands them to a callback that does the
 * work. The dialog is built once and can be offered again and again: offer() resets the scope and
 * the reason as needed, and replace() closes it only when the callback gives no reason for
 * refusing.
 */
#include "replace_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mapsmith {

ReplaceDialog::ReplaceDialog(QWidget* parent, Run run) : QDialog(parent), run_(std::move(run))
{
    setObjectName(QStringLiteral("dlgReplace"));
    setWindowTitle(QStringLiteral("Replace"));
    from_ = new QLineEdit(this);
    from_->setObjectName(QStringLiteral("txtReplaceFrom"));
    from_->setPlaceholderText(QStringLiteral("Button timer 0"));
    to_ = new QLineEdit(this);
    to_->setObjectName(QStringLiteral("txtReplaceTo"));
    to_->setPlaceholderText(QStringLiteral("Button timer 9"));
    openLevel_ = new QRadioButton(QStringLiteral("In the &open level"), this);
    openLevel_->setObjectName(QStringLiteral("optReplaceLevel"));
    everyLevel_ = new QRadioButton(QStringLiteral("In &every level of the world"), this);
    everyLevel_->setObjectName(QStringLiteral("optReplaceWorld"));
    reason_ = new QLabel(this);
    reason_->setObjectName(QStringLiteral("lblReplaceReason"));
    reason_->setStyleSheet(QStringLiteral("color: #b00000;"));
    reason_->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Find:"), from_);
    form->addRow(QStringLiteral("Replace &with:"), to_);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* replace = buttons->addButton(QStringLiteral("&Replace"), QDialogButtonBox::AcceptRole);
    replace->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    // Connected to replace() and not to accept(), because the dialog may close only once the
    // callback has agreed.
    connect(buttons, &QDialogButtonBox::accepted, this, &ReplaceDialog::replace);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(openLevel_);
    layout->addWidget(everyLevel_);
    layout->addWidget(reason_);
    layout->addWidget(buttons);
    openLevel_->setChecked(true);
}

void ReplaceDialog::offer(bool worldOpen)
{
    everyLevel_->setEnabled(worldOpen);
    // Disabling a radio button does not uncheck it, so a choice left from an earlier world is
    // moved to the open level here.
    if (!worldOpen)
        openLevel_->setChecked(true);
    reason_->clear();
    // The text of the last replace is still there; selecting it lets typing overwrite it.
    from_->selectAll();
    from_->setFocus();
    // Returns at once, with the dialog modal to its window; the outcome arrives through replace().
    open();
}

QString ReplaceDialog::reason() const
{
    return reason_->text();
}

void ReplaceDialog::replace()
{
    // Every level counts only while its button is enabled as well as checked.
    const std::optional<QString> refused =
        run_({from_->text(), to_->text(), everyLevel_->isEnabled() && everyLevel_->isChecked()});
    if (refused) {
        reason_->setText(*refused);
        return;
    }
    accept();
}

}  // namespace mapsmith
