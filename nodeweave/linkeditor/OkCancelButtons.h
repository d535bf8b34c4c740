#pragma once
// "&OK" and "&Annulla" of the link dialogs: OK closes the dialog confirmed
// only when `confirm` agrees; Annulla closes it unconfirmed.

#include <functional>

class QDialog;
class QDialogButtonBox;

QDialogButtonBox *OkCancelButtons(QDialog *dialog, std::function<bool()> confirm);
