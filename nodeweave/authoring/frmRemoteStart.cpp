/*
 * A modal confirmation dialog shown before a remote document is fetched. It shows a heading, the
 * site's URL and the local folder that will receive the downloaded files, each in its own
 * word-wrapped label that can be selected with the mouse so the text can be copied. OK accepts the
 * dialog and Cancel rejects it; the caller reads the result from exec().
 */
#include "frmRemoteStart.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// When strong is set, the label's own font is made bold. The heading, URL and folder use this to
// stand out from the explanatory text.
QLabel *label(const QString &text, const char *name, QWidget *parent, bool strong = false)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (strong) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}
} // namespace

frmRemoteStart::frmRemoteStart(const QString &url, const QString &folder, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRemoteStart"));
    setWindowTitle(QStringLiteral("Navigazione del documento"));
    setModal(true);
    auto *heading = label(QStringLiteral("Arvendo Remote System"), "lblHeading", this, true);
    QFont big = heading->font();
    // The heading is scaled to 1.4 times the bold font's point size.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    heading->setFont(big);
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    // OK is the default button, so pressing Enter accepts.
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&Annulla"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->addWidget(heading);
    column->addSpacing(8);
    column->addWidget(label(QStringLiteral("Il documento che si sta per aprire risiede sul sito Internet:"), "lblSiteText", this));
    column->addWidget(label(url, "lblUrl", this, true));
    column->addWidget(label(QStringLiteral("Ogni file necessario per visualizzate questo documento verrà pri- ma scaricato da tale sito."),
                            "lblDownloadText", this));
    column->addWidget(label(QStringLiteral("I file scaricati verranno temporaneamente copiati nella seguente cartella:"),
                            "lblFolderText", this));
    column->addWidget(label(folder, "lblFolder", this, true));
    column->addStretch(1);
    column->addLayout(buttons);
    resize(460, 260);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}
