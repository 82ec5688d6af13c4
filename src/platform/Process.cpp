#include "platform/Process.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace vb {

namespace {

ProcessResponder& responder() {
    static ProcessResponder r;
    return r;
}

}  // namespace

bool StartProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) {
    if (responder()) return responder()({ProcessRecord::Start, program, arguments, workingFolder, 0, {}}) != 0;
    return QProcess::startDetached(program, arguments, workingFolder);
}

QString FindProgram(const QStringList& names) {
    for (const QString& name : names) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty()) return path;
    }
    return {};
}

int RunProgram(const QString& program, const QStringList& arguments, int timeoutMs, const QString& workingFolder) {
    if (responder()) return responder()({ProcessRecord::Run, program, arguments, workingFolder, timeoutMs, {}});
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted()) return kNotStarted;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return kTimedOut;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : kCrashed;
}

bool OpenDocument(const QUrl& url) {
    if (responder()) return responder()({ProcessRecord::Open, {}, {}, {}, 0, url}) != 0;
    return QDesktopServices::openUrl(url);
}

void SetProcessResponder(ProcessResponder r) { responder() = std::move(r); }

}  // namespace vb
