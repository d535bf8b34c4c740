#pragma once
// A scripted run of the real nodeweave program in its own environment:
// settings, log, runtime and cache folders of its own, stdout collected.

#include "TestEnvironment.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

struct NodeweaveRun
{
    TestEnvironment env;
    QProcess process;
    QString out;

    explicit NodeweaveRun(const QString &script, const QStringList &extra = {}, const QString &platform = QStringLiteral("offscreen"))
    {
        const QString file = env.path(QStringLiteral("script.txt"));
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(script.toUtf8());
        f.close();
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
        process.setProgram(QStringLiteral(ARVENDO_BIN_DIR "/nodeweave"));
        process.setArguments(QStringList{QStringLiteral("--script"), file} + extra);
    }
    void start() { process.start(); }
    bool finish(int ms = 30000)
    {
        const bool ok = process.waitForFinished(ms);
        out += QString::fromUtf8(process.readAllStandardOutput());
        if (!ok)
            process.kill();
        return ok && process.exitCode() == 0;
    }
    // Reads stdout until `line` shows up.
    bool waitFor(const QString &line, int ms = 15000)
    {
        QDeadlineTimer deadline(ms);
        while (!out.contains(line) && !deadline.hasExpired()) {
            process.waitForReadyRead(100);
            out += QString::fromUtf8(process.readAllStandardOutput());
        }
        return out.contains(line);
    }
    QStringList lines() const { return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
    // Log steps in order, without time stamps.
    QStringList steps() const
    {
        QStringList s;
        for (const QString &l : env.readLog().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (l.contains(QStringLiteral(" Passo: ")))
                s << l.section(QStringLiteral(" Passo: "), 1);
        return s;
    }
    QString send(const QString &command)
    {
        QProcess client;
        client.setProcessEnvironment(process.processEnvironment());
        client.start(QStringLiteral(ARVENDO_BIN_DIR "/arvendo-send"), {QStringLiteral("Arvendo Nodeweave|ArvendoDoc"), command});
        client.waitForFinished(10000);
        return QString::fromUtf8(client.readAllStandardOutput()).trimmed() + QStringLiteral(" ") + QString::number(client.exitCode());
    }
};
