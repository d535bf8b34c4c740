/*
 * Builds a dialog's OK/Annulla button box, wiring Annulla straight to reject and OK through a
 * confirm callback.
 */
#include "OkCancelButtons.h"

#include <QDialog>
#include <QDialogButtonBox>

QDialogButtonBox *OkCancelButtons(QDialog *dialog, std::function<bool()> confirm)
{
    auto *buttons = new QDialogButtonBox(dialog);
    buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Annulla"), QDialogButtonBox::RejectRole);
    // When confirm refuses, the dialog stays open; the callback is moved into the lambda, which
    // then owns it.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, [dialog, confirm = std::move(confirm)] {
        if (confirm())
            dialog->accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}
