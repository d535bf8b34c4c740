/*
 * Holds the state of a dialog that reduces a picture's size and colours. Load reads and decodes
 * the picture, records its colour count and format, and sets a starting size. The size setters and
 * SetPercent keep pixel width, pixel height and percent linked, while ChooseOption picks a colour
 * reduction allowed by the source's colour count. MakeResult builds the reduced image from
 * mPercent and mOption, and ExpectedBytes and SaveAs encode it in memory; SaveAs then writes it
 * atomically through XeSaveFile. Until a Load succeeds, the setters return an error and MakeResult
 * returns a null image.
 */
#include "XeImageReduction.h"

#include "XeFileRead.h"
#include "XeNumber.h"
#include "XeSaveFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <vector>

namespace {

// Rounds half to even. For example 1.5 gives 2 and 2.5 gives 2.
int whole(double value)
{
    return int(XeNumber::roundHalfEven(value));
}

// The distinct colours of a picture, stopping past `limit`.
QList<QRgb> distinctColours(const QImage &image, int limit)
{
    QSet<QRgb> seen;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // Alpha is forced opaque so colours differ only by RGB. An empty result also comes
            // back for a picture with no pixels, and the caller then falls back to medianCut.
            seen.insert(line[x] | 0xFF000000u);
            if (seen.size() > limit)
                return {};
        }
    }
    return QList<QRgb>(seen.cbegin(), seen.cend());
}

// A palette of at most `count` colours by median cut over a sample of the
// picture: the box with the widest channel is split at its median until
// there are enough boxes; each colour is its box's average.
QList<QRgb> medianCut(const QImage &image, int count)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::vector<QRgb> pixels;
    const qint64 total = qint64(rgb.width()) * rgb.height();
    // Pictures under 400,000 pixels are sampled whole. Larger ones are sampled every stride-th
    // pixel, which leaves between 200,000 and 400,000 samples. Each sample index is split into a
    // row (i / width) and a column (i % width).
    const qint64 stride = std::max<qint64>(1, total / 200000);
    for (qint64 i = 0; i < total; i += stride)
        pixels.push_back(reinterpret_cast<const QRgb *>(rgb.constScanLine(int(i / rgb.width())))[i % rgb.width()]);

    struct Box { size_t begin, end; };
    auto channel = [](QRgb c, int k) { return k == 0 ? qRed(c) : k == 1 ? qGreen(c) : qBlue(c); };
    auto widest = [&](const Box &b, int *range) {
        int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
        for (size_t i = b.begin; i < b.end; ++i)
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], channel(pixels[i], k));
                hi[k] = std::max(hi[k], channel(pixels[i], k));
            }
        int best = 0;
        for (int k = 1; k < 3; ++k)
            if (hi[k] - lo[k] > hi[best] - lo[best])
                best = k;
        *range = hi[best] - lo[best];
        return best;
    };
    std::vector<Box> boxes{{0, pixels.size()}};
    while (int(boxes.size()) < count) {
        int chosen = -1, chosenRange = 0, chosenChannel = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            // A box is split only when it has at least two pixels and a channel range above zero;
            // ties keep the earlier box. When no box qualifies, the palette ends up with fewer
            // than `count` colours.
            if (boxes[i].end - boxes[i].begin < 2)
                continue;
            int range = 0;
            const int k = widest(boxes[i], &range);
            if (range > chosenRange) {
                chosen = i;
                chosenRange = range;
                chosenChannel = k;
            }
        }
        if (chosen < 0)
            break;
        Box &b = boxes[chosen];
        const size_t middle = b.begin + (b.end - b.begin) / 2;
        // nth_element leaves the lower half of the chosen channel in place and the upper half
        // after `middle`. `b` is shortened before push_back, because push_back may reallocate the
        // vector and invalidate the reference.
        std::nth_element(pixels.begin() + b.begin, pixels.begin() + middle, pixels.begin() + b.end,
                         [&](QRgb x, QRgb y) { return channel(x, chosenChannel) < channel(y, chosenChannel); });
        const Box upper{middle, b.end};
        b.end = middle;
        boxes.push_back(upper);
    }
    QList<QRgb> palette;
    for (const Box &b : boxes) {
        qint64 sum[3] = {0, 0, 0};
        for (size_t i = b.begin; i < b.end; ++i)
            for (int k = 0; k < 3; ++k)
                sum[k] += channel(pixels[i], k);
        // The max with 1 keeps an empty box (a picture with no pixels) from dividing by zero, and
        // that box yields black.
        const qint64 n = std::max<qint64>(1, qint64(b.end - b.begin));
        palette << qRgb(int(sum[0] / n), int(sum[1] / n), int(sum[2] / n));
    }
    return palette;
}

// At most `count` colours: the picture's own when it has no more, a
// median-cut palette with error diffusion otherwise.
QImage reduced(const QImage &image, int count)
{
    QList<QRgb> palette = distinctColours(image, count);
    if (palette.isEmpty())
        palette = medianCut(image, count);
    // Error diffusion spreads each pixel's difference from its nearest palette colour onto the
    // pixels next to it.
    return image.convertToFormat(QImage::Format_Indexed8, palette, Qt::DiffuseDither);
}

// The colour options keep no transparency: a see-through picture is laid
// on white first, as it shows on a page, rather than turning black.
QImage flattened(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat;
}

// Suffixes that IsReadOnlyFormat matches; WriteFormat maps them to bmp, and SaveEnabled is false
// for a source loaded from one.
const QStringList kReadOnlyFormats = {"dib", "jif", "kqp", "rle", "tga", "wpg"};

} // namespace

QString XeImageReduction::SizeText(const QSize &size)
{
    return QStringLiteral("%1 x %2 pixel").arg(size.width()).arg(size.height());
}

QString XeImageReduction::ColoursText(qint64 colours)
{
    return QString::number(colours) + QStringLiteral(" colori");
}

QString XeImageReduction::KbText(qint64 bytes)
{
    // Rounded to whole kilobytes: 1536 bytes gives "2 Kb" and 2560 gives "2 Kb".
    return QString::number(whole(bytes / 1024.0)) + QStringLiteral(" Kb");
}

qint64 XeImageReduction::ColourCount(const QImage &image)
{
    if (image.depth() == 1)
        return 2;
    if (image.format() == QImage::Format_Indexed8)
        return image.colorCount() <= 2 ? 2 : image.colorCount() <= 16 ? 16 : 256;
    if (image.format() == QImage::Format_Grayscale8 || image.format() == QImage::Format_Grayscale16)
        return 256;
    return kTrueColourCount;
}

bool XeImageReduction::IsReadOnlyFormat(const QString &file)
{
    return kReadOnlyFormats.contains(QFileInfo(file).suffix().toLower());
}

QByteArray XeImageReduction::WriteFormat(const QString &file)
{
    if (IsReadOnlyFormat(file))
        return "bmp";
    QByteArray suffix = QFileInfo(file).suffix().toLower().toLatin1();
    // Aliases are folded into one name each, so "x.JPEG" and "x.jfif" both give "jpg".
    if (suffix == "jpeg" || suffix == "jfif")
        suffix = "jpg";
    if (suffix == "tiff")
        suffix = "tif";
    return suffix;
}

bool XeImageReduction::Load(const QString &file, const QSize &optimal, QString *error)
{
    // The picture a document names: a FIFO or a device there must not hang
    // the dialog, nor a hostile header make it allocate gigabytes.
    QString why;
    // Nothing is stored when reading fails, so an earlier picture stays loaded.
    const QImage image = XeFileRead::readPicture(file, nullptr, &why);
    if (image.isNull()) {
        if (error)
            *error = why;
        return false;
    }
    mFile = file;
    mSource = image;
    mSourceColours = ColourCount(image);
    // This is the size of the file on disk, not of the decoded picture.
    mSourceBytes = QFileInfo(file).size();
    mOnlyBmp = IsReadOnlyFormat(file);
    const QString suffix = QFileInfo(file).suffix().toLower();
    mNoDepth = suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg");

    mPixelWidth = image.width();
    mPixelHeight = image.height();
    mPercent = 100;
    // A suggested dimension is used only when it is positive and smaller than the picture.
    const int width = optimal.width() > 0 && optimal.width() < image.width() ? optimal.width() : image.width();
    const int height = optimal.height() > 0 && optimal.height() < image.height() ? optimal.height() : image.height();
    // The height call runs last and recomputes the percent, so it decides the width. For a 1000 x
    // 800 picture with 500 x 600 suggested, the width call gives 50% and 400, then the height call
    // gives 75% and 750 x 600.
    SetPixelWidth(width);
    SetPixelHeight(height);

    switch (mSourceColours) {
    case 2: mOption = BlackWhite; break;
    case 16: mOption = Colours16; break;
    case 256: mOption = Colours256; break;
    case kTrueColourCount: mOption = TrueColour; break;
    default: mOption = NoChoice; break;
    }
    return true;
}

QString XeImageReduction::SetPixelWidth(int width)
{
    if (mSource.isNull())
        return QStringLiteral("Valore non corretto.");
    if (width <= 0)
        return QStringLiteral("Valore non corretto.");
    if (width > mSource.width())
        return QStringLiteral("Larghezza maggiore di quella originale.");
    // The percent is rounded first and the other side comes from it, not from the exact ratio. For
    // a 1000 x 750 picture, width 333 gives 33% and height 248 (247.5 rounded to even). MakeResult
    // works from the percent, so the result is 330 wide.
    mPercent = std::max(1, whole(double(width) / mSource.width() * 100));
    mPixelWidth = width;
    mPixelHeight = std::max(1, whole(mSource.height() * mPercent / 100.0));
    return {};
}

QString XeImageReduction::SetPixelHeight(int height)
{
    if (mSource.isNull())
        return QStringLiteral("Valore non corretto.");
    if (height <= 0)
        return QStringLiteral("Valore non corretto.");
    if (height > mSource.height())
        return QStringLiteral("Altezza maggiore di quella originale.");
    mPercent = std::max(1, whole(double(height) / mSource.height() * 100));
    mPixelHeight = height;
    mPixelWidth = std::max(1, whole(mSource.width() * mPercent / 100.0));
    return {};
}

QString XeImageReduction::SetPercent(int percent)
{
    if (percent <= 0 || percent > 100)
        return QStringLiteral("Valore non corretto.");
    mPercent = percent;
    linkFromPercent();
    return {};
}

void XeImageReduction::linkFromPercent()
{
    // Each side is rounded from the percent and is never below 1 pixel.
    mPixelWidth = std::max(1, whole(mSource.width() * mPercent / 100.0));
    mPixelHeight = std::max(1, whole(mSource.height() * mPercent / 100.0));
}

QString XeImageReduction::SizeCaption() const
{
    return mPercent == 100 ? QStringLiteral("Dimensioni") : QStringLiteral("Dimensioni consigliate");
}

bool XeImageReduction::OptionEnabled(int option) const
{
    // A two-colour source allows no option; a 16-colour source allows BlackWhite and Colours16; a
    // 256-colour source allows everything except TrueColour. Any other count allows the whole
    // range from BlackWhite to TrueColour.
    switch (mSourceColours) {
    case 2: return false;
    case 16: return option == BlackWhite || option == Colours16;
    case 256: return option != TrueColour;
    default: return option >= BlackWhite && option <= TrueColour;
    }
}

QString XeImageReduction::ChooseOption(int option)
{
    // A disabled option changes nothing and gives no message.
    if (!OptionEnabled(option))
        return {};
    mOption = option;
    // The option is still taken for a JPG source; the text only warns that saving as JPG keeps
    // full colour, and SaveEnabled then stays false.
    if (mNoDepth && option <= Colours256)
        return QStringLiteral("Nel formato JPG l'immagine viene sempre memorizzata a 16 milioni di colori. Se si vuole "
                              "comunque ridurre il numero di colori, sarà necessario salvare il file in un altro formato.");
    return {};
}

bool XeImageReduction::SaveEnabled() const
{
    if (mOnlyBmp)
        return false;
    return !(mNoDepth && mOption >= BlackWhite && mOption <= Colours256);
}

QImage XeImageReduction::MakeResult() const
{
    if (mSource.isNull())
        return {};
    const QSize size(std::max(1, whole(mSource.width() * mPercent / 100.0)),
                     std::max(1, whole(mSource.height() * mPercent / 100.0)));
    // At 100% the source is used as it is. Otherwise it is converted to ARGB32 and scaled smoothly
    // to the exact size. Either way it is laid on white, so every option works on an opaque
    // picture.
    QImage result = flattened(size == mSource.size() ? mSource
                                                     : mSource.convertToFormat(QImage::Format_ARGB32)
                                                           .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    switch (mOption) {
    case BlackWhite:
        // A picture with two colours or fewer is kept as it is rather than dithered again.
        return ColourCount(result) > 2 ? result.convertToFormat(QImage::Format_Mono, Qt::DiffuseDither) : result;
    case Colours16: return reduced(result, 16);
    case Colours256: return reduced(result, 256);
    case Grey256: return result.convertToFormat(QImage::Format_Grayscale8);
    case TrueColour: return result.convertToFormat(QImage::Format_RGB888);
    default: return result;
    }
}

qint64 XeImageReduction::ResultColours(const QImage &result) const
{
    // A 16-colour reduction is reported as 16, even when its palette came out with two or fewer
    // entries, which ColourCount would report as 2.
    if (mOption == Colours16)
        return 16;
    return ColourCount(result);
}

QString XeImageReduction::ResultColoursText(const QImage &result) const
{
    if (mOption == Grey256)
        return QStringLiteral("256 toni di grigio");
    return ColoursText(ResultColours(result));
}

qint64 XeImageReduction::ExpectedBytes(const QImage &result) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoded in the loaded file's format, not the format of a later save target; -1 means that
    // format cannot be written.
    QImageWriter writer(&buffer, WriteFormat(mFile));
    if (!writer.canWrite() || !writer.write(result))
        return -1;
    return bytes.size();
}

bool XeImageReduction::SaveAs(const QString &file, QString *error) const
{
    const QImage result = MakeResult();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, WriteFormat(file));
    // The picture is encoded entirely in memory first, so nothing reaches the target when encoding
    // fails, and the format comes from the target's suffix.
    if (result.isNull() || !writer.write(result)) {
        if (error)
            *error = result.isNull() ? QStringLiteral("immagine vuota") : writer.errorString();
        return false;
    }
    return XeSaveFile::write(file, bytes, error);
}
