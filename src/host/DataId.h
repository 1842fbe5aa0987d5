#pragma once

namespace ZYR {

// Numeric identifier of every host data item; the host adapter binds each to its host name.
// The enumerators are filled in with the binding tables.
enum DataId : int {
    DATAID_NONE = 0,
};

} // namespace ZYR
