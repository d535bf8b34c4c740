/*
 * Sets up a child process of a built program. The script goes to a file in the run's own
 * TestEnvironment, and the environment points the program at that test's settings, log, home,
 * cache and runtime folders. Stdout collects into out across waitFor and finish, while steps reads
 * the program's log file instead. send and useXvfb reuse the process's environment and program, so
 * useXvfb has to come before start.
 */
#include "ProgramRun.h"

#include "TestPaths.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>

ProgramRun::ProgramRun(const QString &program, const QString &script, const QStringList &extra, const QString &platform)
{
    const QString file = env.path(QStringLiteral("script.txt"));
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(script.toUtf8());
    f.close();
    // path creates only the parent folders, so asking for run/x and cutting off the last part
    // yields an existing <root>/run. The same trick gives the home and cache folders below.
    const QString runtime = env.path(QStringLiteral("run/x")).section(QLatin1Char('/'), 0, -2);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    e.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    e.insert(QStringLiteral("ARVENDO_INI"), env.iniFile());
    e.insert(QStringLiteral("ARVENDO_LOG_DIR"), env.logFolder());
    e.insert(QStringLiteral("HOME"), env.path(QStringLiteral("home/x")).section(QLatin1Char('/'), 0, -2));
    e.insert(QStringLiteral("XDG_CACHE_HOME"), env.path(QStringLiteral("cache/x")).section(QLatin1Char('/'), 0, -2));
    process.setProcessEnvironment(e);
    process.setProgram(TestPaths::program(program));
    process.setArguments(QStringList{QStringLiteral("--script"), file} + extra);
}

bool ProgramRun::finish(int ms)
{
    // Stdout is read even after a timeout, so out keeps what a hung program printed before the
    // kill.
    const bool ok = process.waitForFinished(ms);
    out += QString::fromUtf8(process.readAllStandardOutput());
    if (!ok)
        process.kill();
    return ok && process.exitCode() == 0;
}

bool ProgramRun::waitFor(const QString &line, int ms)
{
    QDeadlineTimer deadline(ms);
    // Polls in 100 ms slices; a line already in out returns true at once without waiting.
    while (!out.contains(line) && !deadline.hasExpired()) {
        process.waitForReadyRead(100);
        out += QString::fromUtf8(process.readAllStandardOutput());
    }
    return out.contains(line);
}

QStringList ProgramRun::lines() const
{
    return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList ProgramRun::steps() const
{
    QStringList s;
    // section keeps everything after the first marker, which drops the time stamp in front of it.
    for (const QString &l : env.readLog().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (l.contains(QStringLiteral(" Passo: ")))
            s << l.section(QStringLiteral(" Passo: "), 1);
    return s;
}

QString ProgramRun::send(const QString &service, const QString &command)
{
    QProcess client;
    client.setProcessEnvironment(process.processEnvironment());
    client.start(TestPaths::program(QStringLiteral("arvendo-send")), {service, command});
    client.waitForFinished(10000);
    return QString::fromUtf8(client.readAllStandardOutput()).trimmed() + QStringLiteral(" ") + QString::number(client.exitCode());
}

bool ProgramRun::useXvfb()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        return false;
    process.setArguments(QStringList{process.program()} + process.arguments());
    process.setProgram(TestPaths::source(QStringLiteral("tests/support/with-xvfb.sh")));
    return true;
}
