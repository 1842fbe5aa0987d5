#include "engine/HeldOverride.h"

#include "host/ISimAdapter.h"

namespace ZYR {

HeldOverride::HeldOverride(ISimAdapter& adapter, DataId id)
    : mAdapter(adapter)
    , mId(id)
{
}

void HeldOverride::hold()
{
    if (mHeld || !mAdapter.is_data_active(mId)) {
        return;
    }
    mWasSet = mAdapter.get_int(mId) != 0;
    mAdapter.set_int(mId, 1);
    mHeld = true;
}

void HeldOverride::release()
{
    if (!mHeld) {
        return;
    }
    mHeld = false;
    if (!mWasSet) {
        mAdapter.set_int(mId, 0);
    }
}

bool HeldOverride::is_held() const
{
    return mHeld;
}

} // namespace ZYR
