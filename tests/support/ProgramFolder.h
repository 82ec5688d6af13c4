#pragma once

#include <QString>
#include <QTemporaryDir>

// A temporary program folder holding fresh copies of the staged database
// files, so that no test touches the build's own files.
class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();

    QString path() const { return dir_.path(); }
    QString file(const QString& name) const;
    // Copies the staged marel executable in as well (for tests that start it).
    QString installExecutable() const;

private:
    QTemporaryDir dir_;
};

// The staging folder of the build: the executable and its fresh databases.
QString StagingFolder();
