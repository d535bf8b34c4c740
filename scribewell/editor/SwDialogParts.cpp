/*
 * Builds widgets that the formatting dialogs share; each function makes fresh widgets and hands
 * them to the caller, who places them.
 */
#include "SwDialogParts.h"

#include "SwTextEdit.h"
#include "richtext/XeRichFormat.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>

// The preview takes no focus and no input, so it only shows text; its wrap width is the twips
// converted to pixels and rounded, so lines break as they would at that text width.
SwTextEdit *SwDialogParts::preview(QWidget *parent, int widthTwips)
{
    auto *edit = new SwTextEdit(parent);
    edit->setObjectName(QStringLiteral("atxPreview"));
    edit->setReadOnly(true);
    edit->setTextInteractionFlags(Qt::NoTextInteraction);
    edit->setFrameShape(QFrame::StyledPanel);
    edit->setLineWrapMode(QTextEdit::FixedPixelWidth);
    edit->setLineWrapColumnOrWidth(qRound(XeRichFormat::twipsToPixels(widthTwips)));
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

QHBoxLayout *SwDialogParts::okCancel(QDialog *dialog)
{
    auto *ok = new QPushButton(QStringLiteral("&OK"));
    ok->setObjectName(QStringLiteral("cmdOk"));
    // Enter in the dialog presses OK.
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&Annulla"));
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    // Neither the buttons nor the row have a parent here; they join the dialog only once the
    // caller puts the row into its layout.
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

QSpinBox *SwDialogParts::spin(const QString &name, int minimum, int maximum, int step)
{
    auto *box = new QSpinBox;
    box->setObjectName(name);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    box->setMinimumWidth(80);
    return box;
}
