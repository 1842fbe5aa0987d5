/*
 * Computes the flow once per update and hands the same figure to the host and to the parts that
 * read it through mFfValue. Nothing changes during a pause or while the host's engine override is
 * off; the last flow then stands. Boosts are kept as addresses, so they must outlive this object.
 */
#include "engine/FuelFlow.h"

#include "helpers/Helpers.h"
#include "core/IRatioProvider.h"
#include "core/ISystemVisitor.h"
#include "core/IValueProvider.h"
#include "engine/FiniteValues.h"
#include "host/ISimAdapter.h"

namespace ZYR {

FuelFlow::FuelFlow(ISimAdapter& adapter, const IValueProvider& base_flow, const IRatioProvider& gate,
                   unsigned engine_number)
    : mSim(adapter)
    , mBaseFlow(base_flow)
    , mGate(gate)
    , mFfValue(0.0f)
    , mEngineNumber(engine_number)
{
}

FuelFlow::~FuelFlow() = default;

void FuelFlow::update(float dt)
{
    if (mSim.is_sim_paused() || mSim.get_int(DataId::operation_override_override_engines) == 0) {
        return;
    }
    // A NaN gate counts as empty. The flow then falls by 0.008 kg/s each second, so 0.02 kg/s is
    // gone in 2.5 s.
    if (!(mGate.get_ratioprovider_value() > 0.0f)) {
        if (mFfKgS > 0.0f) {
            mFfKgS -= 0.008f * dt;
        }
    } else {
        // Ratios come before the added values, which are thus not scaled: 0.02 x 1.1 + 0.003 gives
        // 0.025 kg/s.
        float flow = mBaseFlow.get_valueprovider_value();
        for (const IRatioProvider* boost : mRatioBoosts) {
            flow *= boost->get_ratioprovider_value();
        }
        for (const IValueProvider* boost : mValueBoosts) {
            flow += boost->get_valueprovider_value();
        }
        mFfKgS = flow;
    }
    // Also lifts the small negative value that the last step of the run-down can leave.
    mFfKgS = Helpers::limit_between(FiniteValues::or_fallback(mFfKgS, 0.0f), 0.0f, MAX_FLOW_KGS);
    mFfValue.set_value(mFfKgS);
    mSim.set_float(DataId::flightmodel_engine_engn_ff, static_cast<int>(mEngineNumber), mFfKgS);
}

void FuelFlow::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void FuelFlow::on_enable()
{
    // This is a different override from the engine one that update tests; both concern the host,
    // but only this one is switched here.
    mSim.set_int(DataId::operation_override_override_fuel_flow, 1);
}

void FuelFlow::on_disable()
{
    mSim.set_int(DataId::operation_override_override_fuel_flow, 0);
}

void FuelFlow::add_boost_ratio_provider(const IRatioProvider& boost)
{
    mRatioBoosts.push_back(&boost);
}
void FuelFlow::add_boost_value_provider(const IValueProvider& boost)
{
    mValueBoosts.push_back(&boost);
}
float FuelFlow::get_ff_kg_s() const
{
    return mFfKgS;
}
const IValueProvider& FuelFlow::get_ff_kg_s_valueprovider() const
{
    return mFfValue;
}
unsigned FuelFlow::get_engine_number() const
{
    return mEngineNumber;
}

} // namespace ZYR
