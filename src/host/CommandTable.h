#pragma once
#include <cstddef>

#include "host/CommandId.h"

namespace ZYR {

struct CommandBinding {
    CommandId id;
    const char* name;
};

struct OwnCommand {
    CommandId id;
    const char* name;
    const char* description;
};

// The plug-in's own commands, created before the host commands are looked up,
// in creation order. Their names are also in mHostCommands.
extern const OwnCommand mOwnCommands[];
extern const std::size_t mOwnCommandCount;

// Commands looked up when the adapter is built, in id order.
extern const CommandBinding mHostCommands[];
extern const std::size_t mHostCommandCount;

// Commands of aircraft packages and plug-ins, looked up on the first real
// flight loop; in binding order.
extern const CommandBinding mCustomCommands[];
extern const std::size_t mCustomCommandCount;

} // namespace ZYR
