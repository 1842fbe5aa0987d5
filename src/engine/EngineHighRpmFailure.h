/*
 * Declares a failure that supplies only the momentary condition; the allowed time is passed to the
 * base class and not kept here.
 */
#pragma once

#include "engine/TimeOverLimitFailure.h"

namespace ZYR {

class Cylinders;

// Overspeed held for too long.
class EngineHighRpmFailure : public TimeOverLimitFailure
{
public:
    EngineHighRpmFailure(const Cylinders& cylinders, const ISimAdapter& adapter, float rpm_limit, float time_s);
    ~EngineHighRpmFailure() override;

protected:
    bool is_over_limit() const override;

private:
    const Cylinders& mCylinders;
    float mRpmLimit;
};

} // namespace ZYR
