#pragma once

#include "core/system/System.h"
#include "host/DataId.h"

namespace ZYR {

class Gyro;

// The drift of a free directional gyro, written into a host heading offset:
// a slow wander while it spins, lagging the turns while it does not.
class FreeGyroWander : public System
{
public:
    FreeGyroWander(ISimAdapter& adapter, const Gyro& gyro, DataId offset);
    ~FreeGyroWander() override;

    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;

private:
    const Gyro& mGyro;
    DataId mOffsetId;
    float mOffset = 0.0f;
    float mTickTimer = 0.0f;
    float mLastLongitude = 200.0f;
    float mLastHeading = -1000.0f;
};

} // namespace ZYR
