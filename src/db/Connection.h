#pragma once

// Internal to the database layer.

#include "db/Database.h"
#include "db/Statement.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

struct sqlite3;

namespace db::detail {

struct Connection {
    sqlite3* db = nullptr;
    QString path;
    OpenMode mode = OpenMode::Shared;
    int transactionDepth = 0;
    QHash<QString, std::shared_ptr<Statement>> cache;
    // Statements still held by open recordsets: closing the connection ends
    // them, so that the file is let go at once.
    std::vector<Statement*> statements;

    ~Connection();
    void close();
};

// Turns an engine result code into an Error with the program's number.
[[noreturn]] void raise(sqlite3* db, int rc, const QString& context = {});
int errorNumberFor(int rc, const QString& message);
void registerFunctions(sqlite3* db);
// The program's case-blind order as the connection's NOCASE.
void registerCollation(sqlite3* db);
// Rebuilds, once per file, the indexes whose order the program's NOCASE
// changes: those of files written by the engine's own (an older build of
// the program, another tool). Left for a later opening when the file cannot
// be written now.
void orderCaseBlindIndexes(Database& database);
// A byte that begins no UTF-8 character is read as this value plus the
// byte, past every code point.
inline constexpr char32_t kInvalidByte = 0x110000;
// The character of UTF-8 text at p, which moves past it (at least one byte).
char32_t readUtf8(const unsigned char*& p, const unsigned char* end);
// Settings of the engine for the whole process, made before its first
// connection opens (later calls do nothing).
void prepareEngine();
// The layout of a table; ErrItemNotFound when there is none.
TableDef readTableDef(const std::shared_ptr<Connection>& conn, const QString& name);

}  // namespace db::detail
