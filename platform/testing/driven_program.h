#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace platform::test {

// How a program run by the ui driver (testing/ui_driver) went.
struct DrivenRun {
    bool ended = false; // the process ended by itself within the time limit
    int exitCode = -1;
    QString errors;     // its standard error, with the driver's step lines
};

// Runs a copy of a program's folder (so its settings files stay out of the
// build) under the offscreen platform (or the one given: "xcb" on a real
// display), driven through `steps`, and waits at most `limitMs` for the
// process to end; one still running is killed.
inline DrivenRun runDriven(const QString& executable, const QString& pluginDir, const QStringList& steps, int limitMs,
                           const QString& platform = QStringLiteral("offscreen"))
{
    DrivenRun run;
    QTemporaryDir home;
    QTemporaryDir folder;
    if (!home.isValid() || !folder.isValid())
        return run;
    const QFileInfo exe(executable);
    QDirIterator it(exe.absolutePath(), QDir::Files);
    while (it.hasNext()) {
        const QString from = it.next();
        QFile::copy(from, folder.filePath(QFileInfo(from).fileName()));
    }
    const QString copy = folder.filePath(exe.fileName());
    QFile::setPermissions(copy, QFile::permissions(executable));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), pluginDir);
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("bramiluidriver"));
    env.insert(QStringLiteral("BRAMIL_UI_STEPS"), steps.join(QLatin1Char(';')));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(home.path());
    p.start(copy, {});
    if (!p.waitForStarted(10000))
        return run;
    run.ended = p.waitForFinished(limitMs);
    if (!run.ended) {
        p.kill();
        p.waitForFinished(5000);
    }
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.errors = QString::fromLocal8Bit(p.readAllStandardError());
    return run;
}

} // namespace platform::test
