#pragma once
// A colour swatch of the shadow and underline dialogs: a button showing
// its colour. A palette swatch holds an index of the 16-colour palette
// (16: none chosen yet) and opens frmColor16 when clicked; a free swatch
// holds any colour and only reports the click.

#include <QColor>
#include <QPushButton>

class SwColorSwatch : public QPushButton
{
    Q_OBJECT
public:
    explicit SwColorSwatch(const QString &name, QWidget *parent = nullptr);

    // Palette swatch: the index, shown in its palette colour (none: `fallback`).
    void setIndex(int index, const QColor &fallback = Qt::black);
    int index() const { return mIndex; }
    void setColor(const QColor &color);
    QColor color() const { return mColor; }
    // Clicking opens the palette dialog and takes its choice.
    void choosesFromPalette();

signals:
    // The user chose a new colour (palette swatches: through the dialog).
    void colorChosen();

private:
    int mIndex = 16;
    QColor mColor = Qt::black;
};
