#pragma once

namespace ZYR {

class ISimAdapter;
class IStoichiometricMonitor;

// A band of engine power and mixture (average SFC ratio) that harms the engine.
class LeanOfPeakWindow
{
public:
    LeanOfPeakWindow(const ISimAdapter& adapter, const IStoichiometricMonitor& monitor, float min_hp, float max_hp,
                     float sfc_min, float sfc_max);

    // Bounds included.
    bool is_inside() const;
    unsigned get_engine_number() const;

private:
    const ISimAdapter& mAdapter;
    const IStoichiometricMonitor& mMonitor;
    float mMinW;
    float mMaxW;
    float mSfcMin;
    float mSfcMax;
};

} // namespace ZYR
