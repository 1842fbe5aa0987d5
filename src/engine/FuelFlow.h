#pragma once

#include <vector>

#include "core/IActivated.h"
#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"
#include "core/ValueProvider.h"

namespace ZYR {

class IRatioProvider;
class ISimAdapter;
class IValueProvider;

// The fuel flow of one piston engine, kg/s, written to the host: a base flow times the
// ratio boosts plus the value boosts, cut off slowly while the gate (the fuel lines)
// holds no fuel.
class FuelFlow : public IUpdate, public IActivated, public ISystemVisitable
{
public:
    static constexpr float MAX_FLOW_KGS = 0.06813f;

    FuelFlow(ISimAdapter& adapter, const IValueProvider& base_flow, const IRatioProvider& gate, unsigned engine_number);
    ~FuelFlow() override;

    void update(float dt) override;
    void accept(ISystemVisitor& visitor) override;
    void on_enable() override;
    void on_disable() override;

    void add_boost_ratio_provider(const IRatioProvider& boost);
    void add_boost_value_provider(const IValueProvider& boost);
    float get_ff_kg_s() const;
    const IValueProvider& get_ff_kg_s_valueprovider() const;
    unsigned get_engine_number() const;

private:
    ISimAdapter& mSim;
    std::vector<const IRatioProvider*> mRatioBoosts;
    std::vector<const IValueProvider*> mValueBoosts;
    const IValueProvider& mBaseFlow;
    const IRatioProvider& mGate;
    ValueProvider mFfValue;
    float mFfKgS = 0.0f;
    unsigned mEngineNumber;
};

} // namespace ZYR
