#pragma once
// Videos: the file name, its size in kilobytes (whole kilobytes plus one),
// its date and the video itself: played at once when "Autoplay" is ticked,
// otherwise by the play button; the stop button stops and rewinds it.

#include "IFileDialogPreview.h"

#include <QPointer>

class QCheckBox;
class QLabel;
class QMediaPlayer;
class QVideoWidget;

class classFileDialogPreviewMovie : public IFileDialogPreview
{
public:
    bool SupportFileType(const QString &extension) const override;
    QWidget *createPreview(QWidget *parent) override;
    void showFile(const QString &path) override;
    QMediaPlayer *player() const;

    // Int(length / 1024) + 1 and " Kb", also for an exact multiple.
    static QString sizeText(qint64 bytes);

private:
    QPointer<QWidget> mPane;
    QPointer<QLabel> mName;
    QPointer<QLabel> mSize;
    QPointer<QLabel> mDate;
    QPointer<QCheckBox> mAutoplay;
    QPointer<QMediaPlayer> mPlayer;
    QPointer<QVideoWidget> mVideo;
};
