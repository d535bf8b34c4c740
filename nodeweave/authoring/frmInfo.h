#pragma once
// "Proprietà documento": the document file's name, folder, size and date.

#include <QDialog>

class frmInfo : public QDialog
{
    Q_OBJECT
public:
    // `path` is the document file.
    explicit frmInfo(const QString &path, QWidget *parent = nullptr);

    // The length divided by 1024 as "##,##0.###" and " KB".
    static QString sizeText(qint64 bytes);
};
