/*
 * Builds the "Trova" dialog over a find state that the caller owns and that the dialog holds by
 * reference. The constructor fills the text box, the two radio pairs and the case box from that
 * state. Only the "&Cerca" handler copies the widgets back, through store(), before it accepts.
 * "&Annulla" rejects without writing, so the state changes only when the dialog is accepted. The
 * search button stays disabled while the edited text is empty.
 */
#include "frmFindText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Makes a captioned, named radio button with no parent. Once a group box's layout takes it, it
// becomes a sibling of the other button in that box, and Qt's auto-exclusivity turns each pair
// into a single choice.
QRadioButton *option(const char *name, const char *caption)
{
    auto *button = new QRadioButton(QString::fromUtf8(caption));
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

frmFindText::frmFindText(SwFindState &state, const QString &proposal, QWidget *parent) : QDialog(parent), mState(state)
{
    setObjectName(QStringLiteral("frmFindText"));
    setWindowTitle(QStringLiteral("Trova"));

    mText = new QComboBox;
    mText->setObjectName(QStringLiteral("cboFind"));
    mText->setEditable(true);
    // The previous search is the only history item, and an empty one adds nothing to the list.
    if (!state.text.isEmpty())
        mText->addItem(state.text);
    // A non-empty proposal wins over the stored text. For example, proposal "foo" with stored
    // "bar" shows "foo", and "bar" stays in the list.
    mText->setEditText(proposal.isEmpty() ? state.text : proposal);

    auto *direction = new QGroupBox(QStringLiteral("Direzione"));
    mForward = option("optForward", "Avanti");
    mBackward = option("optBackward", "Indietro");
    (state.forward ? mForward : mBackward)->setChecked(true);
    auto *directionLayout = new QVBoxLayout(direction);
    directionLayout->addWidget(mForward);
    directionLayout->addWidget(mBackward);

    auto *origin = new QGroupBox(QStringLiteral("Inizia da"));
    mFromStart = option("optFromStart", "Inizio testo");
    mFromHere = option("optFromHere", "Posizione corrente");
    (state.fromStart ? mFromStart : mFromHere)->setChecked(true);
    auto *originLayout = new QVBoxLayout(origin);
    originLayout->addWidget(mFromStart);
    originLayout->addWidget(mFromHere);

    mCase = new QCheckBox(QStringLiteral("Maiuscole/Minuscole"));
    mCase->setObjectName(QStringLiteral("chkCase"));
    mCase->setChecked(state.matchCase);

    mFind = new QPushButton(QStringLiteral("&Cerca"));
    mFind->setObjectName(QStringLiteral("cmdFind"));
    mFind->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&Annulla"));
    cancel->setObjectName(QStringLiteral("cmdCancel"));

    auto *options = new QHBoxLayout;
    options->addWidget(direction);
    options->addWidget(origin);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(mCase);
    buttons->addStretch(1);
    buttons->addWidget(mFind);
    buttons->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->addWidget(new QLabel(QStringLiteral("Trova:")));
    column->addWidget(mText);
    column->addLayout(options);
    column->addLayout(buttons);

    auto enableFind = [this] { mFind->setEnabled(!mText->currentText().isEmpty()); };
    connect(mText, &QComboBox::editTextChanged, this, enableFind);
    // Run once here so the button already matches the starting text before any edit signal
    // arrives.
    enableFind();
    connect(mFind, &QPushButton::clicked, this, [this] {
        if (mText->currentText().isEmpty())
            return;
        // Written before accept() so a caller reading the state after exec() returns sees the new
        // choices.
        store();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Reads only one button of each radio pair; the pair is exclusive, so the other button's state
// follows.
void frmFindText::store()
{
    mState.text = mText->currentText();
    mState.forward = mForward->isChecked();
    mState.fromStart = mFromStart->isChecked();
    mState.matchCase = mCase->isChecked();
}
