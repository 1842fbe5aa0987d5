#pragma once

namespace ZYR {

// Numeric identifier of every host command the program runs, takes over or creates.
// The enumerators are filled in with the binding tables.
enum CommandId : int {
    COMMANDID_NONE = 0,
};

} // namespace ZYR
