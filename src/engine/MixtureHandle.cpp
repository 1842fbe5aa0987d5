/*
 * Drives one engine's mixture lever in the host: slow step commands, limits set by other parts, an
 * optional rigging offset, and saving. Writes go to the cockpit lever, while the user ratio is
 * read from the engine's mixture value. update() applies the registered limits to the lever at
 * each call, and the commanded ratio is the user ratio passed through a curve that leaves the
 * lever itself alone.
 */
#include "engine/MixtureHandle.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GeneralSettings.h"
#include "helpers/Helpers.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "engine/FiniteValues.h"
#include "engine/IMaxMixtureRatioRequest.h"
#include "engine/IMinMixtureRatioRequest.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

constexpr float SLOW_STEP = 0.0005f;

bool rigging_on()
{
    return GeneralSettings::get_instance()->get_setting(SettingsId::engine_differencies);
}

} // namespace

MixtureHandle::MixtureHandle(unsigned engine_number, ISimAdapter& adapter)
    : System(adapter)
    , mEngineNumber(engine_number)
    , mHandleToMixture(new LinearInterpolation({{0.0f, 0.0f}, {1.0f, 1.0f}}))
{
    // The saved state's keys are built from this id, so changing it would orphan values saved
    // earlier.
    set_id("system.engine[" + std::to_string(engine_number) + "].mixture");
    set_name("Engine " + std::to_string(engine_number) + " Mixture System");
    const auto stepper = [this](float step) {
        // The phase is ignored, so each callback moves the lever by 0.0005; a full travel takes
        // 2000 of them.
        return [this, step](ISimAdapter::CommandPhase) {
            step_lever(step);
            return ISimAdapter::COMMAND_HANDLED;
        };
    };
    // Every handle listens to the general commands, so they move all levers together; the numbered
    // ones exist here for the first two engines.
    mCommandHandles.push_back(adapter.on_command(CommandId::engine_mixture_up_slow, stepper(SLOW_STEP)));
    mCommandHandles.push_back(adapter.on_command(CommandId::engine_mixture_down_slow, stepper(-SLOW_STEP)));
    if (engine_number == 0) {
        mCommandHandles.push_back(adapter.on_command(CommandId::engine_mixture_up_1_slow, stepper(SLOW_STEP)));
        mCommandHandles.push_back(adapter.on_command(CommandId::engine_mixture_down_1_slow, stepper(-SLOW_STEP)));
    } else if (engine_number == 1) {
        mCommandHandles.push_back(adapter.on_command(CommandId::engine_mixture_up_2_slow, stepper(SLOW_STEP)));
        mCommandHandles.push_back(adapter.on_command(CommandId::engine_mixture_down_2_slow, stepper(-SLOW_STEP)));
    }
}

MixtureHandle::~MixtureHandle()
{
    // The handlers capture this and must not outlive it.
    for (unsigned handle : mCommandHandles) {
        get_adapter().unregister_command(handle);
    }
}

std::string MixtureHandle::key(const char* suffix) const
{
    return std::string(id()) + suffix;
}

void MixtureHandle::step_lever(float step)
{
    const float mixture =
        FiniteValues::host_float(get_adapter(), DataId::flightmodel_engine_engn_mixt, static_cast<int>(mEngineNumber));
    // The setter clamps to 0 to 1, so stepping past an end stop has no effect.
    set_user_mixture_ratio(mixture + step);
}

void MixtureHandle::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void MixtureHandle::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    const int n = static_cast<int>(mEngineNumber);
    const float lever = FiniteValues::host_float(sim, DataId::cockpit2_engine_actuators_mixture_ratio, n);
    const bool rigging = rigging_on();
    // The limits apply to the mixture without the offset, which is added back afterwards. With the
    // lever at 0.80, an offset of 0.05 and a maximum of 0.60, v goes 0.75, 0.60, 0.65, and 0.65 is
    // written.
    float v = rigging ? lever - mMixtureRatioDiff : lever;
    for (const IMinMixtureRatioRequest* request : mMinRequests) {
        v = std::max(v, request->get_min_allowed_mixture_ratio());
    }
    // The maxima come after the minima, so they win a conflict: a minimum of 0.5 and a maximum of
    // 0.3 give 0.3.
    for (const IMaxMixtureRatioRequest* request : mMaxRequests) {
        v = std::min(v, request->get_max_allowed_mixture_ratio());
    }
    if (rigging) {
        v += mMixtureRatioDiff;
    }
    // Subtracting and adding the offset can leave a rounding difference; the comparison keeps that
    // from being written back, and leaves the lever to the user while no limit acts.
    if (!Helpers::float_eq(v, lever) && std::isfinite(v)) {
        sim.set_float(DataId::cockpit2_engine_actuators_mixture_ratio, n, v);
    }
}

void MixtureHandle::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    receiver.set_float(key(".handle").c_str(),
                       FiniteValues::host_float(get_adapter(), DataId::cockpit2_engine_actuators_mixture_ratio,
                                                static_cast<int>(mEngineNumber)));
    receiver.set_float(key(".diff").c_str(), mMixtureRatioDiff);
}

void MixtureHandle::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    ISimAdapter& sim = get_adapter();
    const int n = static_cast<int>(mEngineNumber);
    float lever = 0.0f;
    // Without a usable saved value the lever stays where the host has it.
    if (FiniteValues::load_float(provider, key(".handle"), lever)) {
        sim.set_float(DataId::cockpit2_engine_actuators_mixture_ratio, n, lever);
    }
    FiniteValues::load_float(provider, key(".diff"), mMixtureRatioDiff);
    // Must come after the restore: an engine already turning faster than 1 rad/s, about 9.5 rpm,
    // gets the lever at 1 whatever was saved.
    if (sim.get_float(DataId::flightmodel_engine_point_tacrad, n) > 1.0f) {
        sim.set_float(DataId::cockpit2_engine_actuators_mixture_ratio, n, 1.0f);
    }
}

bool MixtureHandle::is_running() const
{
    return false;
}

float MixtureHandle::get_commanded_mixture_ratio() const
{
    return mHandleToMixture->get_y_value(get_user_mixture_ratio());
}

float MixtureHandle::get_ratioprovider_value() const
{
    return get_commanded_mixture_ratio();
}

float MixtureHandle::get_user_mixture_ratio() const
{
    return FiniteValues::host_float(get_adapter(), DataId::flightmodel_engine_engn_mixt,
                                    static_cast<int>(mEngineNumber));
}

void MixtureHandle::set_user_mixture_ratio(float ratio)
{
    // A ratio that is not finite becomes 0, the lean end of the lever.
    get_adapter().set_float(DataId::cockpit2_engine_actuators_mixture_ratio, static_cast<int>(mEngineNumber),
                            Helpers::limit_between(FiniteValues::or_fallback(ratio, 0.0f), 0.0f, 1.0f));
}

void MixtureHandle::set_handle_to_mixture_function(Points points)
{
    mHandleToMixture.reset(new LinearInterpolation(std::move(points)));
}

void MixtureHandle::set_mixture_ratio_diff(float diff)
{
    // Acts in update() only while the engine differences setting is on, but is saved either way.
    mMixtureRatioDiff = diff;
}
float MixtureHandle::get_mixture_ratio_diff() const
{
    return mMixtureRatioDiff;
}
void MixtureHandle::add_max_handle_ratio_request(const IMaxMixtureRatioRequest& request)
{
    // Stored as a pointer without ownership, so the request must outlive this handle.
    mMaxRequests.push_back(&request);
}
void MixtureHandle::add_min_handle_ratio_request(const IMinMixtureRatioRequest& request)
{
    mMinRequests.push_back(&request);
}
unsigned MixtureHandle::get_engine_number() const
{
    return mEngineNumber;
}

} // namespace ZYR
