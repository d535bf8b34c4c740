#pragma once
// A preview pane that shows one picture of the file: the base of the
// previews of documents, slides and pictures. A file that cannot be shown
// gives an empty pane, never a message.

#include "IFileDialogPreview.h"

#include <QImage>
#include <QPointer>
#include <QStringList>

class QLabel;

class XePicturePreview : public IFileDialogPreview
{
public:
    static constexpr int kPaneWidth = 240;
    static constexpr int kPaneHeight = 180;

    bool SupportFileType(const QString &extension) const override;
    QWidget *createPreview(QWidget *parent) override;
    void showFile(const QString &path) override;

    // The picture of `path`; a null image when there is none.
    virtual QImage picture(const QString &path) const = 0;
    // The picture extensions a background or picture preview reads.
    static const QStringList &pictureExtensions();
    // A picture file scaled to fit `size`.
    static QImage scaledPicture(const QString &path, const QSize &size);

protected:
    virtual QStringList extensions() const = 0;

private:
    QPointer<QLabel> mLabel;
};
