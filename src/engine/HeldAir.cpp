/*
 * Reads the air once, then makes itself the thread's current holder until destruction restores the
 * one before, so nested holders must end in reverse order.
 */
#include "engine/HeldAir.h"

namespace ZYR {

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

} // namespace ZYR
