#pragma once
// The remote-document descriptor ".dmw": four lines, the first exactly
// "[Arvendo Remote System]", then "key=web folder", "key=document file
// name", "key=local folder". Only the text after the first "=" counts.
//
// The file comes from outside, so reading also checks what it names: the
// web folder must be an http or https address and the document a bare file
// name. The local folder only names the download folder: it always lies
// below the suite's own download folder (downloadFolder()), never where
// the descriptor points.

#include <QString>
#include <QUrl>

class XeRemoteDescriptor
{
public:
    static inline const QString kHeader = QStringLiteral("[Arvendo Remote System]");

    enum class Problem { None, Unreadable, Format, Address, Name };

    // Reads and checks `path`; problem() says what is wrong.
    bool Read(const QString &path);
    // The same for the file's text.
    bool Parse(const QString &text);
    Problem problem() const { return mProblem; }
    // The Italian message for problem().
    QString problemText() const;

    QString SourceWebDir() const { return mWebDir; }
    QString DmtName() const { return mDmtName; }
    QString TempDownloadDir() const { return mTempDir; }
    // The web folder as an address ending with "/".
    QUrl webFolder() const;

    // Where downloads go: `root` (downloadRoot() when empty), then the last
    // name of TempDownloadDir (or "Documento remoto" when it has none).
    QString downloadFolder(const QString &root = {}) const;
    // $XDG_CACHE_HOME/arvendo/remoti.
    static QString downloadRoot();
    // The text after the first "=" of a line; "" without one.
    static QString valueOf(const QString &line);

private:
    Problem mProblem = Problem::None;
    QString mWebDir;
    QString mDmtName;
    QString mTempDir;
};
