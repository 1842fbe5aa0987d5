#pragma once

#include "host/DataId.h"
#include "host/ISimAdapter.h"

namespace ZYR {

// The outside air of one frame of an engine model: the host's values read once as the frame
// begins, for every part that asks within it (the air moves only between frames, and no part
// writes it). Outside such a frame each ask reads the host.
class HeldAir
{
public:
    explicit HeldAir(const ISimAdapter& adapter);
    ~HeldAir();

    HeldAir(const HeldAir&) = delete;
    HeldAir& operator=(const HeldAir&) = delete;

    // The host's values as they are given, not guarded: C, m and inHg. Here, as a frame asks
    // a dozen times.
    static float oat_c(const ISimAdapter& adapter)
    {
        const HeldAir* held = held_for(adapter);
        return held != nullptr ? held->mOatC : adapter.get_float(DataId::weather_temperature_ambient_c);
    }
    static double elevation_m(const ISimAdapter& adapter)
    {
        const HeldAir* held = held_for(adapter);
        return held != nullptr ? held->mElevationM : adapter.get_double(DataId::flightmodel_position_elevation);
    }
    static float sealevel_baro_inhg(const ISimAdapter& adapter)
    {
        const HeldAir* held = held_for(adapter);
        return held != nullptr ? held->mSealevelBaroInhg : adapter.get_float(DataId::weather_barometer_sealevel_inhg);
    }

private:
    // The air held on this thread for adapter, or null.
    static const HeldAir* held_for(const ISimAdapter& adapter)
    {
        const HeldAir* held = sCurrent;
        return held != nullptr && &held->mAdapter == &adapter ? held : nullptr;
    }

    // Initialised by a constant, so that reading it needs no call.
    static inline thread_local const HeldAir* sCurrent = nullptr;

    const ISimAdapter& mAdapter;
    const HeldAir* mOuter;
    float mOatC;
    double mElevationM;
    float mSealevelBaroInhg;
};

} // namespace ZYR
