#pragma once
#include <memory>

namespace ZYR {

class CompositeValueProvider;
class IRatioProvider;
class ISimAdapter;
class IValueProvider;
class RatioToValueProvider;

namespace XPlane::Dastrel {

// Shapes the SF260's three sound equalizers by throttle, view direction, canopy,
// headset and roll rate. The curves hold references to the providers, so the
// destructor clears the equalizers it set before those go away.
class SF260Equalizers
{
public:
    // The providers the aircraft keeps; they must outlive this object.
    struct Sources {
        CompositeValueProvider& throttle_running;
        const IValueProvider& throttle;
        const IValueProvider& engine_running;
        // Null without a view camera: the view-direction curves are left out.
        const IValueProvider* camera_heading;
        const IRatioProvider& canopy_open;
        const IValueProvider& headset;
        const IValueProvider& roll_rate;
        // Radians per second.
        const IValueProvider& engine_speed;
    };

    // Sets every curve at once; nothing without a sound layer.
    SF260Equalizers(ISimAdapter& adapter, const Sources& sources);
    ~SF260Equalizers();
    SF260Equalizers(const SF260Equalizers&) = delete;
    SF260Equalizers& operator=(const SF260Equalizers&) = delete;

    bool is_applied() const { return mApplied; }
    const IValueProvider& get_canopy_value() const;
    const IValueProvider& get_roll_rate_value() const;

private:
    ISimAdapter& mAdapter;
    std::unique_ptr<RatioToValueProvider> mCanopy;
    std::unique_ptr<CompositeValueProvider> mRollRate;
    bool mApplied = false;
};

} // namespace XPlane::Dastrel
} // namespace ZYR
