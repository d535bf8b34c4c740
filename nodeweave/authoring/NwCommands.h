#pragma once
// The commands of the main window that this part of the program carries
// out itself: "Vai al nodo", help, web and mail, the text editor, and the
// commands sibling programs send. No widgets: everything reaches the user
// through the UI services.

#include <QString>
#include <QUrl>

#include <optional>

class NwContext;

class NwCommands
{
public:
    // The program's folder among the help pages (XeHelp).
    static inline const QString kHelpProgram = QStringLiteral("Nodeweave");

    explicit NwCommands(NwContext &context) : mContext(context) {}

    // A node number from 1 to nodeCount, or nothing.
    static std::optional<int> parseNodeNumber(const QString &text, int nodeCount);
    // Asks for a node number and jumps there through the navigator; false
    // when nothing happened.
    bool JumpToNode();

    bool ShowHelpContents();
    bool ShowHelpSearch();
    bool OpenWeb();
    bool OpenMail();
    // The desktop's text editor, looked up on the program search path only.
    bool OpenNotepad();
    static QString findTextEditor();

    // "&Avvia registrazione" / "Fine percorso...": starts recording a
    // navigation path, or stops it and asks where to store the ".nav" file.
    // Returns the caption the menu item shows next.
    QString StorePath(const QString &caption);
    // "&Modifica percorso...": a path file opened in the desktop's text editor.
    bool EditPath();
    static QString startRecordingCaption() { return QStringLiteral("&Avvia registrazione"); }
    static QString stopRecordingCaption() { return QStringLiteral("Fine percorso..."); }

    // A command from a sibling program, the program already guarded:
    // true when it was one of ours.
    bool ExecuteLinkCommand(const QString &command);

private:
    NwContext &mContext;
};
