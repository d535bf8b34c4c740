#pragma once
// "Navigazione del documento": before a remote document is fetched, the
// reader sees the site it comes from and the folder its files go to.

#include <QDialog>

class frmRemoteStart : public QDialog
{
    Q_OBJECT
public:
    frmRemoteStart(const QString &url, const QString &folder, QWidget *parent = nullptr);
};
