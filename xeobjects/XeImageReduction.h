#pragma once
// What the image optimisation dialog does, without the dialog: a picture's
// size, colours and file size; the one percentage both sides are scaled by,
// kept in step with the pixel fields; the colour choices a picture allows;
// the reduced result and the size its file would have; and writing it over
// the picture or under another name and format.

#include <QImage>
#include <QSize>
#include <QString>

class XeImageReduction
{
public:
    enum Colours { NoChoice = -1, BlackWhite = 0, Colours16 = 1, Colours256 = 2, Grey256 = 3, TrueColour = 4 };
    static constexpr int kOptionCount = 5;
    static constexpr qint64 kTrueColourCount = 16777216;

    // Loads the picture and sets every field from it: the pixel fields start
    // at the optimal size when it is above 0 and below the picture's size.
    // False with `error` set when the file is no picture.
    bool Load(const QString &file, const QSize &optimal, QString *error);

    QString FileName() const { return mFile; }
    QSize SourceSize() const { return mSource.size(); }
    qint64 SourceColours() const { return mSourceColours; }
    qint64 SourceBytes() const { return mSourceBytes; }
    // Formats that can only be written as BMP: saved under another name only.
    bool OnlyBmp() const { return mOnlyBmp; }
    // JPEG pictures always keep 16 million colours.
    bool NoDepth() const { return mNoDepth; }

    // The fields; a refused value returns its message (and changes nothing).
    int PixelWidth() const { return mPixelWidth; }
    int PixelHeight() const { return mPixelHeight; }
    int Percent() const { return mPercent; }
    QString SetPixelWidth(int width);
    QString SetPixelHeight(int height);
    QString SetPercent(int percent);
    // "Dimensioni" at 100 %, otherwise "Dimensioni consigliate".
    QString SizeCaption() const;

    int Option() const { return mOption; }
    bool OptionEnabled(int option) const;
    // A choice the format cannot keep returns its warning.
    QString ChooseOption(int option);
    // "&Salva" is usable: not an only-BMP picture, and no JPEG reduced below
    // 16 million colours.
    bool SaveEnabled() const;

    // The reduced picture for the current fields and choice.
    QImage MakeResult() const;
    // How many colours the result has, and the label the dialog shows.
    qint64 ResultColours(const QImage &result) const;
    QString ResultColoursText(const QImage &result) const;
    // The bytes the result would take in the file's format; -1 when that
    // format cannot be written.
    qint64 ExpectedBytes(const QImage &result) const;

    // Writes the result over the picture, or to `file` in the format of its
    // extension; the old file stays as it was on failure. `error` says why.
    bool Save(QString *error) const { return SaveAs(mFile, error); }
    bool SaveAs(const QString &file, QString *error) const;

    // "<w> x <h> pixel", "<n> colori", "<k> Kb".
    static QString SizeText(const QSize &size);
    static QString ColoursText(qint64 colours);
    static QString KbText(qint64 bytes);
    // The picture's colours as the dialog counts them: 2, 16, 256 or 16 million.
    static qint64 ColourCount(const QImage &image);
    // The format a file is written in: its extension, without case; BMP for
    // the formats that are read only.
    static QByteArray WriteFormat(const QString &file);
    static bool IsReadOnlyFormat(const QString &file);

private:
    void linkFromPercent();

    QString mFile;
    QImage mSource;
    qint64 mSourceColours = 0;
    qint64 mSourceBytes = 0;
    bool mOnlyBmp = false;
    bool mNoDepth = false;
    int mPixelWidth = 0;
    int mPixelHeight = 0;
    int mPercent = 100;
    int mOption = NoChoice;
};
