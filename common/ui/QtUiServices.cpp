/*
 * Shows each UI request as a real Qt dialog, run modally over the current modal dialog or the
 * active window, and turns its outcome back into the UiServices results: an Answer, an optional
 * value that is empty on cancel, or a success flag. Message and question boxes are built from the
 * MessageIcon and MessageButtons enums through small lookup helpers, with Italian button captions.
 * File choosing switches to Qt's own non-native dialog only when a preview or a copy option must
 * be placed in its layout. External programs are either started detached or run under a local
 * event loop that holds off user input until they finish.
 */
#include "QtUiServices.h"

#include "IFileDialogPreview.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QUrl>

namespace {

// Prefers the active modal widget, so that a dialog opened from inside another dialog stacks above
// it; with no modal widget it falls back to the active window, which can be null and leaves the
// dialog without a parent.
QWidget *dialogParent()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    }
    // Reached only for a value outside the enum, which then shows no icon.
    return QMessageBox::NoIcon;
}

// Pairs each Answer with the standard button that stands for it, in the order the buttons are
// added; ask relies on this order for its fallback answer.
QList<std::pair<Answer, QMessageBox::StandardButton>> buttonsFor(MessageButtons buttons)
{
    using B = QMessageBox;
    switch (buttons) {
    case MessageButtons::Ok: return {{Answer::Ok, B::Ok}};
    case MessageButtons::OkCancel: return {{Answer::Ok, B::Ok}, {Answer::Cancel, B::Cancel}};
    case MessageButtons::YesNo: return {{Answer::Yes, B::Yes}, {Answer::No, B::No}};
    case MessageButtons::YesNoCancel:
        return {{Answer::Yes, B::Yes}, {Answer::No, B::No}, {Answer::Cancel, B::Cancel}};
    case MessageButtons::RetryCancel: return {{Answer::Retry, B::Retry}, {Answer::Cancel, B::Cancel}};
    case MessageButtons::AbortRetryIgnore:
        return {{Answer::Abort, B::Abort}, {Answer::Retry, B::Retry}, {Answer::Ignore, B::Ignore}};
    }
    return {};
}

// Italian captions whatever translations the system has installed.
QString italianCaption(Answer answer)
{
    switch (answer) {
    case Answer::Ok: return QStringLiteral("OK");
    case Answer::Cancel: return QStringLiteral("Annulla");
    // The ampersand marks the mnemonic letter, so Alt+S presses this button.
    case Answer::Yes: return QStringLiteral("&Sì");
    case Answer::No: return QStringLiteral("&No");
    case Answer::Retry: return QStringLiteral("&Riprova");
    case Answer::Abort: return QStringLiteral("&Interrompi");
    case Answer::Ignore: return QStringLiteral("I&gnora");
    }
    return {};
}

// The description is cut before any " (" it already carries, and the semicolon-separated patterns
// become space-separated. For example, {"Immagini (*.png)", "*.png;*.jpg"} becomes "Immagini
// (*.png *.jpg)". Entries are joined with ";;".
QString qtFilter(const QList<FileFilter> &filters)
{
    QStringList parts;
    for (const FileFilter &f : filters) {
        QString patterns = f.patterns;
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        parts << QStringLiteral("%1 (%2)").arg(f.description.section(QLatin1String(" ("), 0, 0), patterns);
    }
    return parts.join(QStringLiteral(";;"));
}

} // namespace

void QtUiServices::showMessage(MessageIcon icon, const QString &title, const QString &text)
{
    // The box lives on the stack: exec blocks until it is closed, and the box is destroyed on
    // return.
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok, dialogParent());
    box.exec();
}

void QtUiServices::showMessageWithHelp(MessageIcon icon, const QString &title, const QString &text,
                                       const std::function<void()> &showHelp)
{
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok, dialogParent());
    QPushButton *help = box.addButton(QStringLiteral("&Aiuto"), QMessageBox::HelpRole);
    // Every button of a message box closes it; the help button only opens
    // the help, as the desktop's own message boxes do.
    QObject::disconnect(help, &QAbstractButton::clicked, nullptr, nullptr);
    // showHelp is captured by reference, which holds because the box and this connection live only
    // until exec returns inside this call.
    QObject::connect(help, &QPushButton::clicked, &box, [&showHelp] { showHelp(); });
    box.exec();
}

Answer QtUiServices::ask(MessageIcon icon, const QString &title, const QString &text,
                         MessageButtons buttons, Answer defaultAnswer)
{
    // Starts with no buttons, so that each one can be added with its Italian caption and the
    // default chosen among them.
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::NoButton, dialogParent());
    const auto pairs = buttonsFor(buttons);
    for (const auto &[answer, standard] : pairs) {
        QPushButton *button = box.addButton(standard);
        button->setText(italianCaption(answer));
        if (answer == defaultAnswer)
            box.setDefaultButton(button);
    }
    box.exec();
    // standardButton maps the clicked push button back to its QMessageBox::StandardButton, which
    // is then looked up in the pairs.
    const auto clicked = box.standardButton(box.clickedButton());
    for (const auto &[answer, standard] : pairs)
        if (standard == clicked)
            return answer;
    // Reached when no listed button matches, as when the box is closed without a click: the last
    // pair wins, so YesNoCancel gives Cancel and YesNo gives No, while a lone Ok gives Ok.
    return pairs.size() > 1 ? pairs.last().first : Answer::Ok;
}

std::optional<QString> QtUiServices::inputText(const QString &title, const QString &prompt,
                                               const QString &value)
{
    bool ok = false;
    const QString text = QInputDialog::getText(dialogParent(), title, prompt, QLineEdit::Normal, value, &ok);
    // ok is false only when the dialog is cancelled; an accepted empty text is still returned as
    // an empty string.
    return ok ? std::optional<QString>(text) : std::nullopt;
}

std::optional<QString> QtUiServices::chooseFile(const FileDialogRequest &request)
{
    QString start = request.initialFolder;
    // Joins folder and default name so that the dialog opens on that file; for example, "/docs"
    // and "a.txt" give "/docs/a.txt".
    if (!request.defaultName.isEmpty())
        start = QDir(start).filePath(request.defaultName);
    const QString filter = qtFilter(request.filters);
    if (request.preview || request.copyChosen) {
        // The toolkit's own dialog, so that the preview and the copy option
        // can sit beside the list.
        QFileDialog dialog(dialogParent(), request.title, start, filter);
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        dialog.setAcceptMode(request.saveMode ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(request.saveMode ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (!request.defaultName.isEmpty())
            dialog.selectFile(request.defaultName);
        IFileDialogPreview *preview = request.preview;
        // The non-native dialog's layout is expected to be a grid; when it is not, neither the
        // preview nor the check box is added.
        auto *grid = qobject_cast<QGridLayout *>(dialog.layout());
        if (grid && preview) {
            QWidget *pane = preview->createPreview(&dialog);
            // Placed in a new column to the right, spanning every existing row, so that the
            // preview sits beside the file list.
            grid->addWidget(pane, 0, grid->columnCount(), grid->rowCount(), 1, Qt::AlignTop);
            QObject::connect(&dialog, &QFileDialog::currentChanged, &dialog, [preview](const QString &path) {
                const QFileInfo info(path);
                // Folders and unsupported suffixes pass an empty path to the preview instead of a
                // file to show.
                preview->showFile(info.isFile() && preview->SupportFileType(info.suffix()) ? path : QString());
            });
        }
        QCheckBox *copy = nullptr;
        if (grid && request.copyChosen) {
            copy = new QCheckBox(QStringLiteral("&Copia il file nella cartella del documento"), &dialog);
            copy->setObjectName(QStringLiteral("chkCopyFile"));
            copy->setChecked(*request.copyChosen);
            // Added as a new bottom row spanning every column.
            grid->addWidget(copy, grid->rowCount(), 0, 1, grid->columnCount());
        }
        // Counts as chosen only when the dialog is accepted with at least one selected file.
        const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
        // Clears the preview once the dialog has closed, whatever the outcome.
        if (preview)
            preview->showFile(QString());
        // The check box state is written back even when the dialog was cancelled.
        if (copy)
            *request.copyChosen = copy->isChecked();
        return chosen ? std::optional<QString>(dialog.selectedFiles().constFirst()) : std::nullopt;
    }
    const QString path = request.saveMode
        ? QFileDialog::getSaveFileName(dialogParent(), request.title, start, filter)
        : QFileDialog::getOpenFileName(dialogParent(), request.title, start, filter);
    // The static dialogs return an empty path on cancel, which becomes nullopt.
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

std::optional<QString> QtUiServices::chooseFolder(const QString &title, const QString &initialFolder)
{
    const QString path = QFileDialog::getExistingDirectory(dialogParent(), title, initialFolder);
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

std::optional<QColor> QtUiServices::chooseColor(const QColor &initial)
{
    const QColor colour = QColorDialog::getColor(initial, dialogParent());
    // The colour dialog returns an invalid colour on cancel.
    return colour.isValid() ? std::optional<QColor>(colour) : std::nullopt;
}

std::optional<QFont> QtUiServices::chooseFont(const QFont &initial)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, dialogParent());
    return ok ? std::optional<QFont>(font) : std::nullopt;
}

bool QtUiServices::setupPrinter(QPrinter &printer)
{
    // The dialog works on a copy of the settings: Annulla leaves them alone.
    QPrinter chosen;
    // Copies the printer name only when one is set, so an empty name leaves the fresh QPrinter on
    // its default printer.
    if (!printer.printerName().isEmpty())
        chosen.setPrinterName(printer.printerName());
    chosen.setOutputFileName(printer.outputFileName());
    chosen.setPageLayout(printer.pageLayout());
    QPrintDialog dialog(&chosen, dialogParent());
    dialog.setWindowTitle(QStringLiteral("Imposta stampante"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // A PDF choice keeps the chosen output file; otherwise the printer is switched to native
    // output on the chosen device. The page layout is taken in either case.
    if (chosen.outputFormat() == QPrinter::PdfFormat) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(chosen.outputFileName());
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(chosen.printerName());
    }
    printer.setPageLayout(chosen.pageLayout());
    return true;
}

bool QtUiServices::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool QtUiServices::startProgram(const QString &program, const QStringList &arguments,
                                const QString &workingFolder)
{
    return QProcess::startDetached(program, arguments, workingFolder);
}

bool QtUiServices::runProgramAndWait(const QString &program, const QStringList &arguments, QString *error)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // ForwardedChannels passes the child's output straight to this program's own output channels.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QEventLoop loop;
    bool failedToStart = false;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // Only FailedToStart ends the wait here; other errors leave the loop running until finished
    // arrives.
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) {
            failedToStart = true;
            loop.quit();
        }
    });
    process.start();
    // A start failure reported inside start(), or a process that is already gone, skips the loop,
    // which could otherwise wait for a finished signal that never comes. User input is held off
    // while the loop waits.
    if (!failedToStart && process.state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (failedToStart) {
        if (error)
            *error = process.errorString();
        return false;
    }
    // True whenever the program started, whatever its exit code.
    return true;
}
