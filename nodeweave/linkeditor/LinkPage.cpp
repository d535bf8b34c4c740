/*
 * Builds one link-editor page from a LinkPageSpec and moves its values in and out as a list of
 * strings, one per table control in table order. The constructor makes a widget per control, wires
 * each change to edited(), and installs the page's follow-up rules in mFollowValues. SetValues
 * writes values with signals blocked and then runs those rules itself. Values reads the same
 * controls back. File controls open a chooser through UiServices and store the path relative to
 * the document folder from LinkPageContext.
 */
#include "LinkPage.h"

#include "ShowWindowRules.h"
#include "TextNoteRules.h"
#include "links/LinkAction.h"
#include "ui/UiServices.h"

#include "XeUtility.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Drops the separator key with a beep.
class SeparatorFilter : public QObject
{
public:
    using QObject::QObject;
    // Consumes a key press whose text contains XeUtility::Separator(), so the character never
    // reaches the line edit; every other event goes on to QObject's default handling.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->text().contains(XeUtility::Separator())) {
            QApplication::beep();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

LinkPage::LinkPage(const LinkPageSpec &spec, UiServices &ui, const LinkPageContext &context, QWidget *parent)
    : QWidget(parent), mSpec(spec), mUi(ui), mContext(context)
{
    setObjectName(QStringLiteral("picColleg%1").arg(spec.code));
    auto *form = new QFormLayout(this);
    // Exactly one widget is appended to mControls per spec control, so index i addresses the same
    // control in spec.controls, mControls and the value list; chooseFile relies on this.
    for (int i = 0; i < spec.controls.size(); ++i) {
        const LinkControlSpec &c = spec.controls.at(i);
        QWidget *control = nullptr;
        QWidget *row = nullptr;
        switch (c.kind) {
        case LinkControlSpec::Choice: {
            auto *box = new QComboBox(this);
            box->addItems(c.choices);
            connect(box, &QComboBox::currentIndexChanged, this, &LinkPage::edited);
            control = box;
            break;
        }
        case LinkControlSpec::Check: {
            auto *box = new QCheckBox(c.label, this);
            connect(box, &QCheckBox::toggled, this, &LinkPage::edited);
            control = box;
            break;
        }
        // The line edit is the value control kept in mControls; the button sits beside it in a row
        // widget that becomes the form row, and it passes its control index to chooseFile.
        case LinkControlSpec::File: {
            auto *edit = new QLineEdit(this);
            edit->setReadOnly(!c.editable);
            if (c.refusesSeparator)
                edit->installEventFilter(new SeparatorFilter(edit));
            auto *choose = new QPushButton(QStringLiteral("..."), this);
            choose->setObjectName(c.name + QStringLiteral("Choose"));
            connect(choose, &QPushButton::clicked, this, [this, i] { chooseFile(i); });
            connect(edit, &QLineEdit::textChanged, this, &LinkPage::edited);
            row = new QWidget(this);
            auto *line = new QHBoxLayout(row);
            line->setContentsMargins(0, 0, 0, 0);
            line->addWidget(edit);
            line->addWidget(choose);
            control = edit;
            break;
        }
        // A Number without spin falls through to a line edit whose QIntValidator limits it to
        // minimum..maximum.
        case LinkControlSpec::Number:
            if (c.spin) {
                auto *spin = new QSpinBox(this);
                spin->setRange(c.minimum, c.maximum);
                connect(spin, &QSpinBox::valueChanged, this, &LinkPage::edited);
                control = spin;
                break;
            }
            [[fallthrough]];
        case LinkControlSpec::Text: {
            auto *edit = new QLineEdit(this);
            if (c.kind == LinkControlSpec::Number)
                edit->setValidator(new QIntValidator(c.minimum, c.maximum, edit));
            if (c.refusesSeparator)
                edit->installEventFilter(new SeparatorFilter(edit));
            connect(edit, &QLineEdit::textEdited, this, &LinkPage::edited);
            if (c.leaveCheck)
                connect(edit, &QLineEdit::editingFinished, this, [this, edit, check = c.leaveCheck] {
                    // Once per leaving: the message box itself takes the focus away.
                    if (!isVisible() || mWarning)
                        return;
                    // The check returns an empty string to accept; any other text becomes the
                    // warned() message. mWarning blocks re-entry while a handler of warned() is
                    // still running, and a hidden page raises no warning.
                    const QString message = check(edit->text());
                    if (message.isEmpty())
                        return;
                    mWarning = true;
                    emit warned(message);
                    mWarning = false;
                });
            control = edit;
            break;
        }
        }
        control->setObjectName(c.name);
        mControls.append(control);
        // Check boxes carry their own label, so they take a whole row.
        if (c.kind == LinkControlSpec::Check)
            form->addRow(control);
        else
            form->addRow(c.label, row ? row : control);
    }
    // Only these three action codes get follow-up rules; other pages leave mFollowValues empty,
    // and SetValues then skips it.
    if (spec.code == ActShowWindow) {
        auto *rules = new ShowWindowRules(*this);
        mFollowValues = [rules] { rules->Apply(false); };
    } else if (spec.code == ActTextNote) {
        auto *rules = new TextNoteRules(*this, ui);
        mFollowValues = [rules] { rules->Apply(); };
    } else if (spec.code == ActPlaySound) {
        followSoundSource();
    }
}

LinkPageValues LinkPage::Values() const
{
    // Combo boxes give their index, check boxes "1" or "0", spin boxes their number and line edits
    // their raw text; a page of choice, check and text might yield {"2","1","abc"}.
    LinkPageValues values;
    for (QWidget *control : mControls) {
        if (auto *box = qobject_cast<QComboBox *>(control))
            values.append(QString::number(box->currentIndex()));
        else if (auto *check = qobject_cast<QCheckBox *>(control))
            values.append(check->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        else if (auto *spin = qobject_cast<QSpinBox *>(control))
            values.append(QString::number(spin->value()));
        else if (auto *edit = qobject_cast<QLineEdit *>(control))
            values.append(edit->text());
    }
    return values;
}

void LinkPage::SetValues(const LinkPageValues &values)
{
    // This blocker stops the page's own edited() and warned(), and each control's blocker below
    // stops its change signals, so loading values never reports an edit.
    const QSignalBlocker blocker(this);
    for (int i = 0; i < mControls.size(); ++i) {
        QWidget *control = mControls.at(i);
        // Past the end of a shorter list this is an empty string, which loads as index 0,
        // unchecked, the spin minimum or blank text.
        const QString value = values.value(i);
        if (auto *box = qobject_cast<QComboBox *>(control)) {
            const QSignalBlocker quiet(box);
            // Out-of-range or non-numeric indexes are bounded to the items: "7" on a three-item
            // combo selects 2, and "x" selects 0.
            box->setCurrentIndex(qBound(0, value.toInt(), box->count() - 1));
        } else if (auto *check = qobject_cast<QCheckBox *>(control)) {
            const QSignalBlocker quiet(check);
            check->setChecked(value == QLatin1String("1"));
        } else if (auto *spin = qobject_cast<QSpinBox *>(control)) {
            // Text and spin stay in step: a value out of range takes the nearest end.
            const QSignalBlocker quiet(spin);
            spin->setValue(value.trimmed().toInt());
        } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
            const QSignalBlocker quiet(edit);
            edit->setText(value);
        }
    }
    // The rules run here because the signals that would otherwise trigger them were blocked.
    if (mFollowValues)
        mFollowValues();
}

// Forcing a sound to be heard is for sound files the reader can wait for:
// not CD tracks, not ".mp3" and ".aif" files. "Prova..." plays a CD track.
void LinkPage::followSoundSource()
{
    // The controls are found by the object names that the PlaySound table entry gives them; if any
    // is missing, the page gets no Prova button and no rules.
    auto *source = findChild<QComboBox *>(QStringLiteral("optSound"));
    auto *sound = findChild<QLineEdit *>(QStringLiteral("txtSound"));
    auto *force = findChild<QCheckBox *>(QStringLiteral("chkForce"));
    if (!source || !sound || !force)
        return;
    // Added to the row widget that holds the sound field and its chooser button, so it sits on the
    // same form line.
    auto *tryTrack = new QPushButton(QStringLiteral("Prova..."), sound->parentWidget());
    tryTrack->setObjectName(QStringLiteral("cmdTryTrack"));
    sound->parentWidget()->layout()->addWidget(tryTrack);
    connect(tryTrack, &QPushButton::clicked, this, [this, sound] {
        // "3" plays track 3; blank or "abc" reads as 0 and only beeps, as does a context without
        // playCdTrack.
        const int track = sound->text().trimmed().toInt();
        if (track < 1 || !mContext.playCdTrack) {
            QApplication::beep();
            return;
        }
        mContext.playCdTrack(track);
    });
    // Source File with "intro.MP3" gives the suffix "mp3" and disables the force check; source CD
    // track disables it and enables Prova.
    const auto apply = [source, sound, force, tryTrack] {
        const bool cd = source->currentIndex() == int(LinkSoundSource::CdTrack);
        const QString ext = QFileInfo(sound->text()).suffix().toLower();
        force->setEnabled(!cd && ext != QLatin1String("mp3") && ext != QLatin1String("aif"));
        tryTrack->setEnabled(cd);
    };
    connect(source, &QComboBox::currentIndexChanged, this, apply);
    connect(sound, &QLineEdit::textChanged, this, apply);
    mFollowValues = apply;
}

// The chosen file is kept relative to the document's folder.
void LinkPage::chooseFile(int index)
{
    const LinkControlSpec &c = mSpec.controls.at(index);
    // A following chooser sees the page's current values, so its dialog can depend on other
    // controls.
    const WindowFileDialogs::Dialog dialog = c.chooserFor ? c.chooserFor(Values())
                                                          : WindowFileDialogs::Dialog{c.chooserTitle, c.chooserFilters};
    if (dialog.title.isEmpty()) {
        // Nothing to choose from for these values (a CD track, a recording name).
        QApplication::beep();
        return;
    }
    std::optional<QString> chosen;
    // Both choosers start in the document's folder; a cancelled chooser leaves the field
    // unchanged.
    if (dialog.folder) {
        chosen = mUi.chooseFolder(dialog.title, mContext.documentFolder);
    } else {
        FileDialogRequest request;
        request.title = dialog.title;
        request.filters = parseFileFilters(dialog.filters);
        request.initialFolder = mContext.documentFolder;
        chosen = mUi.chooseFile(request);
    }
    if (!chosen)
        return;
    // With document folder "/docs", choosing "/docs/snd/a.wav" stores "snd/a.wav"; with no
    // document folder the chosen path is kept as given.
    const QString relative = mContext.documentFolder.isEmpty() ? *chosen
                                                               : QDir(mContext.documentFolder).relativeFilePath(*chosen);
    // The control at a File index is the line edit made for it; setText emits textChanged, which
    // reports edited().
    static_cast<QLineEdit *>(mControls.at(index))->setText(relative);
}
