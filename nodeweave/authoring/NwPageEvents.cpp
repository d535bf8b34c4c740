/*
 * Turns viewer events into link runs or link descriptions. ViewerClicked finds the clicked
 * viewer's window and hands the id to one handler per window type. The Test methods serve double
 * clicks in authoring mode. Every run goes through run(), which loads the shared linker from the
 * context, executes it and, if the linker reports a change, hands the rewritten links to the
 * owner. A click on a background button stores that button's id in mCurrentButton, which
 * CurrentButton() returns.
 */
#include "NwPageEvents.h"

#include "IXeSound.h"
#include "IXeViewer.h"
#include "NwContext.h"
#include "XeButton.h"
#include "XeEvaluator.h"
#include "XeLanguage.h"
#include "XeTwips.h"
#include "XeUtility.h"
#include "XeWindow.h"
#include "XeWinBrowser.h"
#include "XeWinImage.h"
#include "XeWinText.h"
#include "links/ConditionChooser.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>

#include <limits>

namespace {

// The hourglass while a handler runs; the pointer comes back however it ends.
class WaitCursor
{
public:
    // Override cursors stack in Qt, so each restore in the destructor undoes exactly the one set
    // here.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// A link id as windows number them; ids out of range bear no link.
std::optional<qint16> linkId(qint64 id)
{
    // Zero, and any id outside qint16, yields no link. For example, 40000 gives nullopt, while -5
    // and 12 pass through unchanged.
    if (id == 0 || id == std::numeric_limits<qint32>::min() || id < std::numeric_limits<qint16>::min()
        || id > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(id);
}

} // namespace

NwPageEvents::NwPageEvents(NwContext &context, QObject *parent) : QObject(parent), mCtx(context) {}

bool NwPageEvents::readerMode() const
{
    return mCtx.readerMode();
}

const XeWindow *NwPageEvents::windowOf(const IXeViewer *viewer) const
{
    return viewer ? mCtx.document.Model().Window(viewer->Window()) : nullptr;
}

void NwPageEvents::run(const XeLinkSet &links, const QPoint &at, const NwLinkOwner &owner)
{
    // Coordinates are clamped to 0..32767 before the narrowing cast, so they cannot wrap. For
    // example, x = -10 becomes 0 and x = 40000 becomes 32767.
    mCtx.linker.SetMouseX(qint16(qBound(0, at.x(), 32767)));
    mCtx.linker.SetMouseY(qint16(qBound(0, at.y(), 32767)));
    mCtx.linker.SetLinks(links);
    // The position and the links must be set before ExecuteLink, which reads them from the linker.
    mCtx.linker.ExecuteLink();
    // Links are written back only when the run changed them; otherwise the owner is not touched.
    if (mCtx.linker.Modified())
        owner.Keep(mCtx.document, mCtx.linker.Links());
}

int NwPageEvents::ChooseCondition(const XeButton &button) const
{
    // The evaluator sees the document's variables and empty questionnaire totals, so Choose tests
    // the button's conditions in their listed order against those values alone.
    XeEvaluator evaluator;
    const NoQuestionnaireTotals totals;
    ConditionChooser::Fill(evaluator, mCtx.document.Model().Variables, totals);
    return ConditionChooser::Choose(button.ConditionList(), evaluator);
}

void NwPageEvents::ViewerClicked(IXeViewer *viewer, int id, const QPoint &press)
{
    const XeWindow *window = windowOf(viewer);
    // A viewer with no window in the model does nothing; only a text viewer logs the miss.
    if (!window) {
        if (viewer && viewer->Kind() == XeWindow::Text)
            XeUtility::Log(QStringLiteral("Nodeweave.xewText_Click: nessuna finestra selezionata"));
        return;
    }
    // The wait cursor covers every branch below, including a branch that finds nothing to run.
    WaitCursor wait;
    switch (window->WinType) {
    case XeWindow::Background:
        backgroundButton(viewer->Window(), *window, id, press);
        break;
    case XeWindow::Image: {
        // Image buttons have no conditions and never become the current button.
        const std::optional<XeButton> button = window->ButtonById(qint16(id));
        // Outside reader mode a click on an image button does nothing here.
        if (button && readerMode())
            run(button->Links, press, NwLinkOwner::Button(viewer->Window(), button->Id));
        break;
    }
    case XeWindow::Text:
        hotWord(viewer, *window, id, press);
        break;
    case XeWindow::Browser:
        frame(viewer, *window, id, press);
        break;
    default:
        break;
    }
}

void NwPageEvents::backgroundButton(const XeWindowHandle &handle, const XeWindow &window, int id, const QPoint &at)
{
    const std::optional<XeButton> button = window.ButtonById(qint16(id));
    if (!button)
        return;
    // The current button is recorded in both modes, before the mode check.
    mCurrentButton = button->Id;
    if (!readerMode())
        return;
    if (button->HasConditions()) {
        const int k = ChooseCondition(*button);
        // A result of 0 means no condition holds, and nothing runs. Otherwise the owner gets the
        // condition number, so a rewritten set goes back to that condition.
        if (k == 0)
            return;
        run(button->ConditionLinks(k), at, NwLinkOwner::Button(handle, button->Id, k));
        return;
    }
    run(button->Links, at, NwLinkOwner::Button(handle, button->Id));
}

void NwPageEvents::hotWord(IXeViewer *viewer, const XeWindow &window, int id, const QPoint &at)
{
    const std::optional<qint16> link = linkId(id);
    if (!link)
        return;
    const XeLinkSet links = window.FindLnkById(*link);
    // An id that maps to a link but has no links beeps in either mode; an id out of range returns
    // silently.
    if (links.isEmpty()) {
        QApplication::beep();
        return;
    }
    if (readerMode()) {
        run(links, at, NwLinkOwner::WindowLinks(viewer->Window(), *link));
        return;
    }
    // In authoring mode the linker holds the set only so that it can describe the first link;
    // nothing runs.
    mCtx.linker.SetLinks(links);
    emit messageShown(mCtx.linker.LinkDescr(1));
}

void NwPageEvents::frame(IXeViewer *viewer, const XeWindow &window, int id, const QPoint &at)
{
    if (!readerMode()) {
        // In authoring mode the link is looked up through the page selection, not through this
        // viewer.
        FrameSelected(nullptr, id);
        return;
    }
    const QString sound = mCtx.document.Model().Prefs.FrameSound;
    // The frame sound plays on every frame change in reader mode, even when the frame has no link.
    // It needs both a sound preference and a sound service.
    if (!sound.isEmpty() && mCtx.sound)
        mCtx.sound->Reader().PlayChannel(XeSoundChannel::FrameChange,
                                         mCtx.language.LocalizedFile(mCtx.document.Model().Source.ResolveFile(sound)));
    const std::optional<qint16> link = linkId(id);
    const XeLinkSet links = link ? window.FindLnkById(*link) : XeLinkSet();
    if (!links.isEmpty())
        run(links, at, NwLinkOwner::WindowLinks(viewer->Window(), *link));
}

void NwPageEvents::ImageDoubleClicked(IXeViewer *viewer)
{
    const XeWindow *window = windowOf(viewer);
    auto *image = qobject_cast<XeWinImage *>(viewer);
    if (!window || !image || !readerMode())
        return;
    const XeZoomProp &zoom = window->ZoomProp;
    // This applies only to an image whose zoom mode is 0 and whose action mode is 1; other
    // settings are left to the image itself.
    if (zoom.ZoomMode != 0 || zoom.ActionMode != 1)
        return;
    // The second press of the double click, as the image's own press handling
    // takes it: it toggles the enlargement the first press toggled back.
    image->SetZoomActive(!image->Zoom().Active);
    // If the toggle leaves the zoom active, the double click ends there and nothing moves.
    if (image->Zoom().Active)
        return;
    WaitCursor wait;
    const QRect own(window->Left, window->top, window->Width, window->Height);
    const QRect page(0, 0, XeTwips::FromPixels(mCtx.document.Model().Prefs.Width),
                     XeTwips::FromPixels(mCtx.document.Model().Prefs.Height));
    // The image is hidden and pending events are processed before the move, so the old place is
    // handled before the image appears in the new one.
    image->hide();
    QCoreApplication::processEvents();
    // The rectangle toggles. If the image sits exactly on its own stored rectangle, it takes the
    // whole page; from anywhere else it goes back to its own place.
    image->MoveTwips(image->GeometryTwips() == own ? page : own);
    image->raise();
    image->show();
}

void NwPageEvents::FrameSelected(IXeViewer *viewer, int id)
{
    Q_UNUSED(viewer);
    const QString edit = QStringLiteral("mnuWinEditLink");
    const XeWindow *window = nullptr;
    const auto &selection = mCtx.pageController.selection();
    if (!selection.isEmpty())
        window = mCtx.document.Model().Window(selection.first().Win);
    const std::optional<qint16> link = linkId(id);
    const XeLinkSet links = window && link ? window->FindLnkById(*link) : XeLinkSet();
    // With no selection, an id out of range, or no links, the edit-link menu item is disabled.
    if (links.isEmpty()) {
        mCtx.pageController.setEnabled(edit, false);
        return;
    }
    mCtx.linker.SetLinks(links);
    emit messageShown(mCtx.linker.LinkDescr(1));
    mCtx.pageController.setEnabled(edit, true);
}

QString NwPageEvents::ConditionPrompt(const QStringList &conditions)
{
    // One condition a line (a line feed: what a dialog here breaks lines at).
    QStringList lines{QStringLiteral("Indica il numero relativo alla condizione da eseguire scegliendola dalla lista sottostante:")};
    // For example, conditions {"a", "b"} give the heading followed by "1 - a" and "2 - b".
    for (int i = 0; i < conditions.size(); ++i)
        lines << QStringLiteral("%1 - %2").arg(i + 1).arg(conditions.at(i));
    return lines.join(QLatin1Char('\n'));
}

void NwPageEvents::TestButton(const XeWindowHandle &window, const XeButton &button)
{
    WaitCursor wait;
    // A test has no real click, so the page centre in twips stands in as the click position.
    const QPoint centre(XeTwips::FromPixels(mCtx.document.Model().Prefs.Width) / 2,
                        XeTwips::FromPixels(mCtx.document.Model().Prefs.Height) / 2);
    if (!button.HasConditions()) {
        // A plain button with no links does nothing.
        if (!button.Links.isEmpty())
            run(button.Links, centre, NwLinkOwner::Button(window, button.Id));
        return;
    }
    const QStringList conditions = button.ConditionList();
    // The wait cursor is lifted while the user types and pushed again afterwards, which keeps the
    // stack balanced for WaitCursor's destructor.
    QGuiApplication::restoreOverrideCursor();
    const std::optional<QString> answer = mCtx.ui.inputText(QStringLiteral("Tasto condizione"), ConditionPrompt(conditions), QString());
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (!answer)
        return;
    bool number = false;
    const int n = answer->trimmed().toInt(&number);
    // Only a whole number from 1 to the number of conditions runs. For example, " 2 " with three
    // conditions runs condition 2, while "0", "4" or "x" do nothing.
    if (!number || n < 1 || n > conditions.size())
        return;
    run(button.ConditionLinks(n), centre, NwLinkOwner::Button(window, button.Id, n));
}

void NwPageEvents::TestFrame(IXeViewer *viewer, const QPoint &at)
{
    const XeWindow *window = windowOf(viewer);
    auto *browser = qobject_cast<XeWinBrowser *>(viewer);
    // This test runs only in authoring mode and only for a browser viewer.
    if (!window || !browser || readerMode())
        return;
    const std::optional<qint16> link = linkId(browser->FindSelectedLink());
    const XeLinkSet links = link ? window->FindLnkById(*link) : XeLinkSet();
    if (links.isEmpty())
        return;
    WaitCursor wait;
    run(links, at, NwLinkOwner::WindowLinks(viewer->Window(), *link));
}

void NwPageEvents::TestHotWord(IXeViewer *viewer)
{
    const XeWindow *window = windowOf(viewer);
    auto *text = qobject_cast<XeWinText *>(viewer);
    if (!window || !text) {
        XeUtility::Log(QStringLiteral("Nodeweave.xewText_DblClick: nessuna finestra selezionata"));
        return;
    }
    const std::optional<qint16> link = linkId(text->htag());
    if (!link)
        return;
    WaitCursor wait;
    // Unsaved text is offered for saving first. Any answer other than Yes, or a failed save, stops
    // the test.
    if (viewer->Modified()) {
        QGuiApplication::restoreOverrideCursor();
        const Answer answer = mCtx.ui.ask(MessageIcon::Question, mCtx.title(),
                                          QStringLiteral("Vuoi memorizzare i cambiamenti in '")
                                              + QFileInfo(window->FileName).fileName() + QStringLiteral("'?"),
                                          MessageButtons::YesNoCancel, Answer::Yes);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        if (answer != Answer::Yes || !viewer->Save())
            return;
    }
    const XeLinkSet links = window->FindLnkById(*link);
    if (links.isEmpty()) {
        mCtx.ui.showMessage(MessageIcon::Warning, mCtx.title(), NoLinkMessage());
        return;
    }
    if (!readerMode())
        run(links, viewer->GeometryTwips().center(), NwLinkOwner::WindowLinks(viewer->Window(), *link));
}
