// The suite as a Linux user gets it: every program's command line, an
// installation into a prefix of one's choosing, and the Debian package.

#include "TestEnvironment.h"
#include "TestPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

// Built from the comma-separated program list the build defines; SkipEmptyParts drops empty
// entries, so titleOf never gets an empty name.
const QStringList kPrograms = QString::fromLatin1(ARVENDO_PROGRAMS).split(QLatin1Char(','), Qt::SkipEmptyParts);

// The program name must not be empty, because at(0) needs a first character; demo, for example,
// becomes the suite name followed by Demo.
QString titleOf(const QString &program)
{
    return QStringLiteral("Arvendo ") + program.at(0).toUpper() + program.mid(1);
}

struct Result
{
    // Set to -1 by run() when the process did not exit normally, for example when it was killed
    // after its time ran out.
    int exitCode = -1;
    QString out, err;
};

// Runs `program` with `arguments`; `environment` entries override the test's own.
Result run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
           int ms = 60000)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Result r;
    // On timeout the process is killed and waited for again, so its status and output are read
    // after it has ended; a killed process reports CrashExit, which gives -1.
    if (!process.waitForFinished(ms)) {
        process.kill();
        process.waitForFinished();
    }
    r.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Output is read only once the process has ended; QProcess keeps it buffered until then.
    r.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(process.readAllStandardError());
    return r;
}

QProcessEnvironment environmentFor(const TestEnvironment &env)
{
    // Starts from the system environment and points the settings file, the log folder and the
    // runtime folder into the test's own folder.
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("ARVENDO_INI"), env.iniFile());
    e.insert(QStringLiteral("ARVENDO_LOG_DIR"), env.logFolder());
    // env.path() on a dummy name gives a path, and dropping its last component leaves the folder;
    // owner-only permissions are set because Qt expects XDG_RUNTIME_DIR to be 0700.
    const QString runtime = env.path(QStringLiteral("run/x")).section(QLatin1Char('/'), 0, -2);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    e.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    // The offscreen platform lets a program that needs a display start without a screen.
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return e;
}

QString firstLine(const QString &text)
{
    // Only the first line is checked, because a program may print more lines after it.
    return text.section(QLatin1Char('\n'), 0, 0);
}

QStringList filesBelow(const QString &root)
{
    QStringList files;
    // Every file at any depth, as a path relative to root, so it compares directly with the
    // expected install layout.
    QDirIterator it(root, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    return files;
}

} // namespace

class tst_Install : public QObject
{
    Q_OBJECT
private slots:
    void commandLine_data();
    void commandLine();
    void installedSuiteFindsItsData();
    void debianPackage();

private:
    // For the whole run, so that nothing a test does writes outside it.
    TestEnvironment mEnv;
};

void tst_Install::commandLine_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("needsDisplay");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stdoutLine");
    QTest::addColumn<QString>("stderrLine");

    // Six rows for each program.
    for (const QString &p : kPrograms) {
        const QByteArray name = p.toLatin1();
        // Help and version are printed without a display, as in a terminal
        // on a machine without one.
        QTest::newRow(name + " --help") << p << QStringList{"--help"} << false << 0
                                        << QStringLiteral("Uso: %1 [opzioni]").arg(p) << QString();
        // -h is obeyed even after a file argument.
        QTest::newRow(name + " -h after a file") << p << QStringList{"x.dmt", "-h"} << false << 0
                                                 << QStringLiteral("Uso: %1 [opzioni]").arg(p) << QString();
        // The adjacent string literals join a blank to the build's version.
        QTest::newRow(name + " --version") << p << QStringList{"--version"} << false << 0
                                           << titleOf(p) + QStringLiteral(" " ARVENDO_VERSION) << QString();
        // Errors go to stderr with exit code 2; these rows keep the offscreen platform that
        // environmentFor sets.
        QTest::newRow(name + " unknown option") << p << QStringList{"--aiuto"} << true << 2 << QString()
                                                << QStringLiteral("%1: opzione sconosciuta: --aiuto (vedere \"%1 --help\").").arg(p);
        QTest::newRow(name + " unknown short option") << p << QStringList{"-x", "doc.dmt"} << true << 2 << QString()
                                                      << QStringLiteral("%1: opzione sconosciuta: -x (vedere \"%1 --help\").").arg(p);
        QTest::newRow(name + " --script without a file") << p << QStringList{"--script"} << true << 2 << QString()
                                                         << QStringLiteral("%1: l'opzione --script richiede il nome di un file.").arg(p);
    }
}

void tst_Install::commandLine()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(bool, needsDisplay);
    QFETCH(int, exitCode);
    QFETCH(QString, stdoutLine);
    QFETCH(QString, stderrLine);

    TestEnvironment env;
    QProcessEnvironment e = environmentFor(env);
    // Removing the platform and both display variables leaves no display at all, so help and
    // version must be printed without one.
    if (!needsDisplay) {
        e.remove(QStringLiteral("QT_QPA_PLATFORM"));
        e.remove(QStringLiteral("DISPLAY"));
        e.remove(QStringLiteral("WAYLAND_DISPLAY"));
    }
    const Result r = run(TestPaths::program(program), arguments, e, 30000);
    QCOMPARE(r.exitCode, exitCode);
    if (!stdoutLine.isEmpty())
        QVERIFY2(firstLine(r.out).startsWith(stdoutLine), qPrintable(r.out));
    // stderrLine is empty for the success rows, so their stderr must have an empty first line.
    QCOMPARE(firstLine(r.err), stderrLine);
    // Nothing was started: no window, so no log of start-up steps.
    QVERIFY2(!env.readLog().contains(QStringLiteral("Main.Show")), qPrintable(env.readLog()));
}

void tst_Install::installedSuiteFindsItsData()
{
    TestEnvironment env;
    // The same dummy-name step as in environmentFor gives a fresh folder for the prefix.
    const QString prefix = env.path(QStringLiteral("prefix/x")).section(QLatin1Char('/'), 0, -2);
    // Installs the test build tree into that prefix, allowing 300 seconds.
    const Result install = run(QStringLiteral(ARVENDO_CMAKE),
                               {QStringLiteral("--install"), TestPaths::buildFolder(), QStringLiteral("--prefix"), prefix}, environmentFor(env), 300000);
    QVERIFY2(install.exitCode == 0, qPrintable(install.out + install.err));

    const QStringList files = filesBelow(prefix);
    QStringList expected{"bin/arvendo-send", "share/arvendo/Esempi/Benvenuto/Benvenuto.dmt",
                         "share/arvendo/Help/nodeweave/index.html", "share/mime/packages/arvendo.xml"};
    for (const QString &p : kPrograms)
        expected << "bin/" + p << "share/applications/arvendo-" + p + ".desktop"
                 << "share/icons/hicolor/scalable/apps/arvendo-" + p + ".svg";
    for (const QString &file : expected)
        QVERIFY2(files.contains(file), qPrintable(file + " missing from " + files.join(QLatin1Char(' '))));
    // Developers' notes stay in the source tree.
    for (const QString &file : files)
        QVERIFY2(!file.endsWith(QLatin1String("README.md")), qPrintable(file));

    // Each installed .desktop file must pass desktop-file-validate with exit code 0 and no output
    // at all, warnings included.
    for (const QString &file : files) {
        if (!file.endsWith(QLatin1String(".desktop")))
            continue;
        const Result check = run(QStringLiteral("desktop-file-validate"), {prefix + '/' + file}, environmentFor(env));
        QVERIFY2(check.exitCode == 0 && check.out.trimmed().isEmpty(), qPrintable(file + ": " + check.out + check.err));
    }

    // The MIME database built from our types maps each extension to its type.
    const Result mime = run(QStringLiteral("update-mime-database"), {prefix + "/share/mime"}, environmentFor(env));
    QVERIFY2(mime.exitCode == 0, qPrintable(mime.err));
    QFile globs(prefix + "/share/mime/globs2");
    QVERIFY(globs.open(QIODevice::ReadOnly));
    const QString globText = QString::fromUtf8(globs.readAll());
    for (const char *pattern : {"application/x-arvendo-document:*.dmt", "application/x-arvendo-slide:*.ply",
                                "application/x-arvendo-presentation:*.vdr", "application/x-arvendo-text:*.atx",
                                "application/x-arvendo-table-form:*.frt", "application/x-arvendo-list-form:*.frl",
                                "application/x-arvendo-export-template:*.pkt",
                                "application/x-arvendo-remote-document:*.dmw",
                                "application/x-arvendo-compact-document:*.dmc"})
        QVERIFY2(globText.contains(QLatin1String(pattern)), pattern);

    // The installed program finds its data folder without any setting.
    QFile script(env.path(QStringLiteral("script.txt")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script clicks cmdCancel and quits, so the program runs to its end without any user
    // input.
    script.write("click cmdCancel\nquit\n");
    script.close();
    const Result started = run(prefix + "/bin/nodeweave", {"--script", script.fileName()}, environmentFor(env));
    QVERIFY2(started.exitCode == 0, qPrintable(started.out + started.err));
    QVERIFY2(!started.out.contains(QStringLiteral("MESSAGE")), qPrintable(started.out));
    // No InstallPath entry in the log means no settings were needed, and Main.Show means the
    // window came up.
    QVERIFY2(!env.readLog().contains(QStringLiteral("InstallPath")), qPrintable(env.readLog()));
    QVERIFY2(env.readLog().contains(QStringLiteral("Main.Show")), qPrintable(env.readLog()));
}

void tst_Install::debianPackage()
{
    // QFAIL rather than a skip, so a machine without the tool fails the run instead of passing
    // quietly.
    if (QStandardPaths::findExecutable(QStringLiteral("dpkg-deb")).isEmpty())
        QFAIL("dpkg-deb is missing: packages.txt lists dpkg-dev");
    TestEnvironment env;
    const QString out = env.path(QStringLiteral("deb/x")).section(QLatin1Char('/'), 0, -2);
    // Builds one DEB from the build's CPackConfig.cmake into out, allowing 500 seconds.
    const Result pack = run(QStringLiteral(ARVENDO_CPACK),
                            {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"), TestPaths::buildFolder() + QStringLiteral("/CPackConfig.cmake"), QStringLiteral("-B"), out},
                            environmentFor(env), 500000);
    QVERIFY2(pack.exitCode == 0, qPrintable(pack.out + pack.err));
    // Exactly one package, and its name must carry the version.
    const QStringList debs = QDir(out).entryList({"arvendo_*.deb"}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    QVERIFY2(debs.first().startsWith(QStringLiteral("arvendo_" ARVENDO_VERSION "_")), qPrintable(debs.first()));
    const QString deb = out + '/' + debs.first();

    const Result contents = run(QStringLiteral("dpkg-deb"), {"--contents", deb}, environmentFor(env));
    QCOMPARE(contents.exitCode, 0);
    QStringList expected{"./usr/bin/arvendo-send", "./usr/share/arvendo/Esempi/Benvenuto/Benvenuto.dmt",
                         "./usr/share/mime/packages/arvendo.xml"};
    for (const QString &p : kPrograms)
        expected << "./usr/bin/" + p << "./usr/share/applications/arvendo-" + p + ".desktop"
                 << "./usr/share/icons/hicolor/scalable/apps/arvendo-" + p + ".svg";
    for (const QString &path : expected)
        QVERIFY2(contents.out.contains(path + '\n'), qPrintable(path));

    // Linked libraries come from dpkg-shlibdeps, loaded plug-ins from the package list.
    const Result depends = run(QStringLiteral("dpkg-deb"), {"-f", deb, "Depends"}, environmentFor(env));
    for (const char *package : {"libqt6widgets6", "libqt6core6", "gstreamer1.0-plugins-good", "libqt6svg6",
                                "qt6-image-formats-plugins"})
        QVERIFY2(depends.out.contains(QLatin1String(package)), qPrintable(package + (" not in " + depends.out)));
}

// QTEST_GUILESS_MAIN: this test only starts other programs and needs no widgets.
QTEST_GUILESS_MAIN(tst_Install)
#include "tst_Install.moc"
