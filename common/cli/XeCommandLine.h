#pragma once
// The command line every program of the suite understands: --help and
// --version print and exit, --script FILE runs a scripted session, and the
// rest are the program's own arguments (a file, or a switch such as
// "/NodeweaveCall" followed by a path), passed on untouched. An option the
// program does not know is refused with one Italian line, never taken for a
// file name.
//
// Call Preparse on the raw argv before the application object exists, so
// --help and --version work without a display; call Parse on the
// application's arguments (Qt's own options already removed) afterwards.

#include <QString>
#include <QStringList>

#include <optional>

class XeCommandLine
{
public:
    struct Program
    {
        QString Name;        // the executable: "nodeweave"
        QString Title;       // "Arvendo Nodeweave"
        QString Summary;     // one Italian line on what the program does
        QString Arguments;   // the usage's argument part: "[documento]"
        QStringList ArgumentHelp;  // lines explaining the arguments, already indented
        QStringList Switches;      // the program's own switches without a value ("reader"),
                                   // passed on first as "--reader"
    };

    explicit XeCommandLine(Program program);

    // Exit code when argv asks only for help or the version (printed on
    // stdout); nothing when the program should go on starting.
    std::optional<int> Preparse(int argc, char **argv) const;
    // False when the line is refused; the reason is printed on stderr.
    bool Parse(const QStringList &arguments);

    QString ScriptFile() const { return mScriptFile; }
    // What is left for the program: files and its own switches, in order.
    const QStringList &Arguments() const { return mArguments; }

    QString HelpText() const;
    QString VersionText() const;
    // The line printed for a refused command line.
    QString Error() const { return mError; }

private:
    Program mProgram;
    QString mScriptFile;
    QStringList mArguments;
    QString mError;
};
