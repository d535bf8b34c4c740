/*
 * Previews text files in a read-only browser: atx and rtf files load as rich text, and every other
 * supported file shows as plain text in a fixed font and colour. The pane is built hidden and
 * appears only once showFile gets a path.
 */
#include "classFileDialogPreviewAtx.h"

#include "XePicturePreview.h"
#include "XeUtility.h"
#include "richtext/XeRichTextFile.h"

#include <QTextBrowser>

bool classFileDialogPreviewAtx::SupportFileType(const QString &extension) const
{
    static const QStringList extensions = {QStringLiteral("atx"), QStringLiteral("rtf"), QStringLiteral("txt"),
                                           QStringLiteral("nav")};
    // The extension must already be lower case and without its dot.
    return extensions.contains(extension);
}

QWidget *classFileDialogPreviewAtx::createPreview(QWidget *parent)
{
    auto *text = new QTextBrowser(parent);
    text->setObjectName(QStringLiteral("txtPreview"));
    text->setReadOnly(true);
    text->setFixedSize(XePicturePreview::kPaneWidth, XePicturePreview::kPaneHeight);
    text->hide();
    mText = text;
    return text;
}

void classFileDialogPreviewAtx::showFile(const QString &path)
{
    // Nothing happens before createPreview has run or once the pane is gone.
    if (!mText)
        return;
    mText->clear();
    if (path.isEmpty()) {
        mText->hide();
        return;
    }
    const QString extension = XeUtility::GetExtension(path).toLower();
    if (extension == QLatin1String("atx") || extension == QLatin1String("rtf")) {
        // A rich file that fails to load leaves the pane empty but still shown.
        if (!XeRichTextFile::load(mText->document(), path, XeRichTextFile::formatForOpen(path)))
            mText->clear();
    } else {
        QFont font(QStringLiteral("Arial"), 10);
        mText->document()->setDefaultFont(font);
        mText->setTextColor(Qt::black);
        mText->setPlainText(XeUtility::ReadTextFile(path));
    }
    mText->show();
}
