#pragma once
#include <memory>
#include <string>

#include "installer/setup/ISetupAdapter.h"

namespace ZYR {

class IInstallerNotices;
class InstallerCommandFile;
class IPluginDisabler;
class ISimAdapter;
class IVersionProvider;
class XPlaneInstaller;
struct InstallerNotice;

// Recognises the aircraft package, keeps its installation status and runs the
// installer on the user's behalf.
class XPlaneSetupAdapter : public ISetupAdapter
{
public:
    // The boxes are the toolkit's, or log lines when the host has no graphics adapter.
    XPlaneSetupAdapter(const ISimAdapter& sim, const IVersionProvider& version_provider,
                       IPluginDisabler& plugin_disabler);
    XPlaneSetupAdapter(const ISimAdapter& sim, const IVersionProvider& version_provider,
                       IPluginDisabler& plugin_disabler, std::unique_ptr<IInstallerNotices> notices);
    ~XPlaneSetupAdapter() override;

    void on_enable() override;
    void on_disable() override;
    bool on_airplane_configuration_ready(ISetupConfiguration& configuration) override;
    bool is_product_installed() const override;
    void perform_current_action(ISetupConfiguration& configuration) override;
    void install(ISetupConfiguration& configuration) override;
    void uninstall(ISetupConfiguration& configuration) override;
    void update(ISetupConfiguration& configuration) override;
    ProductId get_product_id() const override;

    ProductId productid_from_name(const std::string& name) const;
    bool was_user_warned() const;

    static const char* const mStatusFile;
    static const char* const mPlainStatusFile;
    static const char* const mPackagedStatusFile;
    static const char* const mCommandFile;

private:
    // What reading the command file found; a damaged one holds a line that is no item.
    enum class CommandsRead {
        read,
        missing,
        unreadable,
        damaged
    };

    std::string aircraft_folder() const;
    static CommandsRead read_commands(InstallerCommandFile& commands, const std::string& folder, int& damaged_line);
    // The line of the entry that did not parse.
    static int failed_line(const InstallerCommandFile& commands, const XPlaneInstaller& installer);
    static void log_damaged(const char* outcome, const std::string& folder, int line);
    bool vr_enabled() const;
    void run_installation(ISetupConfiguration& configuration, bool vr);
    void write_status(bool installed_value, bool warned_value) const;
    InstallerNotice notice(const char* title, int width, int height, bool vr) const;

    const ISimAdapter& sim;
    const IVersionProvider& version_provider;
    IPluginDisabler& plugin_disabler;
    std::unique_ptr<IInstallerNotices> notices;
    ProductId product_id = PRODUCT_NONE;
    bool configuration_missing = false;
    bool wrong_location = false;
    bool error_shown = false;
    bool installed = false;
    bool uninstalled = false;
    bool user_warned = false;
    bool installation_pending = false;
    bool direct_installation_started = false;
    float installation_due_s = 0.0f;
    bool uninstall_confirmed = false;
};

} // namespace ZYR
