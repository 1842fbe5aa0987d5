/*
 * Wears a filter down while the simulator is not paused and turns its failure into a blockage of
 * the host's fuel tanks. Filters enter a shared list on construction and leave it on destruction;
 * each update walks that list, and the first filter registered for the same adapter writes one
 * result on behalf of them all. That filter must therefore keep being updated, or the host's value
 * goes stale.
 */
#include "fuel_oil_prop/FuelFilter.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "helpers/Helpers.h"
#include "core/IDataProvider.h"
#include "core/IMessenger.h"
#include "core/ISystemVisitor.h"
#include "core/system/MaintenanceAction.h"
#include "host/ISimAdapter.h"

namespace ZYR {

std::vector<const FuelFilter*> FuelFilter::mFilters;

// The rated life is handed on in seconds: 100 hours become 360000.
FuelFilter::FuelFilter(unsigned engine, ISimAdapter& adapter, double life_hours)
    : System(adapter)
    , mCloggingDamage(*this, adapter, 0.0f, static_cast<float>(life_hours * 60.0 * 60.0))
    , mCloggedFailure(*this, 0.0f)
    , mEngineNumber(engine)
{
    add_damage(mCloggingDamage);
    add_failure(mCloggedFailure);
    set_id(engine == 0 ? std::string(FIRST_ENGINE_ID) : Helpers::format("system.engine[%u].fuel.filter", engine));
    set_name(Helpers::format("Fuel Filter #%u", engine + 1));

    MaintenanceAction& action = *get_overhaul_action();
    action.set_status_string_callback([this](std::string& text) {
        const float s = get_status();
        text = s > 0.85f ? "Clean" : (s > 0.5f ? "Clogging" : "Clogged");
    });
    // The change is offered as soon as the text leaves Clean, and is urgent at once: at 0.85 both
    // callbacks return true, at 0.86 neither does.
    action.set_availability_callback([this] { return get_status() <= 0.85f; });
    action.set_urgent_callback([this] { return get_status() <= 0.85f; });
    action.set_action_label_callback([](std::string& text) { text = "Change"; });
    action.set_price(100.0f);
    mFilters.push_back(this);
}

FuelFilter::~FuelFilter()
{
    // A pointer left behind would be dereferenced by the next filter to update. Once the first
    // filter is gone, the next in the list takes over the writing.
    mFilters.erase(std::remove(mFilters.begin(), mFilters.end(), this), mFilters.end());
}

void FuelFilter::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void FuelFilter::update(float dt)
{
    System::update(dt);
    if (!get_adapter().is_sim_paused()) {
        mCloggingDamage.update(dt);
    }
    write_host_blockage();
}

void FuelFilter::write_host_blockage() const
{
    ISimAdapter& sim = get_adapter();
    const FuelFilter* writer = nullptr;
    bool any_failing = false;
    for (const FuelFilter* filter : mFilters) {
        // The list spans adapters, so filters of another one are skipped.
        if (&filter->get_adapter() == &sim) {
            writer = writer != nullptr ? writer : filter;
            any_failing = any_failing || filter->is_failing();
        }
    }
    if (writer != this) {
        return;
    }
    const int value = any_failing ? 6 : 0;
    for (int tank = 0; tank <= 8; ++tank) {
        // The nine blockage ids must be consecutive in DataId, as they are reached by adding the
        // tank index to the first.
        sim.set_int(static_cast<DataId>(DataId::operation_failures_rel_fuel_block0 + tank), value);
    }
}

void FuelFilter::load_state(const IDataProvider& provider)
{
    // Copied because set_id replaces the id during the shared load: the filter of engine 1 looks
    // for its own status key first, and if that is absent loads under the shared id and then takes
    // its own back.
    const std::string own = id();
    if (mEngineNumber > 0 && !provider.has_number((own + ".status").c_str())) {
        set_id(FIRST_ENGINE_ID);
        System::load_state(provider);
        set_id(own);
        return;
    }
    System::load_state(provider);
}

int FuelFilter::get_message(char* buffer) const
{
    int length = 0;
    if (is_failing()) {
        length = std::snprintf(buffer, IMessenger::BUFFER_SIZE,
                               "The fuel filter #%u is too dirty to provide the minimum fuel pressure required. "
                               "Change it in the hangar. Next time, check it before takeoff",
                               mEngineNumber + 1);
    } else if (get_status() < 0.2f) {
        length = std::snprintf(buffer, IMessenger::BUFFER_SIZE,
                               "The fuel filter #%u is getting too dirty. Replace it before the next flight.",
                               mEngineNumber + 1);
    }
    return std::max(0, std::min(length, static_cast<int>(IMessenger::BUFFER_SIZE) - 1));
}

int FuelFilter::get_message_type() const
{
    return is_failing() ? 2 : 3;
}

bool FuelFilter::is_running() const
{
    const ISimAdapter& sim = get_adapter();
    const int engines = Helpers::engine_count(sim);
    for (int engine = 0; engine < engines; ++engine) {
        if (sim.get_int(DataId::flightmodel_engine_engn_running, engine) > 0) {
            return true;
        }
    }
    return false;
}

unsigned FuelFilter::get_engine_number() const
{
    return mEngineNumber;
}

} // namespace ZYR
