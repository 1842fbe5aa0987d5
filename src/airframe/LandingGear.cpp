/*
 * Sets up the strut repair offered for the gear and loads its sounds on demand. The repair's
 * texts, price and duration are callbacks that read the status when called, so they follow the
 * wear. Sounds load in the first update and again after a disable.
 */
#include "airframe/LandingGear.h"

#include <string>

#include "core/ISystemVisitor.h"
#include "core/system/MaintenanceAction.h"

namespace ZYR {

LandingGear::LandingGear(ISimAdapter& adapter)
    : System(adapter)
{
    set_id("system.landinggear");
    set_name("Landing Gear");
    MaintenanceAction* action = get_overhaul_action();
    action->set_item_label("Struts");
    action->set_description_callback([](std::string& text) { text = "Fix landing gear struts"; });
    // The callbacks capture this, so they must not be called once the gear is destroyed.
    action->set_availability_callback([this] { return static_cast<double>(get_status()) < 0.9; });
    action->set_status_string_callback([this](std::string& text) {
        const float status = get_status();
        if (status > 0.9f) {
            text = "Ok";
        } else if (status > 0.5f) {
            text = "Damaged";
        } else {
            text = is_failing() ? "Complete system failure" : "Heavily damaged";
        }
    });
    action->set_urgent_callback([this] { return get_status() <= 0.5f || is_failing(); });
    // A status of 0.5 costs 0.5 * 5000 * 1.4 = 3500, and the time below comes to 720 minutes.
    action->set_price_callback([this] {
        const float share = (1.0f - get_status()) * 5000.0f;
        return static_cast<float>(static_cast<double>(share) * 1.4);
    });
    action->set_required_minutes_callback([this] { return static_cast<unsigned>((1.0f - get_status()) * 1440.0f); });
}

LandingGear::~LandingGear() = default;

void LandingGear::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void LandingGear::on_disable()
{
    System::on_disable();
    if (mSoundsLoaded) {
        unload_sounds();
        mSoundsLoaded = false;
    }
}

void LandingGear::update(float dt)
{
    System::update(dt);
    if (!mSoundsLoaded) {
        load_sounds();
    }
}

bool LandingGear::is_running() const
{
    return true;
}

void LandingGear::load_sounds()
{
    // The flag is private, so an override has to call this version, or update would load again
    // each time.
    mSoundsLoaded = true;
}

void LandingGear::unload_sounds()
{
    mSoundsLoaded = false;
}

} // namespace ZYR
