#pragma once
#include "core/IActivated.h"
#include "core/IUpdate.h"
#include "core/Point.h"

namespace ZYR {

class IValueProvider;

enum EqualizerBand : int {
    EQ_BAND_LOW = 0,
    EQ_BAND_MID1 = 1,
    EQ_BAND_MID2 = 2,
    EQ_BAND_HIGH = 3,
    EQ_BAND_VOLUME = 4,
};

// The views in which a gain provider applies.
enum EqualizerPosition : int {
    EQ_POSITION_EXTERNAL = 0,
    EQ_POSITION_INTERNAL = 1,
    EQ_POSITION_ALWAYS = 2,
};

// Colours and levels a group of sounds: each band's gain is the product of curves of
// simulation values, applied in the outside view, the cockpit view or always.
class IEqualizer : public IActivated, public IUpdate
{
public:
    void on_enable() override = 0;
    // Releases everything; the equalizer is as new afterwards.
    void on_disable() override = 0;
    ~IEqualizer() override = default;
    // The provider is kept by reference and must outlive the equalizer's use of it.
    virtual void add_gain_provider(EqualizerBand band, EqualizerPosition position, const IValueProvider& provider,
                                   Points points) = 0;
    // One provider driving the five bands through five curves.
    virtual void add_gain_provider(EqualizerPosition position, const IValueProvider& provider, Points low, Points mid1,
                                   Points mid2, Points high, Points volume) = 0;
    virtual void set_view_is_external(bool external) = 0;
    void update(float dt) override = 0;
};

} // namespace ZYR
