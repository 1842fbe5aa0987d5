#pragma once

#include "core/IMessenger.h"

namespace ZYR {

class Cylinders;

// Tells the pilot that the heads are too cold for a correct start.
class EngineStartLowCHTTip : public IMessenger
{
public:
    EngineStartLowCHTTip(const Cylinders& cylinders, float cht_limit_f, bool preheater_advice);
    ~EngineStartLowCHTTip() override;

    int get_message(char* buffer) const override;
    int get_message_type() const override;

private:
    const Cylinders& mCylinders;
    float mChtLimitF;
    bool mPreheaterAdvice;
};

} // namespace ZYR
