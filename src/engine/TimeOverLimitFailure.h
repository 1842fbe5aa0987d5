#pragma once

#include <string>

#include "core/IFailure.h"
#include "core/IUpdate.h"

namespace ZYR {

class ISimAdapter;

// Fails once a harmful condition has lasted longer than its time; the time counts
// whatever the damages setting, but the failure trips only while damages are on.
class TimeOverLimitFailure : public IFailure, public IUpdate
{
public:
    TimeOverLimitFailure(const ISimAdapter& adapter, float time_s, std::string message, std::string description);
    ~TimeOverLimitFailure() override;

    bool is_failing() const override;
    const char* get_message() const override;
    const char* get_description() const override;
    void update(float dt) override;

    float get_time_over_s() const;

protected:
    virtual bool is_over_limit() const = 0;

private:
    const ISimAdapter& mAdapter;
    float mTimeS;
    float mTimeOverS = 0.0f;
    std::string mMessage;
    std::string mDescription;
};

} // namespace ZYR
