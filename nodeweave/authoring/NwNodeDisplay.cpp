/*
 * Puts the windows of the navigator's current node on screen through viewer widgets made by the
 * host, and takes them down again. Follow ties ShowNode and HideNode to node changes, and the
 * constructor ties them to document edits. Viewers are pooled per window kind in mElements by
 * index: element 0 serves a primary window, while higher elements are made or reused through
 * LoadNewViewer and marked Idle when hidden. mShown binds each window handle (current node, window
 * id) to its viewer, and later calls look windows up there. The background has its own single
 * viewer, mBackground, laid over the whole page and lowered beneath the others.
 */
#include "NwNodeDisplay.h"

#include "INwNodeSound.h"
#include "INwViewerHost.h"
#include "IXeViewer.h"
#include "links/LinkAction.h"
#include "links/LinkData.h"
#include "NwContext.h"
#include "NwPageController.h"
#include "XeColor.h"
#include "XeTwips.h"
#include "XeUtility.h"
#include "XeSlide.h"
#include "XeTextNote.h"
#include "XeWinImage.h"
#include "XeWinInternet.h"
#include "XeWinOle.h"
#include "XeWinText.h"
#include "classNavigator.h"
#include "richtext/XeRichTextCache.h"
#include "ui/UiServices.h"

#include <QFileInfo>

#include <exception>

namespace {

QString viewerErrorText(int kind)
{
    // The message names the window kind through XeWindow::KindTitle, and warnKind may add a detail
    // line to it.
    return QStringLiteral("Errore nella visualizzazione della finestra %1.").arg(XeWindow::KindTitle(kind));
}

// Web addresses are not files on this machine; everything else must exist.
bool fileMissing(const XeWindow &window)
{
    // An Internet window whose address has a scheme other than file, or a Browser window naming an
    // existing folder, is never reported missing.
    if (window.WinType == XeWindow::Internet && XeWinInternet::Address(window.FileName).scheme() != QLatin1String("file"))
        return false;
    if (window.WinType == XeWindow::Browser && XeUtility::FolderExists(window.FileName))
        return false;
    return !XeUtility::FileExists(window.FileName);
}

// A picture larger than the page is fitted into it keeping its proportion.
QSize fittedPictureTwips(const QSize &pixels, const QSize &pagePixels)
{
    // Products are taken in qint64 so that large pictures cannot overflow int. With P twips per
    // pixel, a 2000x1000 picture on an 800x600 page gives width min(2000P, 800P) = 800P and height
    // 400P, which fits. A 1000x2000 picture gives width 800P and height 1600P, which exceeds 600P,
    // so height becomes 600P and width 600P*1000/2000 = 300P.
    const qint64 pageW = qint64(pagePixels.width()) * XeTwips::PerPixel;
    const qint64 pageH = qint64(pagePixels.height()) * XeTwips::PerPixel;
    qint64 width = std::min<qint64>(qint64(pixels.width()) * XeTwips::PerPixel, pageW);
    // max(1, …) only guards the division; the caller passes a non-empty size.
    qint64 height = width * pixels.height() / std::max(1, pixels.width());
    if (height > pageH) {
        height = pageH;
        width = height * pixels.width() / std::max(1, pixels.height());
    }
    return QSize(int(width), int(height));
}

} // namespace

NwNodeDisplay::NwNodeDisplay(NwContext &context, INwViewerHost &host, INwNodeSound &sound, QObject *parent)
    : QObject(parent), mCtx(context), mHost(host), mSound(sound), mTextCache(std::make_unique<XeRichTextCache>())
{
    // Viewers let go of what an edit is about to destroy and show it again after.
    const XeDocumentController &document = mCtx.document;
    // A reset takes every viewer down, background included, before the model goes.
    connect(&document, &XeDocumentController::documentAboutToBeReset, this, [this] { HideAllViewers(true); });
    // Only a change to the node on screen matters. Its background is cleared too, since the
    // replaced node may not have one.
    connect(&document, &XeDocumentController::nodeAboutToBeReplaced, this, [this](int node) {
        if (node == mCtx.navigator.CurrNode())
            HideNode(true, false);
    });
    connect(&document, &XeDocumentController::nodeReplaced, this, [this](int node) {
        // reload is false here, so viewers whose file is unchanged do not read it again.
        if (node == mCtx.navigator.CurrNode())
            ShowNode(false);
    });
    connect(&document, &XeDocumentController::windowAboutToBeRemoved, this, [this](const XeWindowHandle &handle) {
        if (handle.Node != mCtx.navigator.CurrNode())
            return;
        // The removed window is looked up while it still exists, so its handle can be unbound.
        if (XeNode *node = currentNode())
            HideWindow(node->FindWinById(handle.WindowId), false);
    });
}

NwNodeDisplay::~NwNodeDisplay() = default;

XeNode *NwNodeDisplay::currentNode() const
{
    return mCtx.document.Model().Nodes(mCtx.navigator.CurrNode());
}

XeWindowHandle NwNodeDisplay::handleOf(const XeWindow *window) const
{
    // A handle depends on the navigator's current node, so it must be taken while that node is the
    // one on screen. A null window gives id 0.
    return {mCtx.navigator.CurrNode(), window ? window->Id : qint16(0)};
}

bool NwNodeDisplay::playMode() const
{
    return mCtx.pageController.mode() == NwPageController::Mode::Reader;
}

XeViewerEnvironment NwNodeDisplay::Environment() const
{
    // Built fresh on each call from the model's preferences and the settings, so edits to either
    // reach the next viewer loaded.
    XeViewerEnvironment env;
    env.Country = mCtx.language.Country();
    env.ButtonSound = mCtx.document.Model().Prefs.ButtonSound;
    env.ButtonPointer = mCtx.document.Model().Prefs.ButtonPointer;
    if (mCtx.settings.AutoHtxLinkColor())
        env.HotWordColor = XeColor::fromStored(mCtx.settings.HtxLinkColor());
    env.PagePixels = QSize(mCtx.document.Model().Prefs.Width, mCtx.document.Model().Prefs.Height);
    env.TextCache = mTextCache.get();
    // Source location and sound are given to viewers only in Reader mode. Sound stays null when
    // the context has no sound object.
    if (playMode()) {
        env.SourceLocation = mCtx.document.Model().Source.Location;
        env.SourceMode = mCtx.document.Model().Source.Mode;
        env.Sound = mCtx.sound ? &mCtx.sound->Reader() : nullptr;
    }
    return env;
}

// ---------------------------------------------------------------- node

void NwNodeDisplay::Follow(classNavigator &navigator)
{
    // Hiding runs before the node changes, because handles are made from the current node; after
    // the change they would no longer match what mShown holds.
    connect(&navigator, &classNavigator::nodeAboutToChange, this, [this] { HideNode(false, false); });
    connect(&navigator, &classNavigator::nodeChanged, this, [this] { ShowNode(true); });
}

void NwNodeDisplay::ShowNode(bool reload)
{
    mHost.CloseNoteEditor();
    XeNode *node = currentNode();
    if (!node)
        return;
    mHost.PreparePage(Environment().PagePixels);
    // Read before the loop and set true only at the end, so every effect decision on this visit
    // sees whether the node was visited before.
    const bool visited = node->Visited;
    if (playMode()) {
        // With NoEffectsOnBack, a revisited node plays no sound.
        if (!(node->Prop.NoEffectsOnBack && visited))
            PlayNodeSound();
    } else {
        // Only in edit mode: clears the author's selection and repaints the page.
        mHost.ClearSelection();
        mHost.RefreshPage();
    }
    // Windows are numbered from 1. Only the first window can act as the page's background; without
    // one the document border shows and a background left from another node is hidden.
    const XeWindow *first = node->Win(1);
    if (first && first->WinType == XeWindow::Background) {
        mHost.SetDocBorderVisible(false);
    } else {
        mHost.SetDocBorderVisible(true);
        hideBackground();
    }
    // The windows are named by id before the first is shown: a window list
    // that changes while windows are shown (a viewer's error, a link) can
    // neither make the loop skip a window nor show one twice.
    QList<qint16> primaries;
    for (int i = 1; i <= node->WinCount(); ++i)
        if (node->Win(i)->Primary)
            primaries.append(node->Win(i)->Id);
    for (const qint16 id : std::as_const(primaries)) {
        XeWindow *window = node->FindWinById(id);
        if (!window || !window->Primary)
            continue;
        if (window->WinType == XeWindow::Background)
            showBackground(*window, effectsFor(*node, *window, visited), visited);
        else if (XeWindow::IsValidKind(window->WinType))
            showViewerWindow(*window, reload, effectsFor(*node, *window, visited));
    }
    // Reader state, never stored: not an edit of the document.
    node->Visited = true;
}

void NwNodeDisplay::HideNode(bool clearBackground, bool keepInnerObjects)
{
    if (XeNode *node = currentNode()) {
        // Walks backwards and leaves the background in place unless clearBackground asks for it,
        // so a node change can keep it until ShowNode replaces it.
        for (int i = node->WinCount(); i >= 1; --i) {
            XeWindow *window = node->Win(i);
            if (window && window->WinType != XeWindow::Background)
                HideWindow(window, keepInnerObjects);
        }
    }
    if (clearBackground)
        hideBackground();
}

bool NwNodeDisplay::effectsFor(const XeNode &node, const XeWindow &window, bool visited) const
{
    // Edit mode never plays entrance effects.
    if (!playMode())
        return false;
    // With NoEffectsOnBack, primary windows animate only on a first visit. Windows shown by links
    // are non-primary and still animate on every visit.
    if (node.Prop.NoEffectsOnBack && window.Primary)
        return !visited;
    return true;
}

bool NwNodeDisplay::runsEffect(bool effects, const XeWindow &window) const
{
    // Capture mode and an effect Mode of 0 also mean a plain show.
    return effects && playMode() && !mCtx.captureMode && window.FxEffect.Mode != 0;
}

// ---------------------------------------------------------------- one window

void NwNodeDisplay::ShowWindow(XeWindow *window, bool reload)
{
    XeNode *node = currentNode();
    // A window the current node does not hold, for which IndexOf gives 0, is ignored.
    if (!window || !node || node->IndexOf(window) == 0)
        return;
    const bool visited = node->Visited;
    if (window->WinType == XeWindow::Background)
        showBackground(*window, effectsFor(*node, *window, visited), visited);
    else if (XeWindow::IsValidKind(window->WinType))
        showViewerWindow(*window, reload, effectsFor(*node, *window, visited));
}

void NwNodeDisplay::showViewerWindow(XeWindow &window, bool reload, bool effects)
{
    const int kind = window.WinType;
    // A window with no file is skipped silently and is not hidden.
    if (window.FileName.isEmpty())
        return;
    // Checks run before any viewer is taken: the Internet engine first, then the file. Each
    // failure warns and hides whatever the window had shown.
    if (kind == XeWindow::Internet && !mHost.InternetEngineAvailable()) {
        mCtx.ui.showMessage(MessageIcon::Warning, mCtx.title(),
                            QStringLiteral("La finestra Internet non può essere caricata poichè su questo computer "
                                           "non è presente il motore di Internet Explorer."));
        HideWindow(&window, false);
        return;
    }
    if (fileMissing(window)) {
        warnFile(window.FileName);
        HideWindow(&window, false);
        return;
    }
    try {
        bool fresh = false;
        // viewerFor binds the handle to the viewer before loading, so every HideWindow below can
        // find and unbind it.
        IXeViewer *viewer = viewerFor(window, &fresh);
        if (!viewer) {
            warnKind(kind);
            HideWindow(&window, false);
            return;
        }
        // Without InvalidateFile, a viewer already holding this file would not read it again.
        if (reload)
            viewer->InvalidateFile();

        // What the viewer is handed: the window as stored, with the
        // display's rules applied to a copy so the document stays as saved.
        std::unique_ptr<XeWindow> settings = window.Clone(window.Document());
        // For ImageMode 1, zoom action modes 1 and 3 are turned off, and mode 2 keeps its action
        // but loses its move mode. Only the copy is changed.
        if (kind == XeWindow::Image && settings->ImageMode == 1) {
            XeZoomProp &zoom = settings->ZoomProp;
            if (zoom.ActionMode == 1 || zoom.ActionMode == 3)
                zoom.ActionMode = 0;
            if (zoom.ActionMode == 2)
                zoom.MoveMode = 0;
        }
        if (kind == XeWindow::Text) {
            // A transparent background is used only in Reader mode and only when no entrance
            // effect runs.
            settings->TranspBackg = playMode() && window.TranspBackg && window.FxEffect.Mode == 0;
            // Where the reader left the text on the last visit.
            const auto kept = mScrollPositions.constFind(scrollKey(window));
            // Positions come from KeepScrollPositions and are applied only in Reader mode.
            if (playMode() && kept != mScrollPositions.constEnd()) {
                settings->ScrollHValue = kept->x();
                settings->ScrollVValue = kept->y();
            }
        }

        viewer->SetEnvironment(Environment());
        viewer->SetPlayMode(playMode());
        if (!loadInto(viewer, *settings)) {
            HideWindow(&window, false);
            return;
        }

        // A window saved at 0 x 0 is shown at the size of what it shows.
        // The size stays on the page: showing a node never edits the document.
        QRect place(window.Left, window.top, window.Width, window.Height);
        // Only a 0 x 0 window is resized. Images are fitted to the page, videos take their natural
        // pixels times PerPixel, and text, or video with no natural size, gets the default. Other
        // kinds stay 0 x 0.
        if (window.Width == 0 && window.Height == 0) {
            const QSize natural = viewer->NaturalSize();
            if (kind == XeWindow::Image && !natural.isEmpty())
                place.setSize(fittedPictureTwips(natural, Environment().PagePixels));
            else if (kind == XeWindow::Video && !natural.isEmpty())
                place.setSize(natural * XeTwips::PerPixel);
            else if (kind == XeWindow::Text || kind == XeWindow::Video)
                place.setSize(QSize(kDefaultTextWidth, kDefaultTextHeight));
        }
        viewer->MoveTwips(place);

        // In edit mode, links the viewer no longer carries are pruned: mode 0 for text, mode -1
        // for browser.
        if (!playMode() && kind == XeWindow::Text)
            PruneWindowLinks(&window, 0);
        if (!playMode() && kind == XeWindow::Browser)
            PruneWindowLinks(&window, -1);

        if (auto *image = qobject_cast<XeWinImage *>(viewer); image && playMode())
            image->ShowAllRemanentButtons();

        // Raised so it lies above the background, which showBackground lowers.
        viewer->raise();
        if (runsEffect(effects, window))
            viewer->PlayEntrance(window.FxEffect);
        else
            viewer->show();
        viewer->update();

        // Video starts only in Reader mode outside capture. StopSound pauses the node's sound
        // before AutoPlay starts the clip.
        if (kind == XeWindow::Video && playMode() && !mCtx.captureMode) {
            if (window.StopSound)
                mSound.PauseNodeSound();
            if (window.AutoPlay)
                viewer->PlayMedia();
        }
        Q_UNUSED(fresh);
    } catch (const std::exception &e) {
        // Any std::exception from the viewer is logged, reported as a failure of this kind and the
        // window hidden. Other exceptions pass on.
        XeUtility::Log(QStringLiteral("frmBuilder.ShowWindow: %1").arg(QString::fromLocal8Bit(e.what())));
        warnKind(kind);
        HideWindow(&window, false);
    }
}

void NwNodeDisplay::showBackground(XeWindow &window, bool effects, bool visited)
{
    // Unlike other windows, an empty background warns and clears the old background.
    if (window.FileName.isEmpty()) {
        mCtx.ui.showMessage(MessageIcon::Warning, mCtx.title(), QStringLiteral("Nessun file inserito nella finestra."));
        hideBackground();
        return;
    }
    IXeViewer *viewer = backgroundViewer();
    if (!viewer) {
        warnKind(XeWindow::Background);
        mHost.SetDocBorderVisible(true);
        return;
    }
    if (fileMissing(window)) {
        warnFile(window.FileName);
        hideBackground();
        mHost.SetDocBorderVisible(true);
        return;
    }
    // The background covers the whole page whatever size it was saved at.
    const QRect place(QPoint(0, 0), Environment().PagePixels * XeTwips::PerPixel);
    // Moved only when the geometry differs, so reshowing the same page does not move it.
    if (viewer->GeometryTwips() != place)
        viewer->MoveTwips(place);
    viewer->SetEnvironment(Environment());
    viewer->SetPlayMode(playMode());
    // Cleared and bound before loading, so HideWindow on this handle finds the background during
    // and after the load.
    viewer->Clear();
    mShown.Bind(handleOf(&window), viewer);
    std::unique_ptr<XeWindow> settings = window.Clone(window.Document());
    // The copy is forced to the whole page; the stored window keeps its saved place.
    settings->Left = 0;
    settings->top = 0;
    settings->Width = place.width();
    settings->Height = place.height();
    if (!loadInto(viewer, *settings)) {
        hideBackground();
        mHost.SetDocBorderVisible(true);
        return;
    }
    // Lowered so every viewer window stays on top of it.
    viewer->lower();
    // Unlike runsEffect, this does not look at the effect Mode. Any revisit in Reader mode shows
    // without an effect.
    const bool withEffect = !mCtx.captureMode && !(playMode() && visited) && effects;
    if (withEffect)
        viewer->PlayEntrance(window.FxEffect);
    else
        viewer->show();
    viewer->update();
}

bool NwNodeDisplay::loadInto(IXeViewer *viewer, const XeWindow &settings)
{
    QStringList errors;
    // The pointer to the outer collector is saved and restored, so a load started during another
    // load collects its own errors. On an exception it is restored before rethrowing.
    QStringList *outer = mLoadErrors;
    mLoadErrors = &errors;
    bool loaded = false;
    try {
        loaded = viewer->Load(settings);
    } catch (...) {
        mLoadErrors = outer;
        throw;
    }
    mLoadErrors = outer;
    // Each file is reported once: the viewer's own words when it gave any.
    errors.removeDuplicates();
    if (!loaded && errors.isEmpty())
        warnKind(settings.WinType);
    for (const QString &message : std::as_const(errors))
        mCtx.ui.showMessage(MessageIcon::Warning, mCtx.title(), message);
    return loaded;
}

void NwNodeDisplay::showViewerError(const QString &message)
{
    // During loadInto, messages are gathered; at any other time they are shown at once.
    if (mLoadErrors)
        mLoadErrors->append(message);
    else
        mCtx.ui.showMessage(MessageIcon::Warning, mCtx.title(), message);
}

void NwNodeDisplay::warnFile(const QString &path)
{
    mCtx.ui.showMessage(MessageIcon::Warning, mCtx.title(), QStringLiteral("File non trovato.\n\n") + path);
}

void NwNodeDisplay::warnKind(int kind, const QString &detail)
{
    QString text = viewerErrorText(kind);
    if (!detail.isEmpty())
        text += QLatin1Char('\n') + detail;
    mCtx.ui.showMessage(MessageIcon::Warning, mCtx.title(), text);
}

void NwNodeDisplay::HideWindow(XeWindow *window, bool keepInnerObjects)
{
    Q_UNUSED(keepInnerObjects);   // inner objects are part of the viewer here
    if (!window)
        return;
    // A background window hides the background only when mShown binds this handle, so a window
    // from another node does not take down the current one.
    if (window->WinType == XeWindow::Background) {
        if (mShown.Viewer(handleOf(window)))
            hideBackground();
        return;
    }
    const XeWindowHandle handle = handleOf(window);
    IXeViewer *viewer = mShown.Viewer(handle);
    if (!viewer)
        return;
    // A hidden viewer keeps its file: the next window it shows replaces it,
    // and showing the same one again reads nothing.
    viewer->hide();
    // Transparency is switched off so the element starts opaque for whichever window it shows
    // next.
    if (auto *text = qobject_cast<XeWinText *>(viewer))
        text->SetTranspBackg(false);
    viewer->StopMedia();
    mShown.Unbind(handle);
    // An element beyond 0 waits, hidden, for the next window of its kind.
    if (viewer->property("Index").toInt() > 0)
        viewer->setProperty("Idle", true);
}

QString NwNodeDisplay::scrollKey(const XeWindow &window) const
{
    // Keys on the current node and window id: node 12, window 3 gives "12|3".
    return QStringLiteral("%1|%2").arg(mCtx.navigator.CurrNode()).arg(window.Id);
}

void NwNodeDisplay::KeepScrollPositions()
{
    const XeNode *node = currentNode();
    if (!node)
        return;
    // Only primary text windows on screen are kept.
    for (int i = 1; i <= node->WinCount(); ++i) {
        const XeWindow *window = node->Win(i);
        if (!window || !window->Primary || window->WinType != XeWindow::Text)
            continue;
        const auto *text = qobject_cast<const XeWinText *>(ViewerOf(window));
        if (!text)
            continue;
        // operator[] adds a (0,0) point for a window not yet kept. ScrollBars 2 or 3 keep the
        // vertical value, 1 keeps the horizontal, and any other value leaves the kept point as it
        // was.
        QPoint &kept = mScrollPositions[scrollKey(*window)];
        if (window->ScrollBars == 2 || window->ScrollBars == 3)
            kept.setY(text->VScrollValue());
        else if (window->ScrollBars == 1)
            kept.setX(text->HScrollValue());
    }
}

void NwNodeDisplay::StopBackgroundEffects()
{
    // Does nothing unless the background viewer is a slide.
    if (auto *slide = qobject_cast<XeSlide *>(mBackground.data()))
        slide->StopEffect();
}

// The viewer is hidden and stopped but not destroyed; backgroundViewer hands it back next time.
void NwNodeDisplay::hideBackground()
{
    if (!mBackground)
        return;
    mBackground->hide();
    mBackground->StopMedia();
    if (mBackground->Window().IsValid())
        mShown.Unbind(mBackground->Window());
}

void NwNodeDisplay::HideAllViewers(bool includingBackground)
{
    // Every pooled viewer is hidden, stopped and unbound. Elements above 0 are released and
    // removed, as are their entries when the viewer is already gone. Element 0 of each kind stays
    // for reuse.
    for (auto kind = mElements.begin(); kind != mElements.end(); ++kind) {
        QMap<int, QPointer<IXeViewer>> &elements = kind.value();
        for (auto it = elements.begin(); it != elements.end();) {
            IXeViewer *viewer = it.value();
            if (viewer) {
                viewer->hide();
                viewer->StopMedia();
                if (viewer->Window().IsValid())
                    mShown.Unbind(viewer->Window());
            }
            if (it.key() > 0) {
                if (viewer)
                    release(viewer);
                it = elements.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (includingBackground)
        hideBackground();
}

void NwNodeDisplay::HideNonPrimaryWindows()
{
    if (XeNode *node = currentNode()) {
        // Ids are gathered before hiding, as in ShowNode, so changes to the window list cannot
        // skip a window. The page is repainted afterwards.
        QList<qint16> others;
        for (int i = 1; i <= node->WinCount(); ++i)
            if (!node->Win(i)->Primary)
                others.append(node->Win(i)->Id);
        for (const qint16 id : std::as_const(others))
            HideWindow(node->FindWinById(id), false);
    }
    mHost.RefreshPage();
}

void NwNodeDisplay::HideLinkedWindows(XeWindow *window)
{
    QSet<qint16> seen;
    hideLinked(window, seen);
}

void NwNodeDisplay::hideLinked(XeWindow *window, QSet<qint16> &seen)
{
    XeNode *node = currentNode();
    if (!window || !node)
        return;
    const int kind = window->WinType;
    // Only these four kinds carry links; other kinds hide nothing further.
    if (kind != XeWindow::Browser && kind != XeWindow::Database && kind != XeWindow::Image && kind != XeWindow::Text)
        return;
    // Windows that show each other would otherwise recurse for ever.
    seen.insert(window->Id);
    QList<XeLink> links;
    if (kind == XeWindow::Image) {
        // An image's links sit on its buttons, both the plain links and each conditional set.
        for (const XeButton &button : window->Btn()) {
            links += QList<XeLink>(button.Links.begin(), button.Links.end());
            for (const XeLinkSet &set : button.CondLinks)
                links += QList<XeLink>(set.begin(), set.end());
        }
    } else {
        links = window->Lnk();
    }
    for (const XeLink &link : std::as_const(links)) {
        if (link.Action != ActShowWindow)
            continue;
        // Only show-window links to a positive id not yet visited and on screen are followed.
        const int id = LinkData(link).number(LinkField::ShowWindow::WindowId);
        if (id <= 0 || seen.contains(qint16(id)))
            continue;
        XeWindow *target = node->FindWinById(qint16(id));
        if (!target || !IsShown(target))
            continue;
        // Depth first: a target's own linked windows go before the target. If A shows B and B
        // shows A, hiding from A marks A, visits B, and skips B's link back to A.
        hideLinked(target, seen);
        HideWindow(target, false);
    }
}

// ---------------------------------------------------------------- the text note

void NwNodeDisplay::ShowTextNote(const QString &text, const QFont &font, const QColor &colour, const QColor &back,
                                 const QPoint &twips)
{
    XeTextNote *note = mHost.TextNote();
    if (!note)
        return;
    // Connected once for each note object, so a note shown many times re-enables the windows once
    // when it closes.
    if (mNote != note) {
        mNote = note;
        connect(note, &XeTextNote::Closed, this, [this] { SetWindowsEnabled(true); });
    }
    note->SetNoteFont(font);
    note->SetColors(colour, back);
    note->SetText(text);
    // Viewers stay disabled while the note is open and are re-enabled by its Closed signal. The
    // position arrives in twips and is shown in pixels.
    SetWindowsEnabled(false);
    note->ShowAt(QPoint(XeTwips::ToPixels(twips.x()), XeTwips::ToPixels(twips.y())));
}

void NwNodeDisplay::SetWindowsEnabled(bool enabled)
{
    if (mBackground)
        mBackground->setEnabled(enabled);
    for (const auto &elements : std::as_const(mElements)) {
        for (const QPointer<IXeViewer> &viewer : elements) {
            if (viewer)
                viewer->setEnabled(enabled);
        }
    }
}

// ---------------------------------------------------------------- viewers

IXeViewer *NwNodeDisplay::viewerFor(XeWindow &window, bool *fresh)
{
    const XeWindowHandle handle = handleOf(&window);
    *fresh = false;
    // A window already bound keeps its viewer, and fresh stays false.
    if (IXeViewer *shown = mShown.Viewer(handle))
        return shown;
    const int kind = window.WinType;
    IXeViewer *viewer = nullptr;
    IXeViewer *first = Element(kind, 0);
    // Element 0 serves the primary window of its kind; a second primary
    // window of the same kind gets an element of its own.
    if (window.Primary && (!first || !first->Window().IsValid())) {
        if (!first) {
            first = mHost.CreateViewer(kind);
            if (!first)
                return nullptr;
            adopt(first, kind, 0);
            *fresh = true;
        }
        viewer = first;
    } else {
        viewer = LoadNewViewer(kind);
        if (!viewer)
            return nullptr;
        *fresh = true;
    }
    mShown.Bind(handle, viewer);
    return viewer;
}

IXeViewer *NwNodeDisplay::LoadNewViewer(int kind)
{
    // The first free index: one no element holds, or one whose element
    // waits unused since its window was hidden (made once, shown again).
    QMap<int, QPointer<IXeViewer>> &elements = mElements[kind];
    // With elements {1: in use, 2: Idle}, index 2 is reused. With {1, 2} both in use, index 3 is
    // created. An index whose viewer has been destroyed gets a new viewer in its place.
    int index = 1;
    while (elements.value(index) && !elements.value(index)->property("Idle").toBool())
        ++index;
    if (IXeViewer *waiting = elements.value(index)) {
        waiting->setProperty("Idle", false);
        return waiting;
    }
    IXeViewer *viewer = mHost.CreateViewer(kind);
    if (!viewer)
        return nullptr;
    adopt(viewer, kind, index);
    return viewer;
}

void NwNodeDisplay::adopt(IXeViewer *viewer, int kind, int index)
{
    // HideWindow reads the Index property to decide whether to mark the viewer Idle.
    viewer->setProperty("Index", index);
    mElements[kind].insert(index, viewer);
    // File errors from every element go to showViewerError, and through it to loadInto's collector
    // while a load runs.
    connect(viewer, &IXeViewer::FileError, this, &NwNodeDisplay::showViewerError);
    if (auto *ole = qobject_cast<XeWinOle *>(viewer))
        connect(ole, &XeWinOle::OpenRequested, this, &NwNodeDisplay::openRequested);
}

IXeViewer *NwNodeDisplay::backgroundViewer()
{
    if (!mBackground) {
        mBackground = mHost.CreateViewer(XeWindow::Background);
        if (mBackground)
            connect(mBackground, &IXeViewer::FileError, this, &NwNodeDisplay::showViewerError);
    }
    return mBackground;
}

void NwNodeDisplay::release(IXeViewer *viewer)
{
    // Disconnected at once, so it sends nothing to this object before deletion.
    viewer->disconnect(this);
    // Later: the viewer may be the one whose event got us here.
    viewer->deleteLater();
}

IXeViewer *NwNodeDisplay::ViewerOf(const XeWindow *window) const
{
    if (!window)
        return nullptr;
    return mShown.Viewer(handleOf(window));
}

bool NwNodeDisplay::IsShown(const XeWindow *window) const
{
    IXeViewer *viewer = ViewerOf(window);
    // A bound viewer counts as shown only while it is not hidden.
    return viewer && !viewer->isHidden();
}

IXeViewer *NwNodeDisplay::Element(int kind, int index) const
{
    return mElements.value(kind).value(index);
}

int NwNodeDisplay::ElementCount(int kind) const
{
    int count = 0;
    // Counts only elements still alive; entries whose viewer is gone are skipped.
    for (const auto &viewer : mElements.value(kind))
        count += viewer ? 1 : 0;
    return count;
}

// ---------------------------------------------------------------- sound, links

void NwNodeDisplay::PlayNodeSound()
{
    // CD audio stops even when the node has no sound to play or capture mode is on.
    mSound.StopCdAudio();
    const XeNode *node = currentNode();
    if (!node || node->SndFile.isEmpty() || mCtx.captureMode)
        return;
    if (!XeUtility::FileExists(node->SndFile)) {
        warnFile(node->SndFile);
        return;
    }
    mSound.PlayNodeSound(node->SndFile);
}

void NwNodeDisplay::PruneWindowLinks(XeWindow *window, int mode)
{
    IXeViewer *viewer = ViewerOf(window);
    if (!viewer)
        return;
    // Each link id is taken once, though a set may hold several links under it.
    QList<qint16> ids;
    for (const XeLink &link : window->Lnk())
        if (!ids.contains(link.Id))
            ids.append(link.Id);
    // For a browser in mode -1, the ids are merged into the viewer and nothing is removed. With
    // any other mode a browser falls to the kind check below and returns.
    if (mode == -1 && window->WinType == XeWindow::Browser) {
        viewer->MergeLinkIds(ids);
        return;
    }
    if (window->WinType != XeWindow::Text && window->WinType != XeWindow::Database)
        return;
    XeNode *node = currentNode();
    const XeWindowHandle handle = handleOf(window);
    for (const qint16 id : std::as_const(ids)) {
        // Only ids the viewer no longer reports are pruned.
        if (viewer->HasLinkId(id))
            continue;
        // The windows these links opened are closed before the links go.
        const XeLinkSet set = window->FindLnkById(id);
        for (const XeLink &link : set) {
            if (link.Action != ActShowWindow || !node)
                continue;
            XeWindow *target = node->FindWinById(qint16(LinkData(link).number(LinkField::ShowWindow::WindowId)));
            if (target && target != window && IsShown(target)) {
                HideLinkedWindows(target);
                HideWindow(target, false);
            }
        }
        // Unlike showing, this edits the document, through the controller's EditWindow on the
        // window's handle.
        mCtx.document.EditWindow(handle, [id](XeWindow &w) { return w.RemoveLink(id); });
    }
}

// ---------------------------------------------------------------- NwPage

int NwNodeDisplay::reloadTextWindows()
{
    XeNode *node = currentNode();
    if (!node)
        return 0;
    // The author asked for the files as they are now: nothing kept is trusted.
    mTextCache->Clear();
    QList<qint16> texts;
    for (int i = 1; i <= node->WinCount(); ++i)
        if (node->Win(i)->WinType == XeWindow::Text && IsShown(node->Win(i)))
            texts.append(node->Win(i)->Id);
    int shown = 0;
    // Ids are collected first, because ShowWindow can change the window list. The result counts
    // the text windows still shown after reloading.
    for (const qint16 id : std::as_const(texts)) {
        if (XeWindow *window = node->FindWinById(id)) {
            ShowWindow(window, true);
            shown += IsShown(window) ? 1 : 0;
        }
    }
    return shown;
}

void NwNodeDisplay::reloadTextFile(const QString &path)
{
    XeNode *node = currentNode();
    // Paths are compared in absolute form, so a relative FileName still matches the changed file.
    const QString changed = QFileInfo(path).absoluteFilePath();
    for (int i = 1; node && i <= node->WinCount(); ++i) {
        XeWindow *window = node->Win(i);
        if (window->WinType != XeWindow::Text || !IsShown(window)
            || QFileInfo(window->FileName).absoluteFilePath() != changed)
            continue;
        auto *text = qobject_cast<XeWinText *>(ViewerOf(window));
        // Scroll values are read before the reload and put back after it, so the reader keeps
        // their place in the reloaded text.
        const int h = text ? text->HScrollValue() : 0;
        const int v = text ? text->VScrollValue() : 0;
        ShowWindow(window, true);
        if (auto *again = qobject_cast<XeWinText *>(ViewerOf(window)))
            again->SetScrollValues(h, v);
    }
}

bool NwNodeDisplay::reloadBackground()
{
    XeNode *node = currentNode();
    XeWindow *first = node ? node->Win(1) : nullptr;
    // Only a background in window 1 counts. The result tells whether it is on screen after the
    // reload.
    if (!first || first->WinType != XeWindow::Background)
        return false;
    ShowWindow(first, true);
    return IsShown(first);
}
