/*
 * Runs other programs through Qt's process and desktop services or, once a test has installed a
 * responder, passes a ProcessRecord to that responder and returns what it answers. The responder
 * is kept in a function-local static that each call checks first. KeptProcess starts its program
 * in a new session with setsid, so the child's pid is also the id of its process group. That id,
 * kept in group_, drives Running, HoldsFile and End through scans of /proc rather than through the
 * QProcess object. Start calls End before building a new process, and the destructor calls End
 * too.
 */
#include "platform/Process.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace vb {

namespace {

// Built on the first call; an empty std::function tests false, which is how each call below
// chooses the real program.
ProcessResponder& responder() {
    static ProcessResponder r;
    return r;
}

}  // namespace

bool StartProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) {
    // The responder's int becomes the bool result: any nonzero answer counts as started.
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
    // Here the responder's answer is the result itself, so a test can return an exit code or
    // kNotStarted, kTimedOut or kCrashed.
    if (responder()) return responder()({ProcessRecord::Run, program, arguments, workingFolder, timeoutMs, {}});
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    // The child writes straight to this process's own standard output and error; nothing is
    // captured.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted()) return kNotStarted;
    if (!process.waitForFinished(timeoutMs)) {
        // Waiting again after kill reaps the child before the QProcess goes out of scope.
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

namespace {

// The process group of a process, from /proc/PID/stat (its fifth field;
// the name in the second may hold blanks and parentheses); -1 for a process
// that has ended, a zombie waiting to be reaped included.
qint64 GroupOf(const QString& pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray stat = f.readAll();
    // The last ')' closes the name even when the name holds one: for "123 (a) b) S 1 123 …" the
    // text after ") " splits into S, 1, 123, so the state is S and the group is 123.
    const qsizetype end = stat.lastIndexOf(')');
    if (end < 0) return -1;
    const QList<QByteArray> fields = stat.mid(end + 2).split(' ');
    if (fields.size() <= 2 || fields[0] == "Z" || fields[0] == "X") return -1;
    return fields[2].toLongLong();
}

// The processes of a group still running.
QStringList GroupMembers(qint64 group) {
    QStringList members;
    // Every all-digit entry in /proc is a pid, so each call reads the stat file of every process
    // on the system.
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        pid.toLongLong(&number);
        if (number && GroupOf(pid) == group) members << pid;
    }
    return members;
}

}  // namespace

KeptProcess::KeptProcess() = default;

KeptProcess::~KeptProcess() { End(); }

bool KeptProcess::Start(const QString& program, const QStringList& arguments, const QString& workingFolder) {
    End();
    process_ = std::make_unique<QProcess>();
    process_->setProgram(program);
    process_->setArguments(arguments);
    process_->setWorkingDirectory(workingFolder);
    // With all three channels on the null device, the kept program shares no pipe or terminal with
    // this process.
    process_->setStandardInputFile(QProcess::nullDevice());
    process_->setStandardOutputFile(QProcess::nullDevice());
    process_->setStandardErrorFile(QProcess::nullDevice());
    // Runs in the child before exec: setsid makes a new session and group whose id equals the
    // child's pid, which group_ relies on below.
    process_->setChildProcessModifier([] { ::setsid(); });
    process_->start();
    if (!process_->waitForStarted()) {
        // group_ stays 0, so Running and HoldsFile answer false and End does nothing.
        process_.reset();
        return false;
    }
    group_ = process_->processId();
    return true;
}

// The group is asked rather than the leader's state, which the process
// object learns only when events are handled.
bool KeptProcess::Running() const { return group_ > 0 && !GroupMembers(group_).isEmpty(); }

bool KeptProcess::LeaderRunning() const { return process_ && process_->state() != QProcess::NotRunning; }

bool KeptProcess::HoldsFile(const QString& path) const {
    if (group_ <= 0) return false;
    // /proc fd links point at resolved absolute paths, so the path is made canonical to match
    // them; a file that does not exist gives an empty path and false.
    const QString target = QFileInfo(path).canonicalFilePath();
    if (target.isEmpty()) return false;
    for (const QString& pid : GroupMembers(group_)) {
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
        for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
            if (fd.symLinkTarget() == target) return true;
    }
    return false;
}

// True at once when no leader runs (never started, or already ended).
bool KeptProcess::WaitForFinished(int ms) { return !LeaderRunning() || process_->waitForFinished(ms); }

void KeptProcess::End() {
    if (group_ > 0) {
        // The group outlives its leader when the leader started others.
        ::kill(-pid_t(group_), SIGTERM);
        // A negative pid sends the signal to the whole group; SIGTERM comes first, and a leader
        // still running after a second is forced.
        if (LeaderRunning() && !process_->waitForFinished(1000)) ::kill(-pid_t(group_), SIGKILL);
        ::kill(-pid_t(group_), SIGKILL);
        if (LeaderRunning()) process_->waitForFinished(1000);
    }
    // Clearing both makes a second End, such as the destructor's after an explicit one, send
    // nothing.
    group_ = 0;
    process_.reset();
}

void SetProcessResponder(ProcessResponder r) { responder() = std::move(r); }

}  // namespace vb
