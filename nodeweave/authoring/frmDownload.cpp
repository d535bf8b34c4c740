/*
 * Builds an application-modal dialog that follows one NwRemoteFetcher. Each fileStarted signal
 * shows the file's name and its place in the count, and puts the bar into busy mode. A progressed
 * signal with a known total switches the bar to a 0–1000 scale. The Annulla button and Escape both
 * go through reject, which only asks the fetcher to cancel and does not close the dialog here.
 */
#include "frmDownload.h"

#include "NwRemoteFetcher.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

frmDownload::frmDownload(NwRemoteFetcher &fetcher, QWidget *parent) : QDialog(parent), mFetcher(fetcher)
{
    setObjectName(QStringLiteral("frmDownload"));
    setWindowTitle(QStringLiteral("Scaricamento del documento"));
    setWindowModality(Qt::ApplicationModal);
    mFile = new QLabel(this);
    mFile->setObjectName(QStringLiteral("lblFile"));
    mBar = new QProgressBar(this);
    mBar->setObjectName(QStringLiteral("prgDownload"));
    auto *cancel = new QPushButton(QStringLiteral("&Annulla"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->addWidget(mFile);
    column->addWidget(mBar);
    column->addLayout(buttons);
    resize(420, 120);
    connect(cancel, &QPushButton::clicked, this, &frmDownload::reject);
    connect(&fetcher, &NwRemoteFetcher::fileStarted, this, [this](const QString &name, int number, int count) {
        mFile->setText(QStringLiteral("Scaricamento di %1 (%2 di %3)").arg(name).arg(number).arg(count));
        // A 0..0 range shows a busy bar until a progressed signal brings a positive total.
        mBar->setRange(0, 0);
    });
    connect(&fetcher, &NwRemoteFetcher::progressed, this, [this](qint64 received, qint64 total) {
        if (total > 0) {
            mBar->setRange(0, 1000);
            // Tenths of a percent: 512 of 2048 bytes gives 512*1000/2048 = 250. A total of 0 or
            // less leaves the bar as it is.
            mBar->setValue(int(received * 1000 / total));
        }
    });
}

void frmDownload::reject()
{
    mFetcher.cancel();
}
