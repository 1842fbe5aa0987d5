#pragma once
#include <cstddef>

#include "host/DataId.h"

namespace ZYR {

struct DataRefBinding {
    DataId id;
    const char* name;
    // The older hosts' item of the same meaning, bound where the host lacks the name.
    const char* fallback = nullptr;
};

// Host datarefs bound when the adapter is built, in id order.
extern const DataRefBinding mHostDataRefs[];
extern const std::size_t mHostDataRefCount;

// Datarefs of aircraft packages, bound on the first real flight loop once the
// aircraft and its own plug-ins are loaded; in binding order.
extern const DataRefBinding mCustomDataRefs[];
extern const std::size_t mCustomDataRefCount;

} // namespace ZYR
