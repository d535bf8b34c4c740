/*
 * Previews a video file in a pane of labels, a video widget and a media player, which
 * createPreview builds once and showFile refills for each selection. showFile stops whatever is
 * playing before it switches source, so moving between files never leaves two playing. An empty
 * path clears the source and hides the pane, and the play and stop buttons act on the same player.
 */
#include "classFileDialogPreviewMovie.h"

#include "XeFormat.h"
#include "XePicturePreview.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaPlayer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

bool classFileDialogPreviewMovie::SupportFileType(const QString &extension) const
{
    static const QStringList extensions = {QStringLiteral("avi"), QStringLiteral("mov"), QStringLiteral("qt"),
                                           QStringLiteral("mpg"), QStringLiteral("mpv"), QStringLiteral("mp2"),
                                           QStringLiteral("fli"), QStringLiteral("flc"), QStringLiteral("wmv")};
    return extensions.contains(extension);
}

QString classFileDialogPreviewMovie::sizeText(qint64 bytes)
{
    // Integer division, then plus one: 1500 bytes give "2 Kb", 2048 give "3 Kb", and an empty file
    // gives "1 Kb".
    return QString::number(bytes / 1024 + 1) + QStringLiteral(" Kb");
}

QWidget *classFileDialogPreviewMovie::createPreview(QWidget *parent)
{
    auto *pane = new QWidget(parent);
    pane->setObjectName(QStringLiteral("picMovie"));
    pane->setFixedWidth(XePicturePreview::kPaneWidth);
    auto *column = new QVBoxLayout(pane);
    mName = new QLabel(pane);
    mName->setObjectName(QStringLiteral("lblFileName"));
    mSize = new QLabel(pane);
    mSize->setObjectName(QStringLiteral("lblSize"));
    mDate = new QLabel(pane);
    mDate->setObjectName(QStringLiteral("lblDate"));
    column->addWidget(mName);
    column->addWidget(mSize);
    column->addWidget(mDate);
    mVideo = new QVideoWidget(pane);
    mVideo->setObjectName(QStringLiteral("vidPreview"));
    // The video keeps a 4:3 height for the pane width, even while hidden.
    mVideo->setMinimumHeight(XePicturePreview::kPaneWidth * 3 / 4);
    mVideo->hide();
    column->addWidget(mVideo);
    // Parented to the pane, so the player goes with it and the QPointer members turn null.
    mPlayer = new QMediaPlayer(pane);
    mPlayer->setVideoOutput(mVideo);
    mAutoplay = new QCheckBox(QStringLiteral("Autoplay"), pane);
    mAutoplay->setObjectName(QStringLiteral("chkAutoplay"));
    auto *play = new QPushButton(QStringLiteral("Avvia"), pane);
    play->setObjectName(QStringLiteral("cmdPlay"));
    auto *stop = new QPushButton(QStringLiteral("Ferma"), pane);
    stop->setObjectName(QStringLiteral("cmdStop"));
    // Play also shows the video widget, which stays hidden when Autoplay was off.
    QObject::connect(play, &QPushButton::clicked, pane, [this] {
        mVideo->show();
        mPlayer->play();
    });
    QObject::connect(stop, &QPushButton::clicked, pane, [this] {
        mPlayer->stop();
        // Rewinds, so the next play starts from the beginning.
        mPlayer->setPosition(0);
    });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(mAutoplay);
    buttons->addWidget(play);
    buttons->addWidget(stop);
    column->addLayout(buttons);
    column->addStretch(1);
    pane->hide();
    mPane = pane;
    return pane;
}

void classFileDialogPreviewMovie::showFile(const QString &path)
{
    // Nothing to fill before createPreview has run or once the pane is gone.
    if (!mPane)
        return;
    mPlayer->stop();
    if (path.isEmpty()) {
        mPlayer->setSource(QUrl());
        mPane->hide();
        return;
    }
    const QFileInfo info(path);
    mName->setText(info.fileName());
    mSize->setText(sizeText(info.size()));
    // The creation time where the file system records it, otherwise the last change.
    const QDateTime created = info.birthTime().isValid() ? info.birthTime() : info.lastModified();
    mDate->setText(QStringLiteral("Creazione: ") + XeFormat::dateTime(created, QStringLiteral("dd/mm/yyyy hh:nn:ss")));
    mPlayer->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    // The video is shown and started only with Autoplay ticked; otherwise the pane shows just the
    // file details until play is pressed.
    mVideo->setVisible(mAutoplay->isChecked());
    if (mAutoplay->isChecked())
        mPlayer->play();
    mPane->show();
}

QMediaPlayer *classFileDialogPreviewMovie::player() const
{
    return mPlayer;
}
