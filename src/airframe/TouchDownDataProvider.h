#pragma once

#include "core/IUpdate.h"

namespace ZYR {

class ISimAdapter;

// Measures the vertical speed of each landing after at least 20 s in the air.
class TouchDownDataProvider : public IUpdate
{
public:
    explicit TouchDownDataProvider(const ISimAdapter& adapter);
    ~TouchDownDataProvider() override;

    void update(float dt) override;
    bool is_data_available() const;
    // The rate in feet per minute (negative for a descent), then cleared.
    float consume_data();

private:
    const ISimAdapter& mSimAdapter;
    bool mWasOnGround = true;
    float mPreviousHeightFt = 0.0f;
    float mRateFpm = 0.0f;
    float mAirborneTime = 0.0f;
};

} // namespace ZYR
