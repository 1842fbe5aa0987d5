#pragma once
#include <memory>
#include <string>
#include <vector>

namespace ZYR {

class IDataProvider;
class IHotSpotsProvider;
class InstallerCommand;
class ISimAdapter;

// Runs the package's command list: forwards to install, backwards to remove.
// The whole list is parsed before any command runs.
class XPlaneInstaller
{
public:
    XPlaneInstaller(const IHotSpotsProvider& hotspots, const IDataProvider& commands_store, const ISimAdapter& sim,
                    const std::string& aircraft_folder);
    virtual ~XPlaneInstaller();

    // True when every command ran.
    bool install();
    // After an install or uninstall that failed: whether the command list itself was
    // at fault, so that no command ran, and the number of the entry that did not parse.
    bool list_failed() const;
    unsigned int failed_entry() const;
    // True when every command was undone; an undo that fails is logged and the
    // others still run.
    bool uninstall();
    // Removal, then installation; false without installing when the removal failed.
    bool update();

private:
    // The whole list, or false with the error text and the failed entry kept.
    bool parse(std::vector<std::unique_ptr<InstallerCommand>>& commands, std::string& error);

    const IHotSpotsProvider& hotspots;
    const IDataProvider& commands_store;
    const ISimAdapter& sim;
    std::string aircraft_folder;
    bool list_fault = false;
    unsigned int fault_entry = 0;
};

} // namespace ZYR
