/*
 * Derives the clogging of one engine's oil filter from the hours run past its change interval.
 * Nothing about the clogging is stored here: the saturation is worked out from the base class's
 * hours on each call, and the status text, the job's availability and urgency, and the pressure
 * factor all follow from it.
 */
#include "fuel_oil_prop/OilFilter.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/system/MaintenanceAction.h"
#include "host/ISimAdapter.h"

namespace ZYR {

OilFilter::OilFilter(ISimAdapter& adapter, unsigned engine)
    : System(adapter)
    , mEngineNumber(engine)
    , mPressureCurve({{0.0f, 1.0f}, {0.5f, 0.75f}, {0.75f, 0.5f}, {1.0f, 0.0f}})
{
    set_id("system.engine[" + std::to_string(engine) + "].oil.filter");
    set_name("Oil Filter #" + std::to_string(engine + 1));

    MaintenanceAction& action = *get_overhaul_action();
    action.set_action_label_callback([](std::string& text) { text = "Change"; });
    action.set_status_string_callback([this](std::string& text) {
        const float saturation = get_saturation_ratio();
        const char* word = saturation < 0.1f ? "Clean" : (saturation < 0.6f ? "Clogging" : "Clogged");
        char buffer[96];
        const double remaining = get_tbo_h();
        if (remaining > 0.0) {
            std::snprintf(buffer, sizeof(buffer), "%s, %.0f hrs bef. change", word, remaining);
        } else {
            const double past = get_past_tbo_h();
            const double hours = std::floor(past);
            // Both parts are rounded down, so the minutes stay below 60: 1.75 hours past reads as
            // +1:45.
            const double minutes = std::floor((past - hours) * 60.0);
            std::snprintf(buffer, sizeof(buffer), "%s, +%.0f:%02.0f sugg. change", word, hours, minutes);
        }
        text = buffer;
    });
    action.set_availability_callback([this] { return get_saturation_ratio() > 0.1f || get_tbo_h() < 7.0; });
    action.set_urgent_callback([this] { return get_tbo_h() < 1.0 || get_saturation_ratio() >= 0.6f; });
    action.set_price(100.0f);
}

OilFilter::~OilFilter() = default;

bool OilFilter::is_running() const
{
    return get_adapter().get_int(DataId::flightmodel_engine_engn_running, static_cast<int>(mEngineNumber)) != 0;
}

float OilFilter::get_saturation_ratio() const
{
    const double maximum = get_maximum_tbo_h();
    const double past = get_past_tbo_h();
    // An interval of zero would divide by zero below, and a filter still within its hours has not
    // begun to clog.
    if (!(maximum > 0.0) || !(past > 0.0)) {
        return 0.0f;
    }
    // With an interval of 100 hours the filter clogs over 5 more: 2.5 hours past gives 0.5, for
    // which the curve returns 0.75 of the pressure.
    const double saturation = past / (0.05 * maximum);
    return saturation > 1.0 ? 1.0f : static_cast<float>(saturation);
}

float OilFilter::get_pressure_ratio() const
{
    return mPressureCurve.get_y_value(get_saturation_ratio());
}

} // namespace ZYR
