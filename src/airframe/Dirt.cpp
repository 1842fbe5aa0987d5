/*
 * Builds up two ratios, bugs and dust, from speed and height on each unpaused update, and keeps
 * them across sessions. Saving also records the wall clock and the last height, from which loading
 * works out how much dust settled while the simulator was not running. One replaceable clock
 * serves all instances.
 */
#include "airframe/Dirt.h"

#include <algorithm>
#include <cmath>

#include "airframe/StateValue.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/IRatioProvider.h"
#include "core/ISystemVisitor.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

double (*mClock)() = nullptr;

double now()
{
    return mClock ? mClock() : Helpers::curtime();
}

// A dust build-up over this height (m) at the save is a flight, not a parked aircraft.
const float kParkedMaxHeightM = 50.0f;

} // namespace

Dirt::Dirt(ISimAdapter& adapter, const char* tag)
    : mSimAdapter(adapter)
    , mTag(tag ? tag : "")
    , mBugsMaxHeight(Helpers::ft_to_m(5000.0f))
    , mDustMaxHeight(Helpers::ft_to_m(1000.0f))
{
}

Dirt::~Dirt() = default;

void Dirt::set_time_source(double (*source)())
{
    mClock = source;
}
void Dirt::set_bugs_build_time_sec(float seconds)
{
    mBugsBuildTime = seconds;
}
void Dirt::set_dust_build_time_sec(float seconds)
{
    mDustBuildTime = seconds;
}
void Dirt::set_bugs_max_speed_kts(float knots)
{
    mBugsMaxSpeed = knots;
}
void Dirt::set_dust_max_speed_kts(float knots)
{
    mDustMaxSpeed = knots;
}
void Dirt::set_bugs_max_height_feet(float feet)
{
    mBugsMaxHeight = Helpers::ft_to_m(feet);
}
void Dirt::set_cover_ratioprovider(const IRatioProvider& cover)
{
    // Kept as a pointer, so the cover must outlive this object. Until one is set, update() adds no
    // dust.
    mCover = &cover;
}
bool Dirt::is_cover_visible() const
{
    return mCover && mCover->get_ratioprovider_value() > 0.5f;
}

void Dirt::clean()
{
    mBugs = 0.0f;
    mDust = 0.0f;
}

float Dirt::get_bugs_ratio() const
{
    return mBugs;
}
float Dirt::get_dust_ratio() const
{
    return mDust;
}
const char* Dirt::get_tag() const
{
    return mTag.c_str();
}
void Dirt::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}
std::string Dirt::key(const char* what) const
{
    // The tag separates the areas in the state file, as in "dirt.wing.bugs"; two objects with the
    // same tag would overwrite each other's values.
    return "dirt." + mTag + "." + what;
}

void Dirt::update(float dt)
{
    if (mSimAdapter.is_sim_paused() || dt <= 0.0f) {
        return;
    }
    const float height = mSimAdapter.get_float(DataId::flightmodel_position_y_agl);
    mLastHeight = height;
    const float ias = mSimAdapter.get_float(DataId::flightmodel_position_indicated_airspeed);
    // Zero speed or time settings switch the build-up off and keep the divisions below valid.
    if (mBugs < 1.0f && ias > 20.0f && height < mBugsMaxHeight && mBugsMaxSpeed > 0.0f && mBugsBuildTime > 0.0f) {
        // Full rate needs ground level and the maximum speed; more speed adds nothing. At half the
        // height limit and 75 of 150 knots the rate is 0.25, so a build time of 3600 s stretches
        // to four hours.
        mBugs +=
            (1.0f - height / mBugsMaxHeight) * (std::min(ias, mBugsMaxSpeed) / mBugsMaxSpeed) * dt / mBugsBuildTime;
    }
    if (mCover && mCover->get_ratioprovider_value() <= 0.5f && mDust < 1.0f && ias < mDustMaxSpeed &&
        height < mDustMaxHeight && mDustBuildTime > 0.0f) {
        // Works the other way round from bugs: the rate is highest standing still on the ground
        // and falls to zero at the speed or height limit.
        mDust += (1.0f - ias / mDustMaxSpeed) * (1.0f - height / mDustMaxHeight) * dt / mDustBuildTime;
    }
}

void Dirt::save_state(IDataReceiver& receiver) const
{
    receiver.set_float(key("bugs").c_str(), mBugs);
    receiver.set_float(key("dust").c_str(), mDust);
    // Whole seconds of the wall clock need more digits than a float keeps.
    receiver.set_double(key("time").c_str(), now());
    receiver.set_float(key("height").c_str(), mLastHeight);
}

void Dirt::load_state(const IDataProvider& provider)
{
    // A ratio may have passed 1 by one step when it was saved.
    if (StateValue::load_float(provider, key("bugs"), 0.0f, 2.0f, mBugs)) {
        mBugs = std::min(mBugs, 1.0f);
    }
    if (StateValue::load_float(provider, key("dust"), 0.0f, 2.0f, mDust)) {
        mDust = std::min(mDust, 1.0f);
    }
    const std::string height = key("height");
    // The ratios are already restored here; only the dust for the time away is skipped. A state
    // without a height counts as parked.
    if (provider.has_number(height.c_str()) && provider.get_float(height.c_str()) >= kParkedMaxHeightM) {
        return;
    }
    if (is_cover_visible() || !provider.has_number(key("time").c_str()) || mDustBuildTime <= 0.0f) {
        return;
    }
    // A clock set back gives no negative time.
    const double standing = std::max(0.0, now() - provider.get_double(key("time").c_str()));
    // Time away counts at the full standing rate. With the default of 604800 s, half a week adds
    // 0.5.
    mDust = std::min(1.0f, mDust + static_cast<float>(standing / mDustBuildTime));
}

} // namespace ZYR
