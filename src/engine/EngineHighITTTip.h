#pragma once

#include "core/IMessenger.h"

namespace ZYR {

class ISimAdapter;
class ITT;

// Warns against introducing fuel while the turbine is still hot during cranking.
class EngineHighITTTip : public IMessenger
{
public:
    EngineHighITTTip(const ISimAdapter& adapter, const ITT& itt, float limit_c);
    ~EngineHighITTTip() override;

    int get_message(char* buffer) const override;
    int get_message_type() const override;

private:
    const ISimAdapter& mAdapter;
    const ITT& mItt;
    float mLimitC;
};

} // namespace ZYR
