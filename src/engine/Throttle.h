#pragma once

#include "core/IStateful.h"
#include "core/IUpdate.h"
#include "engine/IMinThrottleRatioRequest.h"

namespace ZYR {

class ISimAdapter;

// The host's throttle lever as a minimum-throttle request, with the engine's throttle
// rigging difference, which it keeps in the state.
class Throttle : public IUpdate, public IStateful, public IMinThrottleRatioRequest
{
public:
    Throttle(const ISimAdapter& adapter, unsigned engine_number);
    ~Throttle() override;

    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    float get_min_allowed_throttle_ratio() const override;

    void set_throttle_request(float ratio);
    void set_max_allowed_error_ratio(float ratio);
    float get_max_allowed_error_ratio() const;
    unsigned get_engine_number() const;

private:
    const ISimAdapter& mAdapter;
    unsigned mEngineNumber;
    float mThrottleRequest = 0.0f;
    float mMaxAllowedErrorRatio = 0.0f;
};

} // namespace ZYR
