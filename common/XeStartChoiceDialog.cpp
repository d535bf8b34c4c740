/*
 * Builds the modal start choice from the recent file list and reports the pick through choice(): a
 * new document, the open dialog or a recent path. The OK button follows the radio buttons and the
 * list through updateOk(). A double click on a recent entry picks it and closes the dialog at
 * once.
 */
#include "XeStartChoiceDialog.h"

#include "XeStartScreen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

XeStartChoiceDialog::XeStartChoiceDialog(const QString &title, const QStringList &recentFiles, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmStartChoice"));
    setWindowTitle(title);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(QStringLiteral("Cosa si desidera fare?"), this);
    layout->addWidget(heading);

    mNew = new QRadioButton(QStringLiteral("Creare un &nuovo documento"), this);
    mNew->setObjectName(QStringLiteral("optNew"));
    mOpen = new QRadioButton(QStringLiteral("&Aprire un documento esistente"), this);
    mOpen->setObjectName(QStringLiteral("optOpen"));
    mRecent = new QRadioButton(QStringLiteral("Aprire un documento &recente:"), this);
    mRecent->setObjectName(QStringLiteral("optRecent"));
    mRecentList = new QListWidget(this);
    mRecentList->setObjectName(QStringLiteral("lstRecent"));
    mRecentList->addItems(recentFiles);
    layout->addWidget(mNew);
    layout->addWidget(mOpen);
    layout->addWidget(mRecent);
    layout->addWidget(mRecentList);

    auto *buttons = new QHBoxLayout;
    mOk = new QPushButton(QStringLiteral("&OK"), this);
    mOk->setObjectName(QStringLiteral("cmdOk"));
    mOk->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&Annulla"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addStretch();
    buttons->addWidget(mOk);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // With recent files, the recent option and the first entry are preselected, so OK works at
    // once. With none, the list and its option are disabled and the open dialog is preselected.
    const bool haveRecent = !recentFiles.isEmpty();
    mRecent->setEnabled(haveRecent);
    mRecentList->setEnabled(haveRecent);
    if (haveRecent) {
        mRecent->setChecked(true);
        mRecentList->setCurrentRow(0);
    } else {
        mOpen->setChecked(true);
    }

    connect(mOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The list stays usable whichever option is checked, so clicking an entry switches to the
    // recent option.
    connect(mRecentList, &QListWidget::clicked, this, [this] { mRecent->setChecked(true); updateOk(); });
    connect(mRecentList, &QListWidget::itemDoubleClicked, this, [this] { mRecent->setChecked(true); accept(); });
    // Each toggle, off as well as on, rereads the state, so OK follows every change of option.
    for (QRadioButton *option : {mNew, mOpen, mRecent})
        connect(option, &QRadioButton::toggled, this, &XeStartChoiceDialog::updateOk);
    updateOk();
}

void XeStartChoiceDialog::updateOk()
{
    // OK is disabled only while the recent option is checked with no current entry; the other two
    // options always allow it.
    mOk->setEnabled(!mRecent->isChecked() || mRecentList->currentItem() != nullptr);
}

QString XeStartChoiceDialog::choice() const
{
    // choice() reads only the widgets and ignores whether the dialog was accepted; the caller
    // decides that from result().
    if (mNew->isChecked())
        return XeStartScreen::kNewDocument;
    if (mRecent->isChecked() && mRecentList->currentItem())
        return mRecentList->currentItem()->text();
    // The open dialog is also the answer when recent is checked but no entry is current.
    return XeStartScreen::kOpenDialog;
}
