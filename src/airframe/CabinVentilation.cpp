#include "airframe/CabinVentilation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "airframe/StateValue.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "core/SystemExtractor.h"
#include "engine/Cylinders.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

CabinVentilation::CabinVentilation(ISimAdapter& adapter, ISystemVisitable& engine)
    : System(adapter)
{
    set_id("system.cabinventilation");
    // Without cylinders (a turbine) the engine counts as stopped and never cold.
    mCylinders = SystemExtractor<Cylinders>(engine).extract();
}

CabinVentilation::~CabinVentilation() = default;

void CabinVentilation::set_vent_handle_ratio(float ratio)
{
    mVent = Helpers::limit_between(ratio, 0.0f, 1.0f);
}
void CabinVentilation::set_heat_handle_ratio(float ratio)
{
    mHeat = Helpers::limit_between(ratio, 0.0f, 1.0f);
}
void CabinVentilation::set_defrost_handle_ratio(float ratio)
{
    mDefrost = Helpers::limit_between(ratio, 0.0f, 1.0f);
}
float CabinVentilation::get_vent_handle_ratio() const
{
    return mVent;
}
float CabinVentilation::get_heat_handle_ratio() const
{
    return mHeat;
}
float CabinVentilation::get_defrost_handle_ratio() const
{
    return mDefrost;
}
float CabinVentilation::get_defrost_ratio() const
{
    return mDefrostRatio;
}
bool CabinVentilation::is_running() const
{
    return mVent > 0.0f;
}
void CabinVentilation::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

float CabinVentilation::get_cabin_temp_c() const
{
    return get_adapter().get_float(DataId::weather_temperature_ambient_c);
}

void CabinVentilation::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    const float ias = sim.get_float(DataId::flightmodel_position_indicated_airspeed);
    const float rpm = mCylinders ? mCylinders->get_rpm() : 0.0f;
    const float airflow = ias > 50.0f || rpm > 1500.0f ? 1.0f : std::max(ias / 50.0f, rpm / 1500.0f);
    mDefrostRatio = (0.3f + 0.7f * mHeat) * mVent * mDefrost * airflow;
    if (mCylinders) {
        const float cht = mCylinders->get_cht_c();
        if (cht < 200.0f) {
            mDefrostRatio *= cht / 200.0f;
        }
    }
    if (dt > 0.0f) {
        mPulsePhase = std::fmod(mPulsePhase + dt, 1.0f);
    }
    sim.set_int(DataId::cockpit2_ice_ice_window_heat_on, mDefrostRatio > mPulsePhase ? 1 : 0);
}

void CabinVentilation::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    const std::string prefix = id();
    receiver.set_float((prefix + ".vent").c_str(), mVent);
    receiver.set_float((prefix + ".heat").c_str(), mHeat);
    receiver.set_float((prefix + ".defrost").c_str(), mDefrost);
}

void CabinVentilation::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    const std::string prefix = id();
    StateValue::load_float(provider, prefix + ".vent", 0.0f, 1.0f, mVent);
    StateValue::load_float(provider, prefix + ".heat", 0.0f, 1.0f, mHeat);
    StateValue::load_float(provider, prefix + ".defrost", 0.0f, 1.0f, mDefrost);
}

} // namespace ZYR
