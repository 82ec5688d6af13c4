#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class QProcess;

// Other programs: started with an argument list, never through a shell, and
// documents and web pages opened with the desktop's own programs.
namespace vb {

// Starts a program and returns at once; false when it could not start.
bool StartProgram(const QString& program, const QStringList& arguments, const QString& workingFolder = QString());

// The path of the first program of `names` found on the PATH; empty when
// none is installed.
QString FindProgram(const QStringList& names);

// Runs a program and waits for it, ending it after the time-out; returns its
// exit code, or kNotStarted, kTimedOut or kCrashed.
inline constexpr int kNotStarted = -1;
inline constexpr int kTimedOut = -2;
inline constexpr int kCrashed = -3;
int RunProgram(const QString& program, const QStringList& arguments, int timeoutMs,
               const QString& workingFolder = QString());

// Opens a web page, or a file (a local URL) with the desktop's program for
// it (a text file with the text editor); false when nothing could open it.
bool OpenDocument(const QUrl& url);

// A program started and kept: the caller asks whether it still runs or holds
// a file open, waits for it and ends it. The program gets a process group of
// its own, so that ending it also ends what it started; a kept program is
// ended when its object goes.
class KeptProcess {
public:
    KeptProcess();
    ~KeptProcess();
    KeptProcess(const KeptProcess&) = delete;
    KeptProcess& operator=(const KeptProcess&) = delete;

    // False when the program could not be started (missing, not executable).
    bool Start(const QString& program, const QStringList& arguments, const QString& workingFolder = QString());
    // True while the program, or a program it started, still runs.
    bool Running() const;
    // True while the program, or a program it started, has the file open.
    bool HoldsFile(const QString& path) const;
    // Waits up to `ms` milliseconds for the program to end by itself.
    bool WaitForFinished(int ms);
    // Ends the program and its group (asked first, then forced); a program
    // that has ended already is left alone.
    void End();

private:
    bool LeaderRunning() const;

    std::unique_ptr<QProcess> process_;
    qint64 group_ = 0;
};

// What was asked, for tests.
struct ProcessRecord {
    enum Kind { Start, Run, Open };
    Kind kind = Start;
    QString program;
    QStringList arguments;
    QString workingFolder;
    int timeoutMs = 0;
    QUrl url;
};

// Tests install a responder that stands in for the programs: it returns
// what the call returns (1 or 0 for the calls that give true or false).
// An empty function brings back the real programs.
using ProcessResponder = std::function<int(const ProcessRecord&)>;
void SetProcessResponder(ProcessResponder responder);

}  // namespace vb
