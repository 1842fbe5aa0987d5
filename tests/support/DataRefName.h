#pragma once
#include <cstddef>

#include "host/DataId.h"
#include "host/DataRefTable.h"

namespace ZYRTest {

// The host's or a package's name of an item; null for an id no table binds.
inline const char* dataref_name(ZYR::DataId id)
{
    for (std::size_t i = 0; i < ZYR::mHostDataRefCount; ++i) {
        if (ZYR::mHostDataRefs[i].id == id) {
            return ZYR::mHostDataRefs[i].name;
        }
    }
    for (std::size_t i = 0; i < ZYR::mCustomDataRefCount; ++i) {
        if (ZYR::mCustomDataRefs[i].id == id) {
            return ZYR::mCustomDataRefs[i].name;
        }
    }
    return nullptr;
}

} // namespace ZYRTest
