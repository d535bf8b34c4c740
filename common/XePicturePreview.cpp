/*
 * Base preview pane. createPreview makes a fixed 240 by 180 label and remembers it. showFile asks
 * the subclass's picture() for the image and fits it into that label. Subclasses choose which
 * extensions they accept and how a file becomes a picture.
 */
#include "XePicturePreview.h"


#include <QImageReader>
#include <QLabel>

bool XePicturePreview::SupportFileType(const QString &extension) const
{
    // The match is exact and case-sensitive against the subclass's list.
    return extensions().contains(extension);
}

const QStringList &XePicturePreview::pictureExtensions()
{
    static const QStringList list = {QStringLiteral("bmp"), QStringLiteral("dib"), QStringLiteral("jif"),
                                     QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("Kqp"),
                                     QStringLiteral("pcx"), QStringLiteral("png"), QStringLiteral("rle"),
                                     QStringLiteral("tga"), QStringLiteral("tif"), QStringLiteral("wmf"),
                                     QStringLiteral("wpg"), QStringLiteral("gif")};
    return list;
}

QWidget *XePicturePreview::createPreview(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("picPreview"));
    label->setFixedSize(kPaneWidth, kPaneHeight);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::StyledPanel);
    mLabel = label;
    return label;
}

void XePicturePreview::showFile(const QString &path)
{
    // The label is held by a QPointer, so this does nothing before createPreview or after the
    // label is destroyed.
    if (!mLabel)
        return;
    const QImage image = path.isEmpty() ? QImage() : picture(path);
    if (image.isNull()) {
        mLabel->clear();
        return;
    }
    // Scaling keeps the aspect ratio, so a 400 by 100 picture fills the width and shows at 240 by
    // 60.
    mLabel->setPixmap(QPixmap::fromImage(image.scaled(mLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

QImage XePicturePreview::scaledPicture(const QString &path, const QSize &size)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    // This only ever shrinks. A 4000 by 3000 photo asked for at 240 by 180 is read at 240 by 180.
    // A smaller picture, or one whose header gives no size, is read at full size.
    if (full.isValid() && (full.width() > size.width() || full.height() > size.height()))
        reader.setScaledSize(full.scaled(size, Qt::KeepAspectRatio));
    return reader.read();
}
