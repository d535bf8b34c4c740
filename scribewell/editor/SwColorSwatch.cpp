/*
 * A push button that shows its colour as a stylesheet background; a palette index maps through
 * XeRichFormat's palette, and choosesFromPalette wires the click to frmColor16.
 */
#include "SwColorSwatch.h"

#include "frmColor16.h"
#include "richtext/XeRichFormat.h"

SwColorSwatch::SwColorSwatch(const QString &name, QWidget *parent) : QPushButton(parent)
{
    setObjectName(name);
    setFixedSize(40, 22);
    setColor(mColor);
}

void SwColorSwatch::setIndex(int index, const QColor &fallback)
{
    mIndex = index;
    // An index outside the palette, such as the starting 16, shows the fallback colour.
    setColor(index >= 0 && index < XeRichFormat::PaletteSize ? XeRichFormat::paletteColor(index) : fallback);
}

void SwColorSwatch::setColor(const QColor &color)
{
    mColor = color;
    setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(color.name()));
}

void SwColorSwatch::choosesFromPalette()
{
    connect(this, &QPushButton::clicked, this, [this] {
        // Only an actual choice changes the index and emits colorChosen; without one both stay as
        // they were.
        if (const auto chosen = frmColor16::choose(mIndex, window())) {
            setIndex(*chosen);
            emit colorChosen();
        }
    });
}
