#pragma once

#include "core/IMaxRatioRequest.h"

namespace ZYR {

class IRpmProvider;
class ISimAdapter;

// Forbids combustion while the ignition key is off its run position, unless the
// engine already turns faster than 500 rpm.
class IgnitionMaxRatioRequest : public IMaxRatioRequest
{
public:
    IgnitionMaxRatioRequest(const ISimAdapter& adapter, const IRpmProvider& rpm, unsigned engine_index,
                            int run_position);
    ~IgnitionMaxRatioRequest() override;

    float get_max_allowed_ratio() const override;

private:
    const ISimAdapter& mSim;
    const IRpmProvider& mRpm;
    unsigned mEngineIndex;
    int mRunPosition;
};

} // namespace ZYR
