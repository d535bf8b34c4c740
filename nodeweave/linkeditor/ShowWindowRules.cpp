/*
 * Keeps the show-window page's controls consistent with each other as the author edits. The
 * constructor finds the page's controls by object name and connects kind, hide and sound changes
 * to Apply; if any control is missing, nothing is connected. Apply recomputes labels, item texts,
 * visibility and enabled states from the current values. It clears the file and ticks replace only
 * when the author picked a new kind. An event filter gives the Delete key a meaning of its own in
 * the sound field.
 */
#include "ShowWindowRules.h"

#include "LinkPage.h"
#include "links/LinkFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>

namespace {

// Returns null when the page isn't laid out with a QFormLayout or the row has no QLabel.
QLabel *labelOf(QWidget *page, QWidget *field)
{
    auto *form = qobject_cast<QFormLayout *>(page->layout());
    return form ? qobject_cast<QLabel *>(form->labelForField(field)) : nullptr;
}

} // namespace

ShowWindowRules::ShowWindowRules(LinkPage &page) : QObject(&page)
{
    mKind = page.findChild<QComboBox *>(QStringLiteral("cboKind"));
    mFile = page.findChild<QLineEdit *>(QStringLiteral("txtWinFile"));
    mSound = page.findChild<QLineEdit *>(QStringLiteral("txtWinSound"));
    mHide = page.findChild<QComboBox *>(QStringLiteral("optHide"));
    mSeconds = page.findChild<QWidget *>(QStringLiteral("txtSeconds"));
    mReplace = page.findChild<QCheckBox *>(QStringLiteral("chkReplace"));
    if (!mKind || !mFile || !mSound || !mHide || !mSeconds || !mReplace)
        return;
    // A file field sits in a row with its chooser button.
    mFileLabel = labelOf(&page, mFile->parentWidget());
    mSecondsLabel = labelOf(&page, mSeconds);
    // Only an author's kind choice passes true, so hide and sound changes never wipe the file.
    connect(mKind, &QComboBox::currentIndexChanged, this, [this] { Apply(true); });
    connect(mHide, &QComboBox::currentIndexChanged, this, [this] { Apply(false); });
    connect(mSound, &QLineEdit::textChanged, this, [this] { Apply(false); });
    mSound->installEventFilter(this);
    // The initial pass uses false, so the loaded file and replace state survive opening the page.
    Apply(false);
}

void ShowWindowRules::Apply(bool kindChosen)
{
    if (!mKind)
        return;
    // Combo indexes are compared to enum values, so the items must stay in LinkWindowKind order.
    const bool video = mKind->currentIndex() == int(LinkWindowKind::Video);
    const bool browser = mKind->currentIndex() == int(LinkWindowKind::Browser);
    if (kindChosen) {
        mFile->clear();
        if (video)
            mReplace->setChecked(true);
    }
    if (mFileLabel)
        mFileLabel->setText(browser ? QStringLiteral("Cartella con le immagini:") : QStringLiteral("File contenuto:"));
    // Only the item's text changes, so the stored index still means AfterSeconds for a video.
    mHide->setItemText(int(LinkHideMode::AfterSeconds),
                       video ? QStringLiteral("Dopo il termine del video") : QStringLiteral("Dopo                   secondi"));
    mSeconds->setVisible(!video);
    if (mSecondsLabel)
        mSecondsLabel->setVisible(!video);
    // Seconds stay enabled only while AfterSeconds is selected, even while hidden for a video.
    mSeconds->setEnabled(mHide->currentIndex() == int(LinkHideMode::AfterSeconds));
    mReplace->setEnabled(!video);
    // SoundEnd is disabled rather than removed so indexes keep their meaning; this needs a
    // QStandardItemModel, the combo's default model.
    if (auto *model = qobject_cast<QStandardItemModel *>(mHide->model()))
        if (QStandardItem *item = model->item(int(LinkHideMode::SoundEnd)))
            item->setEnabled(!mSound->text().isEmpty());
}

bool ShowWindowRules::eventFilter(QObject *watched, QEvent *event)
{
    // Delete is consumed: it empties the sound and moves hide to MouseClick, because SoundEnd
    // needs a sound; clear() also emits textChanged, which reruns Apply.
    if (watched == mSound && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        mSound->clear();
        mHide->setCurrentIndex(int(LinkHideMode::MouseClick));
        return true;
    }
    return QObject::eventFilter(watched, event);
}
