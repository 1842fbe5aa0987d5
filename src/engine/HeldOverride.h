#pragma once

#include "host/DataId.h"

namespace ZYR {

class ISimAdapter;

// One of the host's overrides, held by a part while it writes the items the override frees and
// handed back when it stops. The host has one switch per override, however many parts write
// what it frees (a piston engine's heads and oil, each engine's EGT of a twin): it is taken at
// the first hold of any of them and given back at the last release. An override that was
// already set at that first hold (the user's, or another plug-in's) stays set; on a host
// without the override there is nothing to hold.
class HeldOverride
{
public:
    HeldOverride(ISimAdapter& adapter, DataId id);
    // Lets go of its share without writing to the host, which may be gone.
    ~HeldOverride();

    HeldOverride(const HeldOverride&) = delete;
    HeldOverride& operator=(const HeldOverride&) = delete;

    void hold();
    void release();
    bool is_held() const;

    // The holders of one override on one host, and whether it was set before the first.
    struct Share {
        const ISimAdapter* adapter = nullptr;
        DataId id{};
        unsigned holders = 0;
        bool was_set = false;
    };

private:
    // Drops this holder from its share; true when it was the last.
    bool leave();

    ISimAdapter& mAdapter;
    DataId mId;
    Share* mShare = nullptr;
    // Used alone when every shared entry is taken (far more overrides than any host has).
    Share mOwn;
};

} // namespace ZYR
