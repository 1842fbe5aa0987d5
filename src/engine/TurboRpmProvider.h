#pragma once

#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"
#include "engine/IRpmProvider.h"

namespace ZYR {

class Egt;
class IMixtureDataProvider;
class ISimAdapter;

// The turbocharger's speed, driven by the exhaust: it follows the engine speed, the
// mixture and the share of exhaust the wastegate sends through the turbine, and warms its
// housing with the exhaust gas.
class TurboRpmProvider : public IRpmProvider, public IUpdate, public ISystemVisitable
{
public:
    TurboRpmProvider(const ISimAdapter& adapter, const IRpmProvider& engine_rpm, const IMixtureDataProvider& mixture,
                     const Egt& egt, float max_rpm);
    ~TurboRpmProvider() override;

    float get_rpm() const override;
    float get_max_rpm() const override;
    void update(float dt) override;
    void accept(ISystemVisitor& visitor) override;

    float get_wastegate_ratio() const;
    void set_wastegate_ratio(float ratio);
    float get_turbo_housing_temp_f() const;
    unsigned get_engine_number() const;

private:
    const ISimAdapter& mAdapter;
    const IRpmProvider& mEngineRpm;
    const IMixtureDataProvider& mMixture;
    const Egt& mEgt;
    float mMaxRpm;
    float mRpm = 0.0f;
    float mWastegateRatio = 0.0f;
    double mHousingTempF = 0.0;
    bool mHousingTempSet = false;
};

} // namespace ZYR
