/*
 * Installs, uninstalls and updates by building the command list anew from the store for each run,
 * then calling execute from first to last or unexecute from last to first. The work runs through
 * guarded, so a thrown error ends as a log text and a false result. parse also keeps list_fault
 * and fault_entry, by which a caller can tell a list that could not be built from a command that
 * failed.
 */
#include "installer/XPlaneInstaller.h"

#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <vector>

#include "core/Log.h"
#include "installer/InstallerCommand.h"

namespace ZYR {

namespace {

using CommandList = std::vector<std::unique_ptr<InstallerCommand>>;

// Every failure inside becomes an error text; nothing is thrown past here.
bool guarded(const std::function<void()>& work, std::string& error)
{
    try {
        work();
        return true;
    } catch (const std::string& text) {
        error = text;
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so it must be caught before that type to get
        // its own text.
        error = "Out of memory";
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "Unknown failure";
    }
    return false;
}

} // namespace

XPlaneInstaller::XPlaneInstaller(const IHotSpotsProvider& hotspot_provider, const IDataProvider& store,
                                 const ISimAdapter& sim_adapter, const std::string& folder)
    : hotspots(hotspot_provider)
    , commands_store(store)
    , sim(sim_adapter)
    , aircraft_folder(folder)
{
    (void)sim;
}

XPlaneInstaller::~XPlaneInstaller() = default;

bool XPlaneInstaller::parse(std::vector<std::unique_ptr<InstallerCommand>>& commands, std::string& error)
{
    // Set anew by each parse, so list_failed() speaks of the latest run alone.
    list_fault = !guarded(
        [&] {
            InstallerCommand::array_from_dataprovider(hotspots, commands_store, commands, aircraft_folder,
                                                      &fault_entry);
        },
        error);
    return !list_fault;
}

bool XPlaneInstaller::install()
{
    Log::log("Installation started\n");
    std::string error;
    CommandList commands;
    const auto run = [&] {
        for (auto& command : commands) {
            command->execute();
        }
    };
    // No command runs unless the whole list could be built. A command that throws ends the loop:
    // later ones do not run, and earlier ones stay carried out.
    const bool done = parse(commands, error) && guarded(run, error);
    if (!done) {
        Log::log() << "Installation error!\n" << error << "\n";
        return false;
    }
    Log::log("Installation completed!\n");
    return true;
}

bool XPlaneInstaller::list_failed() const
{
    return list_fault;
}

unsigned int XPlaneInstaller::failed_entry() const
{
    // Filled in through the pointer that parse passes on; read it when list_failed() is true.
    return fault_entry;
}

bool XPlaneInstaller::uninstall()
{
    std::string error;
    CommandList commands;
    if (!parse(commands, error)) {
        Log::log() << error << "\n";
        return false;
    }
    // One failure makes the result false but does not stop the loop, so the remaining commands are
    // still undone.
    bool all_undone = true;
    // Last change first, so two commands on one file unwind in order.
    for (auto it = commands.rbegin(); it != commands.rend(); ++it) {
        bool undone = false;
        // Two kinds of failure meet here: guarded returns false when unexecute threw, while undone
        // stays false when it returned false. Each has its own log line.
        if (!guarded([&] { undone = (*it)->unexecute(); }, error)) {
            Log::log() << error << "\n";
            undone = false;
        } else if (!undone) {
            Log::log() << "Cannot undo the change of " << (*it)->get_destination_path() << "\n";
        }
        all_undone = all_undone && undone;
    }
    return all_undone;
}

bool XPlaneInstaller::update()
{
    // Commands already undone are not put back when this fails; the new installation is just not
    // started on top of the remains.
    if (!uninstall()) {
        Log::log("Update stopped: the earlier installation could not be removed\n");
        return false;
    }
    return install();
}

} // namespace ZYR
