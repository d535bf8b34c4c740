#pragma once
// Gives a main window's menus the pictures of its tool bars and reports
// files dropped on the window.
//
// AddMenuIcon pairs a menu caption (as set on the menu, "&" included) with a
// picture key; SetMenuIcon installs the object on the window: from then on
// every menu of the window, each time it opens, shows the registered
// pictures beside its commands, with an embossed grey look for disabled
// items and the list's first picture as the mark of checked ones.
// EnableDragDrop lets the window take dropped files; only the first file of
// a drop is reported, with its whole path.

#include "XeImageList.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class classXeWndPrc : public QObject
{
    Q_OBJECT
public:
    explicit classXeWndPrc(QObject *parent = nullptr);
    ~classXeWndPrc() override;

    // False (and nothing changes) when the caption is already registered.
    bool AddMenuIcon(const QString &imageListKey, const QString &menuCaption);
    void SetMenuIcon(QWidget *window, const XeImageList &imageList);
    // Before SetMenuIcon it does nothing.
    void EnableDragDrop(QWidget *window, bool enable);
    void ResetMenu();

    bool isInstalled() const { return mInstalled; }
    bool dragDropEnabled() const { return mDropEnabled; }
    // The picture key for a caption; the shortcut after a tab is ignored.
    QString imageKeyFor(const QString &menuCaption) const;
    // Gives the actions of `menu` their pictures now; also runs each time a
    // menu of the window opens.
    void ConvertMenu(QMenu *menu);
    // The disabled look: the picture's shape embossed in the highlight and
    // shadow colours.
    static QPixmap embossed(const QPixmap &picture, const QColor &highlight, const QColor &shadow);

signals:
    void FileDropped(const QString &fileName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyIcon(QAction *action);
    void watchMenus();

    QHash<QString, QString> mCaptionToKey; // caption without shortcut -> key
    XeImageList mImages;
    QPointer<QWidget> mWindow;
    bool mInstalled = false;
    bool mDropEnabled = false;
    QList<QPointer<QMenu>> mWatched;
    QList<QPointer<QMenuBar>> mWatchedBars;
    QList<QPointer<QAction>> mConverted;
};
