#pragma once

#include <vector>

#include "core/IRatioProvider.h"
#include "core/system/System.h"
#include "engine/IThrottleDataProvider.h"

namespace ZYR {

class IMinThrottleRatioRequest;

// The throttle of one piston engine as the engine sees it: the real ratio is the largest
// minimum request, the commanded ratio the host's lever.
class ThrottleSystem : public System, public IThrottleDataProvider, public IRatioProvider
{
public:
    ThrottleSystem(ISimAdapter& adapter, unsigned engine_number);
    ~ThrottleSystem() override;

    void accept(ISystemVisitor& visitor) override;
    void on_enable() override;
    void update(float dt) override;
    bool is_running() const override;
    float get_real_throttle_ratio() const override;
    float get_commanded_throttle_ratio() const override;
    float get_ratioprovider_value() const override;

    void add_throttle_min_ratio_request(const IMinThrottleRatioRequest& request);
    unsigned get_engine_number() const;

private:
    unsigned mEngineNumber;
    std::vector<const IMinThrottleRatioRequest*> mMinRequests;
    float mRealThrottleRatio = 0.0f;
};

} // namespace ZYR
