#pragma once
// "Proprietà del file": where a file is, its size, its dates and its type,
// in a small read-only dialog (what a file manager's property sheet shows).

#include <QDialog>

class frmFileProperties : public QDialog
{
    Q_OBJECT
public:
    explicit frmFileProperties(const QString &path, QWidget *parent = nullptr);

    // The lines the dialog shows, as label and value.
    static QList<QPair<QString, QString>> Lines(const QString &path);
};
