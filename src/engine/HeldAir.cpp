#include "engine/HeldAir.h"

#include "host/DataId.h"
#include "host/ISimAdapter.h"

namespace ZYR {

thread_local const HeldAir* HeldAir::sCurrent = nullptr;

HeldAir::HeldAir(const ISimAdapter& adapter)
    : mAdapter(adapter)
    , mOuter(sCurrent)
    , mOatC(adapter.get_float(DataId::weather_temperature_ambient_c))
    , mElevationM(adapter.get_double(DataId::flightmodel_position_elevation))
    , mSealevelBaroInhg(adapter.get_float(DataId::weather_barometer_sealevel_inhg))
{
    sCurrent = this;
}

HeldAir::~HeldAir()
{
    sCurrent = mOuter;
}

const HeldAir* HeldAir::held_for(const ISimAdapter& adapter)
{
    const HeldAir* held = sCurrent;
    return held != nullptr && &held->mAdapter == &adapter ? held : nullptr;
}

float HeldAir::oat_c(const ISimAdapter& adapter)
{
    const HeldAir* held = held_for(adapter);
    return held != nullptr ? held->mOatC : adapter.get_float(DataId::weather_temperature_ambient_c);
}

double HeldAir::elevation_m(const ISimAdapter& adapter)
{
    const HeldAir* held = held_for(adapter);
    return held != nullptr ? held->mElevationM : adapter.get_double(DataId::flightmodel_position_elevation);
}

float HeldAir::sealevel_baro_inhg(const ISimAdapter& adapter)
{
    const HeldAir* held = held_for(adapter);
    return held != nullptr ? held->mSealevelBaroInhg : adapter.get_float(DataId::weather_barometer_sealevel_inhg);
}

} // namespace ZYR
