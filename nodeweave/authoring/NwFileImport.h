#pragma once
// Copies a file the author chose into the document folder. A file of the
// same name already there is kept when it holds the same bytes; a different
// one is replaced only when the author says so ("File già esistente."),
// otherwise the copy takes a free name beside it (XeFileImport's names),
// and a name still free is never written over a file that appears meanwhile. A copy that fails is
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

private:
    UiServices &mUi;
    QString mTitle;
};
