#include "core/SystemManager.h"

#include "core/Log.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {
const char* const mVersion = "4.5.12-h2";
}

SystemManager::SystemManager(ISimAdapter& adapter)
    : mSimAdapter(adapter)
    , mSetupAdapter(adapter.get_setup_adapter(*this, *this))
{
    log("Hello! Version 4.5.12-h2 here!\n");
}

SystemManager::~SystemManager() = default;

void SystemManager::accept(ISystemVisitor&) { }

const char* SystemManager::get_fseconomy_aircraft_id() const { return ""; }

void SystemManager::trigger_plugin_disable() { mDisableRequested = true; }

const char* SystemManager::get_version() const { return mVersion; }

void SystemManager::log(const char* text) const { Log::log(text); }

void SystemManager::on_enable() { }

void SystemManager::on_disable() { }

void SystemManager::update(float) { }

void SystemManager::reload_configuration() { }

void SystemManager::load_state() { }

void SystemManager::save_state() { }

} // namespace ZYR
