/*
 * Follows one engine's exhaust temperature with a lagging needle and keeps a separate reference
 * mark that the pilot can move. The constructor registers two command handlers that step the mark,
 * update drives only the temperature needle, and the destructor removes the handlers. The mark is
 * saved and restored under a key that holds the engine index.
 */
#include "avionics/EGTIndicator.h"

#include <algorithm>
#include <cmath>

#include "helpers/Helpers.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/Log.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

// The reference-needle commands of engines 1 to 4.
const CommandId mUp[] = {CommandId::egt_ref_needle_up, CommandId::egt_ref_needle_up_2, CommandId::egt_ref_needle_up_3,
                         CommandId::egt_ref_needle_up_4};
// Needs as many entries as mUp, whose length is the bound for both tables.
const CommandId mDown[] = {CommandId::egt_ref_needle_down, CommandId::egt_ref_needle_down_2,
                           CommandId::egt_ref_needle_down_3, CommandId::egt_ref_needle_down_4};

} // namespace

EGTIndicator::EGTIndicator(ISimAdapter& adapter, unsigned engine)
    : PoweredIndicator(adapter)
    , mEngine(engine)
{
    set_id(Helpers::format("indicator.egt[%u]", engine));
    set_max_error(25.0f);
    set_max_oscillation_amplitude(10.0f);
    set_name(Helpers::format("EGT Indicator #%u", engine + 1));
    // Engines are counted from 0, so index 4 is the first without commands; it still shows a
    // temperature, but its handles stay 0.
    if (engine >= sizeof mUp / sizeof mUp[0]) {
        Log::log() << "EGT Indicator #" << engine + 1 << " has no reference needle commands" << std::endl;
        return;
    }
    const auto step = [this](float change) {
        return [this, change](ISimAdapter::CommandPhase phase) {
            // Only the start of a press steps the mark; holding it down adds nothing more.
            if (phase == ISimAdapter::COMMAND_BEGIN) {
                set_reference_needle_ratio(mReference + change);
            }
            return ISimAdapter::COMMAND_HANDLED;
        };
    };
    adapter.publish_command(Helpers::format("tavermond/zyr/egt/ref_needle_%u_up", engine + 1).c_str(),
                            "Increase the EGT reference needle value", mUp[engine]);
    adapter.publish_command(Helpers::format("tavermond/zyr/egt/ref_needle_%u_down", engine + 1).c_str(),
                            "Decrease the EGT reference needle value", mDown[engine]);
    // A step of 0.025 takes 40 presses from 0 to 1.
    mUpHandle = adapter.on_command(mUp[engine], step(0.025f));
    mDownHandle = adapter.on_command(mDown[engine], step(-0.025f));
}

EGTIndicator::~EGTIndicator()
{
    // The handlers hold this object's address and must not be called once it is gone.
    get_adapter().unregister_command(mUpHandle);
    get_adapter().unregister_command(mDownHandle);
}

void EGTIndicator::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void EGTIndicator::update(float dt)
{
    Indicator::update(dt);
    dt = limited_dt(dt);
    // The value is used as Fahrenheit despite the dataref's name; get_value_c converts it.
    const float target = is_powered()
        ? get_adapter().get_float(DataId::cockpit2_engine_indicators_egt_deg_c, static_cast<int>(mEngine))
        : 0.0f;
    mNeedle = approach(mNeedle, target, dt, 3.0f);
}

void EGTIndicator::save_state(IDataReceiver& receiver) const
{
    Indicator::save_state(receiver);
    receiver.set_float(Helpers::format("egtindicator[%u].reference", mEngine).c_str(), mReference);
}

void EGTIndicator::load_state(const IDataProvider& provider)
{
    Indicator::load_state(provider);
    const std::string key = Helpers::format("egtindicator[%u].reference", mEngine);
    if (provider.has_number(key.c_str())) {
        // Goes through the setter, so a saved value out of range is limited too.
        set_reference_needle_ratio(provider.get_float(key.c_str()));
    }
}

float EGTIndicator::get_value_f() const
{
    return get_value_with_error(mNeedle);
}
float EGTIndicator::get_value_c() const
{
    return Helpers::degf_to_degc(get_value_f());
}

void EGTIndicator::set_reference_needle_ratio(float ratio)
{
    // NaN or infinity leaves the mark where it was; 1.01 becomes 1.
    if (std::isfinite(ratio)) {
        mReference = std::min(1.0f, std::max(0.0f, ratio));
    }
}

float EGTIndicator::get_reference_needle_ratio() const
{
    return mReference;
}
unsigned EGTIndicator::get_engine_number() const
{
    return mEngine;
}

} // namespace ZYR
