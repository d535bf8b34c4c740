#pragma once
// Copies a file the author chose into the document folder. A file of the
// same name already there is kept when it holds the same bytes; a different
// one is replaced only when the author says so ("File già esistente."),
// otherwise the copy takes a free name beside it. A copy that fails is
// reported and gives no path, so nothing is inserted.

#include <QString>

class UiServices;

class NwFileImport
{
public:
    NwFileImport(UiServices &ui, QString title) : mUi(ui), mTitle(std::move(title)) {}

    // The full path of the copy in `folder` (the source itself when it
    // already lies there); "" when nothing was copied.
    QString CopyIn(const QString &source, const QString &folder);
    // "name (2).ext", "name (3).ext"... the first name free in `folder`.
    static QString FreeName(const QString &folder, const QString &fileName);
    static bool SameContent(const QString &a, const QString &b);

private:
    UiServices &mUi;
    QString mTitle;
};
