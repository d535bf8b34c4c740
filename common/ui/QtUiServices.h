/*
 * Declares the interactive UiServices implementation, whose methods show real Qt dialogs modally
 * and return once the user has closed them.
 */
#pragma once
// The interactive UI services: real Qt dialogs over the active window.

#include "UiServices.h"

class QtUiServices : public UiServices
{
public:
    void showMessage(MessageIcon icon, const QString &title, const QString &text) override;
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
    // Waits until the started program exits, with user input held off; it returns false only when
    // the program could not start, and then puts the reason in error when one is given.
    bool runProgramAndWait(const QString &program, const QStringList &arguments, QString *error) override;
};
