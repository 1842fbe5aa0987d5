#pragma once

#include <string>

#include "core/IFailure.h"
#include "core/IUpdate.h"

namespace ZYR {

class ISimAdapter;
class OilSystem;

// Trips the oil pump once the oil pressure has stayed above its limit too long:
// cold, thick oil pushed by high power.
class OilSystemHighPressFailure : public IFailure, public IUpdate
{
public:
    OilSystemHighPressFailure(const OilSystem* oil, const ISimAdapter& adapter, float limit_psi, float limit_seconds);
    ~OilSystemHighPressFailure() override;

    bool is_failing() const override;
    const char* get_message() const override;
    const char* get_description() const override;
    void update(float dt) override;

    float get_seconds_over() const;

private:
    const OilSystem* mOilSystem;
    const ISimAdapter& mSimAdapter;
    float mLimitPsi;
    float mLimitSeconds;
    float mSecondsOver = 0.0f;
    std::string mMessage;
    std::string mDescription;
};

} // namespace ZYR
