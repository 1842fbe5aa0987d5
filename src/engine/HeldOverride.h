#pragma once

#include "host/DataId.h"

namespace ZYR {

class ISimAdapter;

// One of the host's overrides, held by a part while it writes the items the override frees and
// handed back when it stops. An override that was already set when the part took it (another
// part's, or the user's) stays set when the part lets go; on a host without the override there
// is nothing to hold.
class HeldOverride
{
public:
    HeldOverride(ISimAdapter& adapter, DataId id);

    void hold();
    void release();
    bool is_held() const;

private:
    ISimAdapter& mAdapter;
    DataId mId;
    bool mHeld = false;
    bool mWasSet = false;
};

} // namespace ZYR
