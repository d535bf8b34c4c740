#pragma once
// The one table of the link editor's pages: for every action, the controls
// of its page (each bound to a field of the action's data layout, with its
// default) and the check run when the page is stored. LinkPage builds a
// page from an entry.

#include "WindowFileDialogs.h"
#include "links/LinkData.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct LinkControlSpec
{
    enum Kind { Text, Number, Choice, Check, File };
    static constexpr int kNotStored = -1; // a control the check turns into data

    Kind kind = Text;
    int field = kNotStored;
    QString name;         // object name ("txtNode")
    QString label;
    QString defaultValue; // a choice's index, "1"/"0" for a check box
    QStringList choices;
    int minimum = 0;
    int maximum = 0;
    bool refusesSeparator = false;
    bool spin = false;    // a number with a spin button, kept in its range
    // File choosers: title and "description (*.x)|*.x|" filters, or, where
    // they depend on other controls, what `chooserFor` makes of the page's
    // values (an empty title: no chooser for these values).
    QString chooserTitle;
    QString chooserFilters;
    std::function<WindowFileDialogs::Dialog(const QStringList &values)> chooserFor;
    // A file field the author may also type into (a sound, a track, a recording).
    bool editable = false;
    // Checked when the author leaves the field: the warning to show, "" when fine.
    std::function<QString(const QString &value)> leaveCheck;
};

// What a check needs beyond the page.
struct LinkPageContext
{
    int nodeCount = 0;
    QString documentFolder;
    bool imageBrowserWindow = false;
    // The file of the node's primary text window (full path), "" without one.
    QString nodeTextFile;
    // Told when new anchors were written into a text file.
    std::function<void(const QString &path)> textSaved;
    // "Prova..." of a CD track: plays the track, the same again pauses it.
    std::function<void(int track)> playCdTrack;
    // Opens a topic of the program's help; messages offer "Aiuto" with it.
    std::function<void(int topic)> showHelpTopic;
};

// The page's values, one text per control in table order.
using LinkPageValues = QStringList;

struct LinkPageSpec
{
    qint32 code = -1;
    QList<LinkControlSpec> controls;
    // Turns values into data (fields bound to controls are already written)
    // and returns the warning to show, "" when the link may be stored.
    std::function<QString(LinkData &data, const LinkPageValues &values, const LinkData &loaded,
                          const LinkPageContext &context)> store;
    // Sets controls that are not bound to one field from loaded data.
    std::function<void(LinkPageValues &values, const LinkData &data)> load;
    // The defaults may depend on the context (the hide option of a window).
    std::function<void(LinkPageValues &values, const LinkPageContext &context)> defaults;
};

namespace LinkPageTable {

const QList<LinkPageSpec> &Pages();
// The page of an action code; nullptr when it has none.
const LinkPageSpec *Page(qint32 code);

// The values a page starts with.
LinkPageValues Defaults(const LinkPageSpec &page, const LinkPageContext &context);
// The values a stored link shows.
LinkPageValues Load(const LinkPageSpec &page, const QString &data, const LinkPageContext &context);
// Data from values: false with the warning in `message` when a check fails.
bool Store(const LinkPageSpec &page, const LinkPageValues &values, const QString &loadedData,
           qint32 loadedCode, const LinkPageContext &context, QString &data, QString &message);

} // namespace LinkPageTable
