/*
 * Builds a read-only property sheet for one path. Lines gathers the name, folder, type, size,
 * dates and write access from QFileInfo and QMimeDatabase as label and value pairs. The
 * constructor lays each pair out as a form row with a selectable, wrapping label.
 */
#include "frmFileProperties.h"

#include "XeFormat.h"
#include "XeUtility.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QMimeDatabase>
#include <QVBoxLayout>

QList<QPair<QString, QString>> frmFileProperties::Lines(const QString &path)
{
    const QFileInfo info(path);
    // A date the file system does not give, such as an unavailable creation time, shows as "-".
    const auto when = [](const QDateTime &t) {
        return t.isValid() ? XeFormat::dateTime(t, QStringLiteral("dd/mm/yyyy hh.mm.ss")) : QStringLiteral("-");
    };
    const qint64 bytes = info.size();
    // Kilobytes are the bytes divided by 1024 with up to two decimals, followed by the exact byte
    // count: 1536 bytes give 1.5 KB and 1536 byte, with separators as XeFormat writes them.
    const QString size = XeFormat::number(double(bytes) / 1024.0, QStringLiteral("###,##0.##")) + QStringLiteral(" KB (")
                         + XeFormat::number(double(bytes), QStringLiteral("###,##0")) + QStringLiteral(" byte)");
    return {
        {QStringLiteral("Nome:"), info.fileName()},
        {QStringLiteral("Percorso:"), XeUtility::NativeSeparators(info.absolutePath())},
        {QStringLiteral("Tipo:"), QMimeDatabase().mimeTypeForFile(info).comment()},
        {QStringLiteral("Dimensione:"), info.isFile() ? size : QStringLiteral("-")},
        {QStringLiteral("Creato:"), when(info.birthTime())},
        {QStringLiteral("Modificato:"), when(info.lastModified())},
        {QStringLiteral("Ultimo accesso:"), when(info.lastRead())},
        {QStringLiteral("Attributi:"), info.isWritable() ? QStringLiteral("Lettura e scrittura")
                                                         : QStringLiteral("Sola lettura")},
    };
}

frmFileProperties::frmFileProperties(const QString &path, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFileProperties"));
    setWindowTitle(QStringLiteral("Proprietà del file"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    for (const auto &[label, value] : Lines(path)) {
        auto *text = new QLabel(value, this);
        // Selectable so a path or a type can be copied out of the dialog.
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        text->setWordWrap(true);
        form->addRow(label, text);
    }
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    setMinimumWidth(420);
}
