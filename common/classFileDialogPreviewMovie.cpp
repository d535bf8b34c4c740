#include "classFileDialogPreviewMovie.h"

#include "XeFormat.h"
#include "XePicturePreview.h"

#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

bool classFileDialogPreviewMovie::SupportFileType(const QString &extension) const
{
    static const QStringList extensions = {QStringLiteral("avi"), QStringLiteral("mov"), QStringLiteral("qt"),
                                           QStringLiteral("mpg"), QStringLiteral("mpv"), QStringLiteral("mp2"),
                                           QStringLiteral("fli"), QStringLiteral("flc"), QStringLiteral("wmv")};
    return extensions.contains(extension);
}

QString classFileDialogPreviewMovie::sizeText(qint64 bytes)
{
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
    column->addStretch(1);
    pane->hide();
    mPane = pane;
    return pane;
}

void classFileDialogPreviewMovie::showFile(const QString &path)
{
    if (!mPane)
        return;
    if (path.isEmpty()) {
        mPane->hide();
        return;
    }
    const QFileInfo info(path);
    mName->setText(info.fileName());
    mSize->setText(sizeText(info.size()));
    const QDateTime created = info.birthTime().isValid() ? info.birthTime() : info.lastModified();
    mDate->setText(QStringLiteral("Creazione: ") + XeFormat::dateTime(created, QStringLiteral("dd/mm/yyyy hh:nn:ss")));
    mPane->show();
}
