#pragma once
// Pieces the formatting dialogs share: the preview editor with its sample
// text, the OK and Annulla row, and a spin box with its label.

#include <QString>

class QDialog;
class QHBoxLayout;
class QSpinBox;
class SwTextEdit;
class QWidget;

namespace SwDialogParts {

// A read-only editor of its own (atxPreview) whose text is `widthTwips` wide.
SwTextEdit *preview(QWidget *parent, int widthTwips);
// "&OK" (cmdOk, accepts) and "&Annulla" (cmdCancel, rejects), at the right.
QHBoxLayout *okCancel(QDialog *dialog);
QSpinBox *spin(const QString &name, int minimum, int maximum, int step);

} // namespace SwDialogParts
