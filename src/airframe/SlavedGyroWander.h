#pragma once

#include "airframe/FreeGyroWander.h"
#include "core/system/System.h"
#include "host/DataId.h"

namespace ZYR {

class Gyro;

// A free wander plus the slaving that pulls a slaved gyro back to the
// magnetic heading at up to 5 degrees per second.
class SlavedGyroWander : public System
{
public:
    SlavedGyroWander(ISimAdapter& adapter, const Gyro& gyro, DataId offset);
    ~SlavedGyroWander() override;

    void set_slaved(bool slaved);
    bool get_slaved() const;
    float get_slaving_rate() const { return mSlavingRate; }

    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;

private:
    FreeGyroWander mWander;
    const Gyro& mGyro;
    DataId mOffsetId;
    float mMaxRate = 5.0f;
    float mSlavingRate = 0.0f;
    bool mSlaved = true;
};

} // namespace ZYR
