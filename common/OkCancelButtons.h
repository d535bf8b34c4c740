#pragma once
// "&OK" and "&Annulla" of the suite's dialogs (cmdOk, cmdCancel): OK closes the dialog confirmed
// only when `confirm` agrees; Annulla closes it unconfirmed.

#include <functional>

class QDialog;
class QDialogButtonBox;

QDialogButtonBox *OkCancelButtons(QDialog *dialog, std::function<bool()> confirm);
