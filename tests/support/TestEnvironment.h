#pragma once
// Gives a test its own settings file, log folder and home, so that no test
// reads or writes the user's files. Create one per test case (or in
// initTestCase) and keep it alive while the test runs.

#include <QString>
#include <QTemporaryDir>

class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();

    QString root() const { return mDir.path(); }
    QString iniFile() const;
    QString logFolder() const;
    QString logFile() const;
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

private:
    QTemporaryDir mDir;
    QByteArray mOldIni, mOldLog, mOldConfig, mOldState;
};
