#pragma once
// Brings a file into a folder without ever writing over a different file of
// the same name there: a picture a button or a clipboard object brings along
// joins the document folder under its own name when that is free or already
// holds the same bytes, else under "name (2).ext", "name (3).ext"... The copy
// is atomic (XeSaveFile); the source is read through XeFileRead.

#include <QString>

namespace XeFolderCopy {

// The path `file` has inside `folder` afterwards (the file itself when it
// already lies there); "" on failure, with the reason in `error`.
QString Bring(const QString &file, const QString &folder, QString *error = nullptr);

} // namespace XeFolderCopy
