#pragma once

namespace ZYR {

class ISimAdapter;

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

    // The host's values as they are given, not guarded: C, m and inHg.
    static float oat_c(const ISimAdapter& adapter);
    static double elevation_m(const ISimAdapter& adapter);
    static float sealevel_baro_inhg(const ISimAdapter& adapter);

private:
    // The air held on this thread for adapter, or null.
    static const HeldAir* held_for(const ISimAdapter& adapter);

    static thread_local const HeldAir* sCurrent;

    const ISimAdapter& mAdapter;
    const HeldAir* mOuter;
    float mOatC;
    double mElevationM;
    float mSealevelBaroInhg;
};

} // namespace ZYR
