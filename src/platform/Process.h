#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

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
