#pragma once
// The author's test of links in the editor (a double-click): the links of a
// button, of a conditional button's chosen condition, of a browser frame or
// of a text window's hot word run as a reader would run them, at the point
// of the click. No widgets of its own; questions go through the UI services.

#include <QPoint>
#include <QStringList>

class NwContext;
class XeButton;
class XeLinkSet;
class XeWindow;

class NwLinkTester
{
public:
    explicit NwLinkTester(NwContext &context);

    // A plain button runs its links; a conditional one asks which
    // condition's links to run.
    void TestButton(const XeButton &button, const QPoint &page);
    // The links bearing `linkId` in `window` (a frame or a hot word); a hot
    // word without links says so.
    void TestLinkId(const XeWindow &window, int linkId, bool hotWord, const QPoint &page);

private:
    // "Tasto condizione": the number of the condition to run; 0 for none.
    int askCondition(const QStringList &conditions);
    void run(const XeLinkSet &links, const QPoint &page);

    NwContext &mCtx;
};
