#pragma once
// The one text Scribewell edits and its file: new, open, save with
// backups, and the question before a changed text is left. No widgets:
// the editor shows text(), and everything the user is told or asked goes
// through the UI services.
//
// The caption is the text's path, "NuovoTesto.atx" for a text without a
// file, or "" when nothing is open.

#include "richtext/XeRichTextFile.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextDocument>

class SwContext;

class SwDocument : public QObject
{
    Q_OBJECT
public:
    static inline const QString kNewName = QStringLiteral("NuovoTesto.atx");

    explicit SwDocument(SwContext &context, QObject *parent = nullptr);
    ~SwDocument() override;

    QTextDocument *text() const { return mText; }
    QString caption() const { return mCaption; }
    bool isOpen() const { return !mCaption.isEmpty(); }
    // A text named by the user or by Nodeweave, rather than "NuovoTesto.atx".
    bool hasFile() const { return isOpen() && mCaption != kNewName; }
    bool isModified() const;

    // When the text changed, asks whether to save it. False when the user
    // cancels, or chose to save and the save did not happen.
    bool AskSave();
    // A new empty text in the preferred font, named `name` or "NuovoTesto.atx".
    bool NewText(const QString &name = {});
    // Opens `path`, or the file the open dialog gives when it is empty.
    bool OpenText(const QString &path);
    // Saves to `path`, or to the file the save dialog gives when it is empty.
    bool SaveText(const QString &path);
    // "&Salva": to its path, through the save dialog for a text without one.
    bool Save();
    // Closes the text: nothing open.
    void Close();

    // True when the text carries anything plain text would lose: more than
    // one character format, any attribute, a picture, a paragraph format.
    static bool isFormatted(const QTextDocument *text);
    // The open dialog's filters (also the insert-text dialog's).
    static QString openFilters();

signals:
    // The editor must show this text from now on (after new and open).
    void textReplaced(QTextDocument *text);
    void captionChanged(const QString &caption);
    // A file was opened or saved under a new name.
    void fileUsed(const QString &path);

private:
    QTextDocument *freshText() const;
    void replaceText(QTextDocument *fresh, const QString &caption);
    void setCaption(const QString &caption);
    void fileError(const QString &path, const QString &text, const QString &reason = {});

    SwContext &mCtx;
    QPointer<QTextDocument> mText;
    QString mCaption;
};
