#pragma once

#include "core/IMessenger.h"

namespace ZYR {

class ISimAdapter;

// The flap speed limit, shown while it is exceeded: up to two bands of flap
// deployment, each with its speed.
class FlapsOverspeedTip : public IMessenger
{
public:
    FlapsOverspeedTip(const ISimAdapter& adapter, float max_kias);
    ~FlapsOverspeedTip() override;

    void set_speeds(float ratio_1, float kias_1, float ratio_2, float kias_2);
    int get_message(char* buffer) const override;
    int get_message_type() const override;

private:
    const ISimAdapter& mSimAdapter;
    float mKias1 = -1.0f;
    float mRatio1 = -1.0f;
    float mKias2;
    float mRatio2 = 1.0f;
};

} // namespace ZYR
