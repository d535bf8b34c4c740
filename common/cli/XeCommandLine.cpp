/*
 * Handles the command line shared by the suite's programs. Preparse answers --help and --version
 * from the raw arguments, and Parse checks the rest against the standard options and the program's
 * own switches. Parse leaves behind either an error text or the script file and an argument list
 * in one standard form. HelpText and VersionText build the printed texts from the Program
 * description.
 */
#include "XeCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

const QString kHelp = QStringLiteral("help");
const QString kVersion = QStringLiteral("version");
const QString kScript = QStringLiteral("script");

// The switches every program takes; QCommandLineParser only matches names.
void addOptions(QCommandLineParser &parser)
{
    // In this mode "-script" is read like "--script", while single-letter forms such as "-h" still
    // work.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), kHelp}));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("v"), kVersion}));
    parser.addOption(QCommandLineOption(kScript, QString(), QStringLiteral("file")));
}

void print(std::FILE *stream, const QString &text)
{
    // Flushed at once, so the text appears even if the program exits straight after.
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

XeCommandLine::XeCommandLine(Program program)
    : mProgram(std::move(program))
{
}

std::optional<int> XeCommandLine::Preparse(int argc, char **argv) const
{
    // As with any command-line tool, a file really named "--help" follows "--".
    for (int i = 1; i < argc; ++i) {
        const QString word = QString::fromLocal8Bit(argv[i]);
        if (word == QLatin1String("--"))
            break;
        // The first of the two found wins, so "-v --help" prints the version; the 0 returned is
        // the exit code for the caller.
        if (word == QLatin1String("--help") || word == QLatin1String("-h")) {
            print(stdout, HelpText());
            return 0;
        }
        if (word == QLatin1String("--version") || word == QLatin1String("-v")) {
            print(stdout, VersionText());
            return 0;
        }
    }
    // No value means the caller goes on and starts normally.
    return std::nullopt;
}

bool XeCommandLine::Parse(const QStringList &arguments)
{
    // Cleared first, so a failed parse leaves no result from an earlier call.
    mError.clear();
    mScriptFile.clear();
    mArguments.clear();

    QCommandLineParser parser;
    addOptions(parser);
    for (const QString &name : mProgram.Switches)
        parser.addOption(QCommandLineOption(name));
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString name = unknown.constFirst();
            // A one-letter name gets one dash and any longer name two, so the message shows -x or
            // --name.
            mError = QStringLiteral("%1: opzione sconosciuta: %2%3 (vedere \"%1 --help\").")
                         .arg(mProgram.Name, name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name);
        } else {
            // The only other parse failure here is --script without its value.
            mError = QStringLiteral("%1: l'opzione --script richiede il nome di un file.").arg(mProgram.Name);
        }
        return false;
    }
    if (parser.isSet(kScript)) {
        mScriptFile = parser.value(kScript);
        // An explicit empty value, as in --script=, is refused the same way.
        if (mScriptFile.isEmpty()) {
            mError = QStringLiteral("%1: l'opzione --script richiede il nome di un file.").arg(mProgram.Name);
            return false;
        }
    }
    // Switches are passed on as --name in the order the program declares them, then the positional
    // arguments in their own order; --help, --version and --script are not passed on.
    for (const QString &name : mProgram.Switches)
        if (parser.isSet(name))
            mArguments << QStringLiteral("--") + name;
    mArguments << parser.positionalArguments();
    return true;
}

QString XeCommandLine::HelpText() const
{
    QStringList lines;
    // trimmed drops the trailing space when the program takes no arguments.
    lines << QStringLiteral("Uso: %1 [opzioni] %2").arg(mProgram.Name, mProgram.Arguments).trimmed()
          << QString()
          << mProgram.Title + QStringLiteral(": ") + mProgram.Summary
          << QString()
          << QStringLiteral("Opzioni:")
          << QStringLiteral("  -h, --help        mostra questo aiuto ed esce")
          << QStringLiteral("  -v, --version     mostra la versione ed esce")
          << QStringLiteral("  --script FILE     esegue i passi di FILE e scrive il resoconto sullo standard output");
    if (!mProgram.ArgumentHelp.isEmpty())
        lines << QString() << QStringLiteral("Argomenti:") << mProgram.ArgumentHelp;
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString XeCommandLine::VersionText() const
{
    // The version comes from the build-time ARVENDO_VERSION macro.
    return mProgram.Title + QLatin1Char(' ') + QStringLiteral(ARVENDO_VERSION) + QLatin1Char('\n');
}
