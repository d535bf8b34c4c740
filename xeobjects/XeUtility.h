#pragma once
// String, path and file helpers every program of the suite uses, and the
// program code the core library is told at start-up.

#include <QString>

class XeUtility
{
public:
    XeUtility() = delete;

    // Program codes handed to SetAppCode.
    enum AppCode { Scribewell = 1, Vedrova = 2, Gridcraft = 3, Nodeweave = 4, Packsmith = 5 };

    // --- tokens
    static QString Separator() { return QStringLiteral("|"); }
    // Field `index` (from 1) of `text`; "" past the end or for index < 1.
    static QString GetToken(const QString &text, int index, const QString &separator = Separator());
    static int TokenCount(const QString &text, const QString &separator = Separator());

    // --- paths ("\" is accepted as a separator in stored paths)
    static QString NativeSeparators(const QString &path);
    static QString GetExtension(const QString &path);
    static QString GetFileName(const QString &path);
    // The folder part without a trailing "/"; "." for a bare name.
    static QString GetFolder(const QString &path);
    static QString ChangeExtension(const QString &path, const QString &extension);
    // strip: remove any trailing "/"; otherwise make sure there is one.
    static QString TrailingBackslash(const QString &path, bool strip);
    // `path` made absolute against `baseFolder` when relative; cleaned.
    static QString ResolvePath(const QString &path, const QString &baseFolder);
    // `target` as seen from the folder `fromFolder`; absolute when they share no root.
    static QString RelativePath(const QString &fromFolder, const QString &target);
    // At most `maxLength` characters, the middle replaced by "...".
    static QString CompactPath(const QString &path, int maxLength);

    // --- files
    static bool FileExists(const QString &path);
    static bool FolderExists(const QString &path);
    // True when the file is absent and could be created, or present and replaceable.
    static bool CanWriteFile(const QString &path);
    static bool MakeFolder(const QString &path);
    // Copies the regular file `file` into `folder` under its own name,
    // replacing a file there in one step (the old file or the new, never
    // a part of it).
    static bool CopyToFolder(const QString &file, const QString &folder);
    // Copies the regular file `file` to `target`, a name no file has yet;
    // false, with nothing written, when one appeared or the copy failed.
    static bool CopyToNewFile(const QString &file, const QString &target);
    // The whole file (UTF-8 or Windows-1252); "" when unreadable, not a
    // regular file or larger than a text may be (XeFileRead).
    static QString ReadTextFile(const QString &path);
    // flag 0 deletes; any other flag moves the file to the desktop's trash.
    static bool DeleteFile(const QString &path, int flag = 0);

    // --- program
    static void Log(const QString &text, bool isStep = false);
    static void SetAppCode(int code);
    static int AppCode();
    // Lets events run for `seconds` before returning.
    static void Wait(double seconds);
    // Drops enclosing blanks and quotes from a command-line argument.
    static QString CleanCommandLine(const QString &commandLine);
    // The suite's version for one of its own programs; "" for any other file.
    static QString GetFileVersion(const QString &path);
};
