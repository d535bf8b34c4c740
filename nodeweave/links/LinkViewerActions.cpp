/*
 * Every window action finds its target through shownPrimary, checks the state the stage reports,
 * sends any refusal through the message callback given at construction, and leaves the viewer work
 * to the stage. Nothing is kept between calls beyond the stage, the node and the callback, so an
 * object can be built for one link and then dropped.
 */
#include "LinkViewerActions.h"

#include "INavigatorStage.h"
#include "XeColor.h"
#include "XeLanguage.h"
#include "XeNode.h"
#include "XeWindow.h"
#include "links/LinkData.h"

#include <cstdlib>

// A null window (the node has no primary of that kind) and a hidden one both give 0, and each
// caller here reads 0 as no window.
int LinkViewerActions::shownPrimary(int kind) const
{
    const XeWindow *window = mNode.Win(mNode.PrimaryPresent(kind));
    return window && mStage.WindowVisible(window->Id) ? window->Id : 0;
}

int LinkViewerActions::MoveStep(int size, int percent)
{
    // Widened to 64 bits so that size times percent cannot overflow int. Division truncates toward
    // zero and rest is the remainder's size; more than half rounds away from zero, exactly half
    // only when step is odd. With size 100: percent 6 gives 1 with rest 200, a half on an odd
    // step, so 2; percent 2 gives 0 and stays 0; percent -6 gives -1, then -2.
    const qint64 product = qint64(size) * percent;
    qint64 step = product / 400;
    const qint64 rest = std::llabs(product % 400);
    const int sign = product < 0 ? -1 : 1;
    if (rest * 2 > 400 || (rest * 2 == 400 && (step % 2) != 0))
        step += sign;
    return int(step);
}

QUrl LinkViewerActions::SafeAddress(const QString &address)
{
    // StrictMode refuses malformed input rather than repairing it, and the scheme is lowered so
    // that "HTTP" or "MailTo" also pass; callers take an empty URL as a refusal.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const bool safe = url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")
                                        || scheme == QLatin1String("mailto"));
    return safe ? url : QUrl();
}

void LinkViewerActions::ZoomImage(const LinkData &data)
{
    const int id = shownPrimary(XeWindow::Image);
    INavigatorStage::ImageZoom zoom;
    // Checks run in order: a shown Image window whose zoom state the stage can report, then zoom
    // mode, then an initial zoom; each failure has its own message and no zoom is done.
    if (!id || !mStage.ImageZoomState(id, &zoom)) {
        mMessage(MessageIcon::Information, QStringLiteral("L'ingrandimento può essere effettuato solo sulla finestra Immagine del nodo."));
        return;
    }
    if (!zoom.zoomMode) {
        mMessage(MessageIcon::Information, QStringLiteral("L'ingrandimento può essere effettuato solo nella modalità 'Zoom'."));
        return;
    }
    if (!zoom.zoomOn) {
        mMessage(MessageIcon::Warning, QStringLiteral("Per attivare lo zoom è necessario impostare uno zoom iniziale."));
        return;
    }
    const int steps = data.number(LinkField::ZoomImage::Steps);
    // Direction "0" enlarges by the step count; any other value shrinks by the same count.
    const bool enlarge = data.text(LinkField::ZoomImage::Direction) == QLatin1String("0");
    mStage.ZoomImage(id, enlarge ? steps : -steps);
}

void LinkViewerActions::MoveImage(const LinkData &data)
{
    const int id = shownPrimary(XeWindow::Image);
    INavigatorStage::ImageZoom zoom;
    if (!id || !mStage.ImageZoomState(id, &zoom)) {
        mMessage(MessageIcon::Information, QStringLiteral("Lo spostamento può essere effettuato solo sulla finestra Immagine del nodo."));
        return;
    }
    // Unlike zooming, a window outside zoom mode can still be moved; only zoom mode without an
    // initial zoom is refused.
    if (zoom.zoomMode && !zoom.zoomOn) {
        mMessage(MessageIcon::Warning, QStringLiteral("Per attivare lo spostamento è necessario impostare uno zoom iniziale."));
        return;
    }
    const int percent = data.number(LinkField::MoveImage::Step);
    // Vertical moves scale by the height and horizontal ones by the width, so one percent can give
    // two different steps.
    const int vertical = MoveStep(zoom.size.height(), percent);
    const int horizontal = MoveStep(zoom.size.width(), percent);
    // A missing or unknown direction reaches the default case and moves nothing.
    switch (data.choice(LinkField::MoveImage::Direction, LinkMoveDirection(-1))) {
    case LinkMoveDirection::Up: mStage.ScrollImage(id, 0, -vertical); break;
    case LinkMoveDirection::Down: mStage.ScrollImage(id, 0, vertical); break;
    case LinkMoveDirection::Left: mStage.ScrollImage(id, -horizontal, 0); break;
    case LinkMoveDirection::Right: mStage.ScrollImage(id, horizontal, 0); break;
    default: break;
    }
}

void LinkViewerActions::PlayVideo(const LinkData &data)
{
    // The video of element 0, the one primary windows use.
    const int id = shownPrimary(XeWindow::Video);
    if (!id)
        return;
    const QString command = data.text(LinkField::PlayVideo::Command);
    // Command "0" toggles playback and "1" stops it; any other value does nothing.
    if (command == QLatin1String("0"))
        mStage.ToggleVideo(id);
    else if (command == QLatin1String("1"))
        mStage.StopVideo(id);
}

void LinkViewerActions::AnchorText(const LinkData &data, int textWindow)
{
    // The text a link of this set showed, while it shows; else the node's own text.
    int id = textWindow > 0 && mStage.WindowVisible(textWindow) ? textWindow : 0;
    if (!id)
        id = shownPrimary(XeWindow::Text);
    if (!id) {
        mMessage(MessageIcon::Warning, QStringLiteral("Nessuna finestra testo presente nel nodo."));
        return;
    }
    if (!mStage.ShowTextAnchor(id, data.number(LinkField::AnchorText::Anchor)))
        mMessage(MessageIcon::Warning, QStringLiteral("Riferimento all'interno del testo non trovato."));
}

void LinkViewerActions::OpenInInternetWindow(const QString &address, const QString &failure)
{
    const int id = shownPrimary(XeWindow::Internet);
    // Without a shown Internet window nothing happens and the failure text is not shown.
    if (!id)
        return;
    const QUrl url = SafeAddress(address);
    if (url.isEmpty() || !mStage.OpenInWindow(id, url))
        mMessage(MessageIcon::Warning, failure);
}

bool LinkViewerActions::WebCommand(const LinkData &data)
{
    // A primary window with a viewer first, then any other with one.
    int id = shownPrimary(XeWindow::Internet);
    // Windows are numbered from 1 to WinCount; the loop stops at the first shown non-primary
    // Internet window.
    for (int i = 1; !id && i <= mNode.WinCount(); ++i) {
        const XeWindow *w = mNode.Win(i);
        if (w->WinType == XeWindow::Internet && !w->Primary && mStage.WindowVisible(w->Id))
            id = w->Id;
    }
    if (!id)
        return false;
    // A missing command number is passed on as -1.
    mStage.WebCommand(id, data.number(LinkField::WebCommand::Command, -1));
    return true;
}

void LinkViewerActions::TextNote(const LinkData &data, const QString &text, const QPoint &twips, int country)
{
    INavigatorStage::NoteStyle style;
    style.font.setFamily(data.text(LinkField::TextNote::FontName));
    const int size = data.number(LinkField::TextNote::FontSize);
    // A size of 0 or less keeps the font's default point size.
    if (size > 0)
        style.font.setPointSize(size);
    style.font.setBold(data.boolText(LinkField::TextNote::Bold));
    style.font.setItalic(data.boolText(LinkField::TextNote::Italic));
    style.font.setStrikeOut(data.boolText(LinkField::TextNote::Strikethrough));
    style.font.setUnderline(data.boolText(LinkField::TextNote::Underline));
    style.text = XeColor::fromStored(data.number(LinkField::TextNote::TextColor));
    style.back = XeColor::fromStored(data.number(LinkField::TextNote::BackColor));
    mStage.ShowTextNote(XeLanguage::LocalizedText(text, country), style, twips);
}
