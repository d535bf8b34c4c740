#pragma once
// Everything a program shows or starts outside its own windows goes through
// this interface: message boxes, questions, input boxes, standard dialogs,
// and the start of other programs or URLs. QtUiServices shows the real
// thing; ScriptedUiServices records it and answers from a queue, so that
// tests and scripted runs never block on a modal box.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QPrinter;
class QUrl;

enum class MessageIcon { Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct FileFilter
{
    QString description; // "Programma (*.exe)"
    QString patterns;    // "*.exe;*.com"
};

class IFileDialogPreview;

struct FileDialogRequest
{
    QString title;
    QList<FileFilter> filters;
    QString initialFolder;
    QString defaultName;
    bool saveMode = false;
    // Shown beside the file list for the files it supports.
    IFileDialogPreview *preview = nullptr;
    // Set: the dialog offers "Copia il file nella cartella del documento",
    // ticked as *copyChosen says, and writes the author's choice back.
    bool *copyChosen = nullptr;
};

class UiServices
{
public:
    virtual ~UiServices() = default;

    virtual void showMessage(MessageIcon icon, const QString &title, const QString &text) = 0;
    // The same message with an "Aiuto" button: each press runs `showHelp`
    // and leaves the message open, so the reader can still read it.
    virtual void showMessageWithHelp(MessageIcon icon, const QString &title, const QString &text,
                                     const std::function<void()> &showHelp) = 0;
    virtual Answer ask(MessageIcon icon, const QString &title, const QString &text,
                       MessageButtons buttons, Answer defaultAnswer) = 0;
    virtual std::optional<QString> inputText(const QString &title, const QString &prompt,
                                             const QString &value) = 0;
    virtual std::optional<QString> chooseFile(const FileDialogRequest &request) = 0;
    virtual std::optional<QString> chooseFolder(const QString &title, const QString &initialFolder) = 0;
    virtual std::optional<QColor> chooseColor(const QColor &initial) = 0;
    virtual std::optional<QFont> chooseFont(const QFont &initial) = 0;
    // The printer set-up: which printer (or a PDF file) and its paper.
    // False when cancelled; `printer` is changed only on OK.
    virtual bool setupPrinter(QPrinter &printer) = 0;
    // Documents and addresses open with the desktop's handler.
    virtual bool openUrl(const QUrl &url) = 0;
    // Programs start with an argument list, never through a shell.
    virtual bool startProgram(const QString &program, const QStringList &arguments,
                              const QString &workingFolder = {}) = 0;
    // Starts a program the same way and lets events run until it ends, so
    // the windows keep drawing; false when it could not be started, with
    // the reason in `error`.
    virtual bool runProgramAndWait(const QString &program, const QStringList &arguments, QString *error = nullptr) = 0;

    // The caption the program's main window shows; scripted runs record it.
    virtual void captionChanged(const QString &caption) {}
};

// "Programma (*.exe)|*.exe|Tutti (*.*)|*.*|" -> filters, in list order.
QList<FileFilter> parseFileFilters(const QString &barSeparated);
QString iconName(MessageIcon icon);
QString answerName(Answer answer);
std::optional<Answer> answerFromName(const QString &name);
