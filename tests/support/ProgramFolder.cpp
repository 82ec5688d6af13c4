/*
 * Gives each test its own temporary folder holding fresh copies of the six staged database files,
 * made in the constructor and removed together with the QTemporaryDir.
 */
#include "ProgramFolder.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace {

const char* const kFiles[] = {"config.mdb", "tablas.mdb", "log.mdb", "direcc.mdb", "vhf.mdb", "work.mdb"};

}  // namespace

// The staging path is fixed at build time by MAREL_STAGING_DIR.
QString StagingFolder() { return QStringLiteral(MAREL_STAGING_DIR); }

ProgramFolder::ProgramFolder() {
    if (!dir_.isValid()) throw std::runtime_error("cannot make a temporary program folder");
    for (const char* name : kFiles) {
        const QString from = QDir(StagingFolder()).filePath(QLatin1String(name));
        if (!QFile::copy(from, file(QLatin1String(name))))
            throw std::runtime_error(("cannot copy " + from).toStdString());
        // The copy is made owner read-write, whatever the staged file's permissions are.
        QFile::setPermissions(file(QLatin1String(name)), QFile::ReadOwner | QFile::WriteOwner);
    }
}

ProgramFolder::~ProgramFolder() = default;

QString ProgramFolder::file(const QString& name) const { return QDir(path()).filePath(name); }

QString ProgramFolder::installExecutable() const {
    const QString target = file(QStringLiteral("marel"));
    // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
    QFile::remove(target);
    if (!QFile::copy(QDir(StagingFolder()).filePath(QStringLiteral("marel")), target))
        throw std::runtime_error("cannot copy the executable");
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return target;
}
