#pragma once
// What the status bar's panels say about the selection on the page: the
// window-type panel (picture key and caption, red for a window that is not
// primary), the message panel (a window's file, an object's link), and the
// position and size panels in pixels. The editor tells it what is selected;
// the main window shows the texts through the signals.

#include "XeHandle.h"

#include <QObject>
#include <QRect>
#include <QSize>

class XeWindow;

class NwStatusPanels : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // A selected window standing at `twips` on the page.
    void ShowWindow(const XeWindow &window, const QRect &twips);
    // A selected object of `window` standing at `twips` on the page.
    void ShowObject(const XeWindow &window, const XeObjectHandle &object, const QRect &twips);
    // Position "left,top" and size "widthxheight", in whole pixels.
    void ShowPlace(const QRect &twips);
    // The background, which covers the page: "0,0" and the page's size.
    void ShowPage(const QSize &pixels);
    // No window: type, position and size panels empty.
    void Clear();
    void ShowMessage(const QString &text) { emit messageShown(text); }

    // The message panel's text for an object: a button's first link and its
    // conditions, a text field's link (" (Campo Lista)" for a list), an image
    // field's number.
    static QString Describe(const XeWindow &window, const XeObjectHandle &object);

signals:
    // Empty strings clear the type panel.
    void windowTypeShown(const QString &picture, const QString &caption, bool primary);
    void messageShown(const QString &text);
    void positionShown(const QString &text);
    void sizeShown(const QString &text);
};
