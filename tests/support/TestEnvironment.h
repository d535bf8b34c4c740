#pragma once
// Gives a test its own settings file, log folder, home, runtime and data
// folders (and so its own trash), so that no test reads or writes the
// user's files or the build tree. Every test program builds one for its
// whole run (a member of the test class); a test case may build its own
// inside it for a fresh folder.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <utility>

class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment &) = delete;
    TestEnvironment &operator=(const TestEnvironment &) = delete;

    QString root() const { return mDir.path(); }
    QString iniFile() const;
    QString logFolder() const;
    QString logFile() const;
    QString home() const { return mDir.filePath(QStringLiteral("home")); }
    QString runtimeFolder() const { return mDir.filePath(QStringLiteral("runtime")); }
    QString dataFolder() const { return mDir.filePath(QStringLiteral("data")); }
    // A path below the root, its folders created.
    QString path(const QString &relative) const;
    // Writes `text` as the settings file.
    void writeIni(const QByteArray &text) const;
    QByteArray readIni() const;
    QString readLog() const;

    // Whole files, for fixtures and results; "<missing>" for a file that
    // cannot be read.
    static bool writeFile(const QString &path, const QByteArray &bytes);
    static QByteArray readFile(const QString &path);

    // Runs `write` with files limited to `bytes`: a write past that fails as
    // on a full disk, for root too, who ignores permissions.
    template <typename F>
    static auto withFileSizeLimit(qint64 bytes, F write)
    {
        const auto previous = limitFileSize(bytes);
        auto result = write();
        restoreFileSize(previous);
        return result;
    }

private:
    struct SavedLimit { quint64 soft; quint64 hard; void (*handler)(int); };
    static SavedLimit limitFileSize(qint64 bytes);
    static void restoreFileSize(const SavedLimit &previous);
    void set(const char *name, const QString &value);

    QTemporaryDir mDir;
    QList<std::pair<QByteArray, QByteArray>> mSaved;   // variable, old value
    QList<QByteArray> mUnset;                           // variables that were not set
};
