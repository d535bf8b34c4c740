/*
 * Answers every UI request without showing anything. Each call takes its reply from the front of
 * the answer queue and writes one transcript line describing the request and its outcome; the line
 * is kept in mTranscript and also passed to the sink when one is set. An empty queue is reported
 * with a NOANSWER line and treated as a cancel. Calls that need no answer, such as opening a link
 * or starting a program, are only recorded and reported as succeeded.
 */
#include "ScriptedUiServices.h"

#include <QFileInfo>
#include <QPrinter>
#include <QUrl>

ScriptedUiServices::ScriptedUiServices(Sink sink) : mSink(std::move(sink)) {}

// CRLF is replaced before a lone CR, so that a CR LF pair becomes one line break rather than two;
// each break is then written as a backslash followed by n, which keeps every transcript entry on a
// single line.
QString ScriptedUiServices::escaped(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return t;
}

void ScriptedUiServices::record(const QString &line)
{
    mTranscript.append(line);
    if (mSink)
        mSink(line);
}

std::optional<QString> ScriptedUiServices::takeAnswer(const QString &what)
{
    // Answers are consumed strictly in queue order, so a script must queue them in the order the
    // boxes appear.
    if (mAnswers.isEmpty()) {
        record(QStringLiteral("NOANSWER %1").arg(what));
        return std::nullopt;
    }
    return mAnswers.takeFirst();
}

std::optional<QString> ScriptedUiServices::takeTextAnswer(const QString &what)
{
    const auto queued = takeAnswer(what);
    // The comparison ignores case, so cancel and CANCEL also cancel.
    if (!queued || queued->compare(QLatin1String("Cancel"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return queued;
}

void ScriptedUiServices::showMessage(MessageIcon icon, const QString &title, const QString &text)
{
    record(QStringLiteral("MESSAGE %1 %2 | %3").arg(iconName(icon), title, escaped(text)));
}

void ScriptedUiServices::showMessageWithHelp(MessageIcon icon, const QString &title, const QString &text,
                                             const std::function<void()> &showHelp)
{
    record(QStringLiteral("MESSAGE %1 %2 | %3 [Aiuto]").arg(iconName(icon), title, escaped(text)));
    // A plain message takes no answer, so only an explicit "Help" is taken.
    if (!mAnswers.isEmpty() && mAnswers.first() == QLatin1String("Help")) {
        mAnswers.removeFirst();
        record(QStringLiteral("HELP"));
        showHelp();
    }
}

Answer ScriptedUiServices::ask(MessageIcon icon, const QString &title, const QString &text,
                               MessageButtons buttons, Answer defaultAnswer)
{
    const auto queued = takeAnswer(QStringLiteral("question"));
    // Stays Cancel when the queue is empty or the queued name is one answerFromName does not
    // recognise; the answer is not matched against the buttons offered.
    Answer answer = Answer::Cancel;
    if (queued) {
        if (const auto named = answerFromName(*queued))
            answer = *named;
    }
    record(QStringLiteral("QUESTION %1 %2 | %3 -> %4")
               .arg(iconName(icon), title, escaped(text), answerName(answer)));
    return answer;
}

std::optional<QString> ScriptedUiServices::inputText(const QString &title, const QString &prompt,
                                                     const QString &value)
{
    const auto given = takeTextAnswer(QStringLiteral("input"));
    record(QStringLiteral("INPUT %1 -> %2").arg(escaped(prompt), given.value_or(QStringLiteral("Cancel"))));
    return given;
}

std::optional<QString> ScriptedUiServices::chooseFile(const FileDialogRequest &request)
{
    auto given = takeTextAnswer(QStringLiteral("file"));
    // "copy:PATH" and "nocopy:PATH" set the copy option where one is offered.
    for (const auto &[prefix, copy] : {std::pair{QStringLiteral("copy:"), true}, std::pair{QStringLiteral("nocopy:"), false}})
        if (given && given->startsWith(prefix)) {
            // For example, copy:/img/a.png becomes /img/a.png and sets the copy option to true;
            // the prefix is removed even when no copy option is offered.
            given = given->mid(prefix.size());
            if (request.copyChosen)
                *request.copyChosen = copy;
        }
    QString line = QStringLiteral("FILE %1 -> %2").arg(request.title, given.value_or(QStringLiteral("Cancel")));
    // The copy choice appears in the line only when the request offers one and a file was chosen.
    if (request.copyChosen && given)
        line += *request.copyChosen ? QStringLiteral(" (copia)") : QStringLiteral(" (non copiare)");
    record(line);
    return given;
}

std::optional<QString> ScriptedUiServices::chooseFolder(const QString &title, const QString &initialFolder)
{
    const auto given = takeTextAnswer(QStringLiteral("folder"));
    record(QStringLiteral("FOLDER %1 -> %2").arg(title, given.value_or(QStringLiteral("Cancel"))));
    return given;
}

std::optional<QColor> ScriptedUiServices::chooseColor(const QColor &initial)
{
    const auto queued = takeAnswer(QStringLiteral("color"));
    // QColor parses names such as #ff0000 or red; an answer it cannot parse gives an invalid
    // colour, which counts as cancel.
    const QColor colour = queued ? QColor(*queued) : QColor();
    record(QStringLiteral("COLOR %1 -> %2").arg(initial.name(), colour.isValid() ? colour.name() : QStringLiteral("Cancel")));
    return colour.isValid() ? std::optional<QColor>(colour) : std::nullopt;
}

std::optional<QFont> ScriptedUiServices::chooseFont(const QFont &initial)
{
    const auto queued = takeAnswer(QStringLiteral("font"));
    QFont font;
    // The answer must use the form QFont::toString writes; one that fromString rejects counts as
    // cancel.
    const bool ok = queued && font.fromString(*queued);
    record(QStringLiteral("FONT %1 -> %2").arg(initial.toString(), ok ? font.toString() : QStringLiteral("Cancel")));
    return ok ? std::optional<QFont>(font) : std::nullopt;
}

bool ScriptedUiServices::setupPrinter(QPrinter &printer)
{
    // The answer is the PDF file to print into.
    const auto given = takeTextAnswer(QStringLiteral("printer"));
    record(QStringLiteral("PRINTER -> %1").arg(given.value_or(QStringLiteral("Cancel"))));
    if (!given)
        return false;
    // A scripted run always prints to PDF.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*given);
    return true;
}

bool ScriptedUiServices::openUrl(const QUrl &url)
{
    // Nothing is opened; the call is only recorded and reported as succeeded.
    record(QStringLiteral("OPEN %1").arg(url.toString()));
    return true;
}

bool ScriptedUiServices::startProgram(const QString &program, const QStringList &arguments,
                                      const QString &workingFolder)
{
    // trimmed removes the trailing space left when there are no arguments.
    record(QStringLiteral("START %1 %2").arg(program, arguments.join(QLatin1Char(' '))).trimmed());
    return true;
}

void ScriptedUiServices::captionChanged(const QString &caption)
{
    record(QStringLiteral("CAPTION %1").arg(caption));
}

void ScriptedUiServices::nodeShown(int node)
{
    record(QStringLiteral("NODE %1").arg(node));
}

bool ScriptedUiServices::runProgramAndWait(const QString &program, const QStringList &arguments, QString *error)
{
    // Nothing runs in a scripted run; a program that could not start is
    // told apart so that the failure can be checked.
    const QFileInfo info(program);
    // Counts as startable only when the path names an existing executable file, so a missing
    // program can be told apart in the result.
    const bool startable = info.isFile() && info.isExecutable();
    record(QStringLiteral("RUN %1 %2").arg(program, arguments.join(QLatin1Char(' '))).trimmed());
    if (!startable && error)
        *error = QStringLiteral("Programma non trovato");
    return startable;
}
