#pragma once
// UI services for tests and --script runs: nothing is shown. Every box is
// written to the transcript with its icon, title and exact text, and every
// answer comes from a queue filled by the script's "answer" steps.

#include "UiServices.h"

#include <QStringList>

#include <functional>

class ScriptedUiServices : public UiServices
{
public:
    using Sink = std::function<void(const QString &line)>;

    // Lines go to `sink`; they are also kept, for tests to read back.
    explicit ScriptedUiServices(Sink sink = {});

    void queueAnswer(const QString &answer) { mAnswers.append(answer); }
    const QStringList &transcript() const { return mTranscript; }
    void clearTranscript() { mTranscript.clear(); }
    // Writes a line of the runner's own (STEP, NODE ...).
    void record(const QString &line);

    void showMessage(MessageIcon icon, const QString &title, const QString &text) override;
    // Recorded with " [Aiuto]"; a queued "Help" answer presses the button.
    void showMessageWithHelp(MessageIcon icon, const QString &title, const QString &text,
                             const std::function<void()> &showHelp) override;
    Answer ask(MessageIcon icon, const QString &title, const QString &text,
               MessageButtons buttons, Answer defaultAnswer) override;
    std::optional<QString> inputText(const QString &title, const QString &prompt,
                                     const QString &value) override;
    std::optional<QString> chooseFile(const FileDialogRequest &request) override;
    std::optional<QString> chooseFolder(const QString &title, const QString &initialFolder) override;
    std::optional<QColor> chooseColor(const QColor &initial) override;
    std::optional<QFont> chooseFont(const QFont &initial) override;
    bool setupPrinter(QPrinter &printer) override;
    bool openUrl(const QUrl &url) override;
    bool startProgram(const QString &program, const QStringList &arguments,
                      const QString &workingFolder) override;
    bool runProgramAndWait(const QString &program, const QStringList &arguments, QString *error) override;
    void captionChanged(const QString &caption) override;
    // The NODE line: a program connects it to its navigator's announcement
    // (the UI services carry no change events of their own).
    void nodeShown(int node);

    // A line break inside a text is written "\n".
    static QString escaped(const QString &text);

private:
    // The next queued answer; nullopt (and a report) when none is left.
    std::optional<QString> takeAnswer(const QString &what);
    // The same for a text, path or folder box, where "Cancel" cancels too.
    std::optional<QString> takeTextAnswer(const QString &what);

    Sink mSink;
    QStringList mAnswers;
    QStringList mTranscript;
};
