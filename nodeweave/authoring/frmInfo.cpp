/*
 * Builds a modal properties dialog for one file path: the file name in bold, then its folder, size
 * and creation date, each shown by a label from the local helper, and a default OK button that
 * accepts the dialog. Size and date stay blank when nothing exists at the path, while the name and
 * folder come from the path text alone.
 */
#include "frmInfo.h"

#include "XeFormat.h"
#include "XeUtility.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Each value label gets an object name so it can be found by name, mouse-selectable text so the
// user can copy it, and word wrap so a long folder path breaks instead of widening the dialog.
QLabel *value(const QString &text, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}
} // namespace

QString frmInfo::sizeText(qint64 bytes)
{
    // The byte count is divided as a double, so fractions survive: 2048 bytes gives 2 and 1536
    // gives 1.5, each formatted with the pattern and followed by " KB".
    return XeFormat::number(double(bytes) / 1024.0, QStringLiteral("##,##0.###")) + QStringLiteral(" KB");
}

frmInfo::frmInfo(const QString &path, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInfo"));
    const QFileInfo info(path);
    setWindowTitle(QStringLiteral("Proprietà - ") + info.fileName());
    setModal(true);
    // Not every file system records a creation time; when Qt reports none, the last modification
    // time is shown instead.
    const QDateTime created = info.birthTime().isValid() ? info.birthTime() : info.lastModified();
    auto *form = new QFormLayout;
    auto *name = value(info.fileName(), "lblFileName", this);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    form->addRow(name);
    form->addRow(QStringLiteral("Percorso:"), value(XeUtility::GetFolder(path), "lblPath", this));
    // The size row uses sizeText, so it reads in KB even for very small or very large files.
    form->addRow(QStringLiteral("Dimensione:"), value(info.exists() ? sizeText(info.size()) : QString(), "lblSize", this));
    form->addRow(QStringLiteral("Data creazione:"),
                 value(info.exists() ? XeFormat::dateTime(created, QStringLiteral("dd/mm/yyyy hh:nn:ss")) : QString(),
                       "lblDate", this));
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    auto *column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addStretch(1);
    column->addLayout(buttons);
    resize(420, 180);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
