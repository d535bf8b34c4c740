/*
 * Gives menu items pictures from an image list, matched by caption, and lets one window accept
 * file drops. AddMenuIcon builds the caption-to-key map. SetMenuIcon installs this filter on one
 * window and its menu bars and menus, converting each menu now and before each show. eventFilter
 * keeps finding menus made later and reports the first local file dropped. ResetMenu undoes
 * everything; it runs before every new installation and in the destructor, so only one window is
 * served at a time.
 */
#include "classXeWndPrc.h"

#include <QAction>
#include <QApplication>
#include <QBitmap>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPalette>
#include <QUrl>
#include <QWidget>

namespace {

constexpr int kIconSize = 16;

// The caption up to its first tab is the key, so "Open\tCtrl+O" and "Open" share one key.
QString captionKey(const QString &caption)
{
    const int tab = caption.indexOf(QLatin1Char('\t'));
    return tab < 0 ? caption : caption.left(tab);
}

} // namespace

classXeWndPrc::classXeWndPrc(QObject *parent) : QObject(parent) {}

classXeWndPrc::~classXeWndPrc()
{
    ResetMenu();
}

bool classXeWndPrc::AddMenuIcon(const QString &imageListKey, const QString &menuCaption)
{
    const QString caption = captionKey(menuCaption);
    // The first key given for a caption wins; a later one for the same caption is refused.
    if (caption.isEmpty() || mCaptionToKey.contains(caption))
        return false;
    mCaptionToKey.insert(caption, imageListKey);
    return true;
}

QString classXeWndPrc::imageKeyFor(const QString &menuCaption) const
{
    return mCaptionToKey.value(captionKey(menuCaption));
}

void classXeWndPrc::SetMenuIcon(QWidget *window, const XeImageList &imageList)
{
    // A second installation replaces the first, on whatever window.
    ResetMenu();
    if (!window)
        return;
    mWindow = window;
    mImages = imageList;
    mInstalled = true;
    window->installEventFilter(this);
    watchMenus();
}

void classXeWndPrc::watchMenus()
{
    if (!mWindow)
        return;
    // Menus are made inside menu bars and other menus: watch those too, so
    // a menu made after installation is found when it is first polished.
    for (QMenuBar *bar : mWindow->findChildren<QMenuBar *>())
        if (!mWatchedBars.contains(bar)) {
            mWatchedBars.append(bar);
            bar->installEventFilter(this);
        }
    const auto menus = mWindow->findChildren<QMenu *>();
    for (QMenu *menu : menus) {
        // The watched lists keep a menu or bar from getting a second filter or a second
        // aboutToShow connection when watchMenus runs again.
        if (mWatched.contains(menu))
            continue;
        mWatched.append(menu);
        menu->installEventFilter(this);
        // Converting again before each show covers actions added or renamed since the last
        // conversion.
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { ConvertMenu(menu); });
        ConvertMenu(menu);
    }
}

void classXeWndPrc::ConvertMenu(QMenu *menu)
{
    if (!mInstalled || !menu)
        return;
    const auto actions = menu->actions();
    for (QAction *action : actions)
        if (!action->isSeparator() && !action->menu())
            applyIcon(action);
}

void classXeWndPrc::applyIcon(QAction *action)
{
    const QString key = imageKeyFor(action->text());
    if (key.isEmpty() || !mImages.contains(key))
        return;
    const QPalette palette = QApplication::palette();
    QIcon icon;
    // A checked item shows the list's first picture, as a check mark.
    const QIcon checkMark = mImages.icon(1);
    const QIcon picture = mImages.icon(key);
    for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
        // Without a first picture, the checked state shows the item's own picture.
        const QIcon &source = (state == QIcon::On && !checkMark.isNull()) ? checkMark : picture;
        const QPixmap normal = source.pixmap(kIconSize, kIconSize);
        icon.addPixmap(normal, QIcon::Normal, state);
        icon.addPixmap(normal, QIcon::Active, state);
        icon.addPixmap(normal, QIcon::Selected, state);
        // The disabled state uses an embossed copy drawn in the palette's light and dark colours.
        icon.addPixmap(embossed(normal, palette.color(QPalette::Light), palette.color(QPalette::Dark)),
                       QIcon::Disabled, state);
    }
    action->setIcon(icon);
    action->setIconVisibleInMenu(true);
    if (!mConverted.contains(action))
        mConverted.append(action);
}

QPixmap classXeWndPrc::embossed(const QPixmap &picture, const QColor &highlight, const QColor &shadow)
{
    QPixmap out(picture.size());
    out.fill(Qt::transparent);
    if (picture.isNull())
        return out;
    // The picture's shape: every pixel that is neither transparent nor white.
    QImage source = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    QImage mask(source.size(), QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const QRgb p = source.pixel(x, y);
            // The shape counts pixels above alpha 64 with any channel below 224. Near-white pixels
            // are left out, so a white background drops away.
            if (qAlpha(p) > 64 && (qRed(p) < 224 || qGreen(p) < 224 || qBlue(p) < 224))
                mask.setPixel(x, y, qRgba(0, 0, 0, 255));
        }
    auto tinted = [&](const QColor &colour) {
        QImage t = mask;
        QPainter p(&t);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(t.rect(), colour);
        return t;
    };
    QPainter painter(&out);
    // The highlight is drawn one pixel down and right, then the shadow over it at the origin. This
    // leaves a light edge on the lower right of the shape.
    painter.drawImage(QPoint(1, 1), tinted(highlight));
    painter.drawImage(QPoint(0, 0), tinted(shadow));
    return out;
}

void classXeWndPrc::EnableDragDrop(QWidget *window, bool enable)
{
    // Only the window the pictures were installed on can take drops.
    if (!mInstalled || !window || window != mWindow)
        return;
    mDropEnabled = enable;
    window->setAcceptDrops(enable);
}

void classXeWndPrc::ResetMenu()
{
    if (mWindow) {
        mWindow->removeEventFilter(this);
        if (mDropEnabled)
            mWindow->setAcceptDrops(false);
    }
    for (const QPointer<QMenu> &menu : std::as_const(mWatched))
        if (menu) {
            disconnect(menu, nullptr, this, nullptr);
            menu->removeEventFilter(this);
        }
    for (const QPointer<QMenuBar> &bar : std::as_const(mWatchedBars))
        if (bar)
            bar->removeEventFilter(this);
    mWatchedBars.clear();
    // Icons set by this object are removed, so converted menu items go back to having none.
    for (const QPointer<QAction> &action : std::as_const(mConverted))
        if (action)
            action->setIcon(QIcon());
    mWatched.clear();
    mConverted.clear();
    mWindow = nullptr;
    mImages = XeImageList();
    mInstalled = false;
    mDropEnabled = false;
}

bool classXeWndPrc::eventFilter(QObject *watched, QEvent *event)
{
    // These are events of menu bars and menus: a child polished there may be a new menu, so all
    // menus are looked for again.
    if (watched != mWindow) {
        if (mInstalled && event->type() == QEvent::ChildPolished)
            watchMenus();
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::ChildAdded:
    case QEvent::Show:
        // Menus made after installation get their pictures too.
        watchMenus();
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDropEvent *>(event);
        // Both DragEnter and DragMove are accepted when drops are on and the drag carries URLs;
        // other drags fall through to the base.
        if (mDropEnabled && drag->mimeData()->hasUrls()) {
            drag->acceptProposedAction();
            return true;
        }
        break;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (!mDropEnabled || !drop->mimeData()->hasUrls())
            break;
        const auto urls = drop->mimeData()->urls();
        for (const QUrl &url : urls) {
            // Non-local URLs are skipped; the first local file ends the loop.
            if (!url.isLocalFile())
                continue;
            drop->acceptProposedAction();
            emit FileDropped(url.toLocalFile());
            return true; // only the first file of a drop is reported
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
