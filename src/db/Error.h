#pragma once

#include "platform/Error.h"

namespace db {

// Error numbers as the rest of the program knows them; callers test these,
// never the engine's own codes.
enum ErrorNumber : int {
    ErrGeneric = 3000,
    ErrDuplicateKey = 3022,
    ErrFileNotFound = 3024,
    ErrNoCurrentRecord = 3021,
    ErrUnknownField = 3061,
    ErrTableNotFound = 3078,
    ErrFieldTooSmall = 3163,
    ErrItemNotFound = 3265,
    ErrRequiredField = 3314,
    ErrDatabaseInUse = 3356,
    ErrCorrupt = 3343,
    ErrNotUpdatable = 3027,
};

// The database layer raises the program's one error type.
using Error = vb::Error;

}  // namespace db
