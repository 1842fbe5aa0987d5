#pragma once

#include <string>

#include "core/IStateful.h"
#include "core/IUpdate.h"
#include "host/DataId.h"

namespace ZYR {

class ISimAdapter;

// Keeps one dataref of the aircraft package in the state file and puts it
// back once, on the first frame after the state is loaded.
class DatarefSaver : public IStateful, public IUpdate
{
public:
    DatarefSaver(ISimAdapter& adapter, DataId id, const char* key, bool is_float);

    void set_index(int index) { mIndex = index; }
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    void update(float dt) override;

private:
    ISimAdapter& mSimAdapter;
    std::string mKey;
    DataId mDataId;
    bool mRestored = false;
    bool mFloat;
    int mIndex = -1;
    int mIntValue = 0;
    float mFloatValue = 0.0f;
    // Only a value that came from a state (or the default snapshot) is written back.
    bool mHasValue = false;
};

} // namespace ZYR
