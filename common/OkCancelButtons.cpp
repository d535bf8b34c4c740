/*
 * Builds the OK and Annulla buttons as a child of the dialog, with OK as the default button.
 * Pressing OK calls confirm and accepts the dialog only when it returns true; Annulla rejects the
 * dialog at once.
 */
#include "OkCancelButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox *OkCancelButtons(QDialog *dialog, std::function<bool()> confirm)
{
    auto *buttons = new QDialogButtonBox(dialog);
    QPushButton *ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("&Annulla"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("cmdCancel"));
    // The dialog is the context object, so this connection, and the moved-in confirm with it, goes
    // away when the dialog is destroyed.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, [dialog, confirm = std::move(confirm)] {
        if (confirm())
            dialog->accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}
