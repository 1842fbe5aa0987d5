/*
 * Counts the holders of each override per host in a fixed table. The first hold notes the switch's
 * value and sets it; the last release clears it, unless it was set before. A holder that is
 * destroyed only leaves the count.
 */
#include "engine/HeldOverride.h"

#include <array>

#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

// A host has a handful of overrides; tests may run a few hosts side by side. Entries are
// claimed and freed in place, so holding never allocates.
std::array<HeldOverride::Share, 32> mShares;

// Looks through the whole table before claiming a free entry, as a match may stand behind a freed
// one. Null means the table is full.
HeldOverride::Share* find_share(const ISimAdapter& adapter, DataId id)
{
    HeldOverride::Share* free_entry = nullptr;
    for (HeldOverride::Share& share : mShares) {
        if (share.adapter == &adapter && share.id == id) {
            return &share;
        }
        if (share.adapter == nullptr && free_entry == nullptr) {
            free_entry = &share;
        }
    }
    if (free_entry != nullptr) {
        free_entry->adapter = &adapter;
        free_entry->id = id;
        free_entry->holders = 0;
    }
    return free_entry;
}

} // namespace

HeldOverride::HeldOverride(ISimAdapter& adapter, DataId id)
    : mAdapter(adapter)
    , mId(id)
{
}

HeldOverride::~HeldOverride()
{
    leave();
}

void HeldOverride::hold()
{
    // Holding twice counts once, so a part may call this every frame.
    if (mShare != nullptr || !mAdapter.is_data_active(mId)) {
        return;
    }
    Share* share = find_share(mAdapter, mId);
    if (share == nullptr) {
        share = &mOwn;
    }
    if (share->holders == 0) {
        share->was_set = mAdapter.get_int(mId) != 0;
        mAdapter.set_int(mId, 1);
    }
    ++share->holders;
    mShare = share;
}

void HeldOverride::release()
{
    // Read before leaving, which clears the pointer and may free the entry.
    const bool was_set = mShare != nullptr && mShare->was_set;
    if (leave() && !was_set) {
        mAdapter.set_int(mId, 0);
    }
}

bool HeldOverride::is_held() const
{
    return mShare != nullptr;
}

bool HeldOverride::leave()
{
    if (mShare == nullptr) {
        return false;
    }
    Share& share = *mShare;
    mShare = nullptr;
    if (--share.holders > 0) {
        return false;
    }
    // A null adapter marks the entry as free for any override.
    share.adapter = nullptr;
    return true;
}

} // namespace ZYR
