#pragma once
#include <string>

#include "core/IMessenger.h"
#include "core/IUpdate.h"

namespace ZYR {

class ISimAdapter;
class RetractableLandingGear;

// The frame of the gear-handling tips: a violation stamps the host time, and
// the text shows until 20 s after the last one.
class GearTip : public IUpdate, public IMessenger
{
public:
    GearTip(const RetractableLandingGear& gear, const ISimAdapter& adapter);
    ~GearTip() override;

    int get_message(char* buffer) const override;
    int get_message_type() const override;

protected:
    virtual std::string text() const = 0;
    void violation();
    void reset();
    float ias() const;

    const RetractableLandingGear& mGear;
    const ISimAdapter& mSimAdapter;
    float mLastViolation = -1.0f;
};

} // namespace ZYR
