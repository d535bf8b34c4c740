/*
 * Edits four twips values through pixel spin boxes. Show() copies the public fields into the boxes
 * with load(), runs the dialog modally and, only on OK, converts the boxes back with store().
 * Callers set the fields, including the minimums and the picture size, before calling Show().
 */
#include "XeSizeDialog.h"

#include "OkCancelButtons.h"
#include "XeTwips.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
constexpr int kMaxPixels = 32000;

QSpinBox *pixelBox(QWidget *parent, const char *name)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    // Left and top may be negative. Width and height get a minimum of their own in load().
    box->setRange(-kMaxPixels, kMaxPixels);
    box->setSuffix(QStringLiteral(" pixel"));
    return box;
}
} // namespace

XeSizeDialog::XeSizeDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("XeSizeDialog"));
    setWindowTitle(QStringLiteral("Dimensioni"));
    setModal(true);
    auto *form = new QFormLayout;
    mLeft = pixelBox(this, "txtLeft");
    mTop = pixelBox(this, "txtTop");
    mWidth = pixelBox(this, "txtWidth");
    mHeight = pixelBox(this, "txtHeight");
    form->addRow(QStringLiteral("&Sinistra:"), mLeft);
    form->addRow(QStringLiteral("&Alto:"), mTop);
    form->addRow(QStringLiteral("&Larghezza:"), mWidth);
    form->addRow(QStringLiteral("Al&tezza:"), mHeight);
    mOriginal = new QPushButton(QStringLiteral("&Dimensioni originali"), this);
    mOriginal->setObjectName(QStringLiteral("cmdOriginal"));
    connect(mOriginal, &QPushButton::clicked, this, [this] {
        mWidth->setValue(XeTwips::ToPixels(ImageWidth));
        // A fixed height stays as loaded; only the width takes the picture's size.
        if (!HeightFixed)
            mHeight->setValue(XeTwips::ToPixels(ImageHeight));
    });
    // The check handed to OkCancelButtons always returns true, so OK is never held back.
    QDialogButtonBox *buttons = OkCancelButtons(this, [] { return true; });
    auto *column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(mOriginal);
    column->addWidget(buttons);
}

void XeSizeDialog::load()
{
    // Minimums are set before the values, so a stored size under the minimum shows as the minimum,
    // and never below 1 pixel.
    mWidth->setMinimum(qMax(1, XeTwips::ToPixels(MinWidth)));
    mHeight->setMinimum(qMax(1, XeTwips::ToPixels(MinHeight)));
    mLeft->setValue(XeTwips::ToPixels(Left));
    mTop->setValue(XeTwips::ToPixels(Top));
    mWidth->setValue(XeTwips::ToPixels(Width));
    mHeight->setValue(XeTwips::ToPixels(Height));
    mHeight->setEnabled(!HeightFixed);
    // The original-size button needs both picture dimensions above zero.
    mOriginal->setEnabled(ImageWidth > 0 && ImageHeight > 0);
}

void XeSizeDialog::store()
{
    Left = XeTwips::FromPixels(mLeft->value());
    Top = XeTwips::FromPixels(mTop->value());
    // Clamped keeps the stored width and height at or above the twips minimums, whatever the pixel
    // round trip gives. A fixed height keeps its loaded value.
    Width = Clamped(XeTwips::FromPixels(mWidth->value()), MinWidth);
    if (!HeightFixed)
        Height = Clamped(XeTwips::FromPixels(mHeight->value()), MinHeight);
}

bool XeSizeDialog::Show()
{
    load();
    // mOk remembers the answer for Ok() after Show() returns.
    mOk = exec() == QDialog::Accepted;
    if (mOk)
        store();
    return mOk;
}
