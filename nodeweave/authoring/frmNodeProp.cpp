/*
 * A modal dialog that edits a copy of one node's settings. SetProp loads the widgets and keeps the
 * given value as mStart. Prop starts from mStart, so fields without a widget keep their values,
 * and then overwrites the rest from the widgets. Start links are kept apart in mStartLinks and go
 * through the shared ILinker both for editing and for describing them. accept compares Prop() with
 * mStart to set Modified().
 */
#include "frmNodeProp.h"

#include "ILinker.h"
#include "OkCancelButtons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

frmNodeProp::frmNodeProp(ILinker &linker, int node, QWidget *parent) : QDialog(parent), mLinker(linker)
{
    setObjectName(QStringLiteral("frmNodeProp"));
    // The node number is used only in the title.
    setWindowTitle(QStringLiteral("Impostazioni nodo %1").arg(node));
    setModal(true);
    const auto check = [this](const char *name, const char *caption) {
        auto *box = new QCheckBox(QString::fromUtf8(caption), this);
        box->setObjectName(QLatin1String(name));
        return box;
    };
    mNoEffects = check("chkNoEffects", "&Nessun effetto al ritorno sul nodo");
    mSection = check("chkSection", "Inizio &capoverso");
    mStopSound = check("chkStopSound", "&Interrompi i suoni all'uscita dal nodo");

    auto *password = new QGroupBox(QStringLiteral("Parola chiave"), this);
    auto *passwordForm = new QFormLayout(password);
    mUsePassword = check("chkPassword", "&Proteggi il nodo con una parola chiave");
    mPassword = new QLineEdit(password);
    mPassword->setObjectName(QStringLiteral("txtPassword"));
    mPassword->setEchoMode(QLineEdit::Password);
    // The field never shows the stored password; leaving it empty keeps the old one (see Prop).
    mPassword->setPlaceholderText(QStringLiteral("(invariata)"));
    passwordForm->addRow(mUsePassword);
    passwordForm->addRow(QStringLiteral("Nuova parola chiave:"), mPassword);
    connect(mUsePassword, &QCheckBox::toggled, mPassword, &QWidget::setEnabled);

    auto *random = new QGroupBox(QStringLiteral("Percorso casuale"), this);
    auto *randomForm = new QFormLayout(random);
    mRndNone = new QRadioButton(QStringLiteral("Nodo &normale"), random);
    mRndNone->setObjectName(QStringLiteral("optRndNone"));
    mRndPool = new QRadioButton(QStringLiteral("Nodo del percorso &casuale"), random);
    mRndPool->setObjectName(QStringLiteral("optRndPool"));
    mRndExit = new QRadioButton(QStringLiteral("Nodo di &uscita"), random);
    mRndExit->setObjectName(QStringLiteral("optRndExit"));
    mExitNodes = new QSpinBox(random);
    mExitNodes->setObjectName(QStringLiteral("txtExitNodes"));
    // Prop narrows this value to qint16, and 9999 fits.
    mExitNodes->setRange(0, 9999);
    randomForm->addRow(mRndNone);
    randomForm->addRow(mRndPool);
    randomForm->addRow(mRndExit);
    randomForm->addRow(QStringLiteral("Nodi da visitare prima dell'uscita:"), mExitNodes);
    connect(mRndExit, &QRadioButton::toggled, mExitNodes, &QWidget::setEnabled);

    auto *links = new QGroupBox(QStringLiteral("Collegamenti iniziali"), this);
    auto *linksColumn = new QVBoxLayout(links);
    mLinks = new QLabel(links);
    mLinks->setObjectName(QStringLiteral("lblStartLinks"));
    mLinks->setWordWrap(true);
    auto *edit = new QPushButton(QStringLiteral("Co&llegamenti iniziali..."), links);
    edit->setObjectName(QStringLiteral("cmdStartLinks"));
    connect(edit, &QPushButton::clicked, this, &frmNodeProp::EditStartLinks);
    linksColumn->addWidget(mLinks);
    linksColumn->addWidget(edit, 0, Qt::AlignLeft);

    auto *column = new QVBoxLayout(this);
    column->addWidget(mNoEffects);
    column->addWidget(mSection);
    column->addWidget(mStopSound);
    column->addWidget(password);
    column->addWidget(random);
    column->addWidget(links);
    // The check passed here always returns true, so OK is never refused.
    column->addWidget(OkCancelButtons(this, [] { return true; }));
}

void frmNodeProp::SetProp(const XeNodeProp &prop)
{
    mStart = prop;
    mStartLinks = prop.StartLink;
    mNoEffects->setChecked(prop.NoEffectsOnBack);
    mSection->setChecked(prop.Section);
    mStopSound->setChecked(prop.StopPrevSound);
    // The box shows whether a password exists, while the field starts empty, so empty text means
    // "unchanged".
    mUsePassword->setChecked(!prop.Password.isEmpty());
    mPassword->setEnabled(!prop.Password.isEmpty());
    mPassword->clear();
    // If RndType matches none of the three, no radio button is checked and Prop then gives
    // RndNone.
    mRndNone->setChecked(prop.RndType == XeNodeProp::RndNone);
    mRndPool->setChecked(prop.RndType == XeNodeProp::RndPool);
    mRndExit->setChecked(prop.RndType == XeNodeProp::RndExit);
    mExitNodes->setValue(prop.RndExitNodes);
    mExitNodes->setEnabled(prop.RndType == XeNodeProp::RndExit);
    describeLinks();
}

XeNodeProp frmNodeProp::Prop() const
{
    XeNodeProp p = mStart;
    p.NoEffectsOnBack = mNoEffects->isChecked();
    p.Section = mSection->isChecked();
    p.StopPrevSound = mStopSound->isChecked();
    // There are three outcomes: an unchecked box clears the password, a checked box with text sets
    // the new one, and a checked box with empty text keeps mStart's password untouched.
    if (!mUsePassword->isChecked())
        p.Password.Clear();
    else if (!mPassword->text().isEmpty())
        p.Password.Set(mPassword->text());
    // Exit takes precedence over pool, then none; only one radio button can be checked in the
    // group, so the order matters only as a fallback.
    p.RndType = mRndExit->isChecked() ? XeNodeProp::RndExit : mRndPool->isChecked() ? XeNodeProp::RndPool : XeNodeProp::RndNone;
    p.RndExitNodes = qint16(mExitNodes->value());
    p.StartLink = mStartLinks;
    return p;
}

void frmNodeProp::describeLinks()
{
    QStringList lines;
    // This replaces whatever links the linker held, so EditStartLinks must read Links() before
    // calling this.
    mLinker.SetLinks(mStartLinks);
    for (int i = 1; i <= mStartLinks.Count(); ++i)
        lines.append(mLinker.LinkDescr(qint16(i)));
    mLinks->setText(lines.isEmpty() ? QStringLiteral("Nessun collegamento iniziale.") : lines.join(QLatin1Char('\n')));
}

void frmNodeProp::EditStartLinks()
{
    XeLinkSet links = mStartLinks;
    // An empty set gets one blank link so the editor has something to edit. It is kept only if the
    // editor reports a change; otherwise mStartLinks stays empty.
    if (links.isEmpty())
        links.Add(XeLink());
    mLinker.SetLinks(links);
    mLinker.ShowDialog(true, XeLinkSet::kMaxLinks);
    if (mLinker.Modified())
        mStartLinks = mLinker.Links();
    describeLinks();
}

void frmNodeProp::accept()
{
    const XeNodeProp edited = Prop();
    // Because Prop copies mStartLinks, a change to the start links alone also sets Modified().
    mModified = !(edited == mStart);
    QDialog::accept();
}
