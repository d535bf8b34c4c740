#pragma once
// The progress of a remote document's fetch, with a button that cancels it.
// Shown while the fetch runs; the fetch itself lets events through.

#include <QDialog>

class NwRemoteFetcher;
class QLabel;
class QProgressBar;

class frmDownload : public QDialog
{
    Q_OBJECT
public:
    frmDownload(NwRemoteFetcher &fetcher, QWidget *parent = nullptr);

protected:
    void reject() override;

private:
    NwRemoteFetcher &mFetcher;
    QLabel *mFile = nullptr;
    QProgressBar *mBar = nullptr;
};
