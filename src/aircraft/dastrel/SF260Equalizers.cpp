/*
 * Attaches gain curves to the internal, external and engine equalizers, so that cockpit and
 * outside sound follow the live providers. The constructor does all the wiring once; after that,
 * changes arrive through the providers the curves refer to. The canopy and roll rate providers are
 * built here and owned by this object, the others belong to the caller. The destructor disables
 * the equalizers only if the curves were set.
 */
#include "aircraft/dastrel/SF260Equalizers.h"

#include "core/CompositeValueProvider.h"
#include "core/RatioToValueProvider.h"
#include "helpers/Units.h"
#include "host/IEqualizer.h"
#include "host/ISimAdapter.h"
#include "host/ISoundAdapter.h"

namespace ZYR::XPlane::Dastrel {

namespace {

// The destructor walks this list, so it must name each equalizer the constructor puts curves on.
const EqualizerType USED[] = {EQUALIZER_INTERNAL, EQUALIZER_EXTERNAL, EQUALIZER_ENGINE};

// The view direction: rear views sound brighter and louder than the front.
void shape_by_heading(IEqualizer& engine, const IValueProvider& heading)
{
    // Spans -360 to 360 so that headings of either sign fit, with the same gain at 180 and -180.
    // Straight behind, the five curves give 0.8, 0.8, 2.0, 4.0 and 2.0.
    const Points low = {{-360.0f, 1.5f}, {-180.0f, 0.8f}, {0.0f, 1.5f}, {180.0f, 0.8f}, {360.0f, 1.5f}};
    engine.add_gain_provider(EQ_POSITION_EXTERNAL, heading, low, low,
                             {{-360.0f, 1.2f}, {-180.0f, 2.0f}, {0.0f, 1.2f}, {180.0f, 2.0f}, {360.0f, 1.2f}},
                             {{-360.0f, 1.5f}, {-180.0f, 4.0f}, {0.0f, 1.5f}, {180.0f, 4.0f}, {360.0f, 1.5f}},
                             {{-360.0f, 1.5f}, {-180.0f, 2.0f}, {0.0f, 1.5f}, {180.0f, 2.0f}, {360.0f, 1.5f}});
}

// A closed canopy muffles the highs and boosts the lows in the cockpit.
void shape_by_canopy(IEqualizer& equalizer, const IValueProvider& canopy)
{
    // Fully closed (0), the third and fourth curves are 0 and the first is 3.0; fully open (1),
    // those two are 1.0 and the first is 0.5.
    equalizer.add_gain_provider(EQ_POSITION_INTERNAL, canopy, {{0.0f, 3.0f}, {0.1f, 1.0f}, {1.0f, 0.5f}},
                                {{0.0f, 2.0f}, {0.1f, 1.0f}, {1.0f, 0.3f}}, {{0.0f, 0.0f}, {0.5f, 0.9f}, {1.0f, 1.0f}},
                                {{0.0f, 0.0f}, {0.5f, 0.9f}, {1.0f, 1.0f}}, {{0.0f, 0.4f}, {0.1f, 0.8f}, {1.0f, 1.0f}});
}

} // namespace

SF260Equalizers::SF260Equalizers(ISimAdapter& adapter, const Sources& sources)
    : mAdapter(adapter)
{
    // This composite belongs to the caller and gets its two inputs here, even when there is no
    // sound layer.
    sources.throttle_running.add_valueprovider(sources.throttle, {{0.0f, 0.0f}, {1.0f, 1.0f}});
    sources.throttle_running.add_valueprovider(sources.engine_running, {{0.0f, 0.0f}, {1.0f, 1.0f}});
    // The straight 0 to 1 line changes no number; it turns the ratio into the value provider that
    // the curves take.
    mCanopy = RatioToValueProvider::from_linear_interpolation(sources.canopy_open, {{0.0f, 0.0f}, {1.0f, 1.0f}});
    mRollRate = std::make_unique<CompositeValueProvider>();
    mRollRate->add_valueprovider(sources.roll_rate, {{-1000.0f, -1000.0f}, {1000.0f, 1000.0f}});
    // The engine speed is in radians per second, so the limits are converted: 2000 rpm, about 209
    // rad/s, maps to 0 and 2700 rpm, about 283 rad/s, to 1.
    mRollRate->add_valueprovider(sources.engine_speed,
                                 {{Helpers::rpm_to_rads(2000.0f), 0.0f}, {Helpers::rpm_to_rads(2700.0f), 1.0f}});

    ISoundAdapter* sounds = adapter.get_sound_adapter();
    // Both getters still work after this return, since their providers already exist.
    if (sounds == nullptr) {
        return;
    }
    IEqualizer* internal = sounds->get_equalizer(EQUALIZER_INTERNAL);
    IEqualizer* external = sounds->get_equalizer(EQUALIZER_EXTERNAL);
    IEqualizer* engine = sounds->get_equalizer(EQUALIZER_ENGINE);
    // All three or nothing: a single missing equalizer leaves the others without curves, and
    // mApplied stays false.
    if (internal == nullptr || external == nullptr || engine == nullptr) {
        return;
    }
    mApplied = true;

    engine->add_gain_provider(EQ_BAND_MID1, EQ_POSITION_ALWAYS, sources.throttle_running,
                              {{0.0f, 0.75f}, {0.75f, 0.75f}, {1.0f, 1.0f}});
    if (sources.camera_heading != nullptr) {
        shape_by_heading(*engine, *sources.camera_heading);
    }
    // The internal equalizer gets no canopy curves, only the engine and external ones do.
    shape_by_canopy(*engine, *mCanopy);
    shape_by_canopy(*external, *mCanopy);

    // The headset: less of the outside and of the engine's highs, the intercom's mids up.
    external->add_gain_provider(EQ_POSITION_INTERNAL, sources.headset, {{0.0f, 1.0f}, {1.0f, 1.0f}},
                                {{0.0f, 1.0f}, {1.0f, 0.7f}}, {{0.0f, 1.5f}, {1.0f, 0.4f}},
                                {{0.0f, 1.5f}, {1.0f, 0.1f}}, {{0.0f, 1.0f}, {1.0f, 0.6f}});
    // With the headset fully on, the third and fourth curves fall to 0, while the second doubles.
    engine->add_gain_provider(EQ_POSITION_INTERNAL, sources.headset, {{0.0f, 1.0f}, {1.0f, 1.0f}},
                              {{0.0f, 1.0f}, {1.0f, 2.0f}}, {{0.0f, 2.0f}, {1.0f, 0.0f}}, {{0.0f, 2.0f}, {1.0f, 0.0f}},
                              {{0.0f, 1.0f}, {1.0f, 0.45f}});
    internal->add_gain_provider(EQ_POSITION_INTERNAL, sources.headset, {{0.0f, 1.0f}, {1.0f, 1.0f}},
                                {{0.0f, 1.0f}, {1.0f, 2.0f}}, {{0.0f, 1.0f}, {1.0f, 0.2f}},
                                {{0.0f, 1.0f}, {1.0f, 0.2f}}, {{0.0f, 1.0f}, {1.0f, 0.3f}});

    // Rolling at high rpm the propeller's note sweeps through the cockpit.
    engine->add_gain_provider(EQ_BAND_LOW, EQ_POSITION_INTERNAL, *mRollRate,
                              {{-100.0f, 2.0f}, {-20.0f, 1.0f}, {0.0f, 1.0f}, {20.0f, 1.0f}, {100.0f, 2.0f}});
    // Roll rates between -20 and 20 leave the gain at 1. At 100 either way it reaches 1.5 here,
    // against 2.0 in the low band.
    engine->add_gain_provider(EQ_BAND_MID1, EQ_POSITION_INTERNAL, *mRollRate,
                              {{-100.0f, 1.5f}, {-20.0f, 1.0f}, {0.0f, 1.0f}, {20.0f, 1.0f}, {100.0f, 1.5f}});
}

SF260Equalizers::~SF260Equalizers()
{
    // This body runs before the members are destroyed, so mCanopy and mRollRate still exist while
    // the equalizers are disabled. The adapter must still be alive too.
    if (!mApplied) {
        return;
    }
    if (ISoundAdapter* sounds = mAdapter.get_sound_adapter()) {
        for (EqualizerType type : USED) {
            if (IEqualizer* equalizer = sounds->get_equalizer(type)) {
                equalizer->on_disable();
            }
        }
    }
}

const IValueProvider& SF260Equalizers::get_canopy_value() const
{
    return *mCanopy;
}

const IValueProvider& SF260Equalizers::get_roll_rate_value() const
{
    return *mRollRate;
}

} // namespace ZYR::XPlane::Dastrel
