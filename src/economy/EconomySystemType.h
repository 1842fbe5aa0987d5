#pragma once

namespace ZYR {

// The economy modes; the number is stored in the manager's state file.
enum EconomySystemType : int {
    ECONOMY_NONE = 0,
    ECONOMY_STANDALONE = 1,
    ECONOMY_FSECONOMY = 2,
    ECONOMY_XCPLP = 3,
};

} // namespace ZYR
