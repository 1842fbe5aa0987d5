/*
 * Keeps track of whether the package is installed on the current aircraft and carries out its
 * installation, update and removal. on_enable turns the plug-in's location, the package
 * configuration and the stored status into flags, and the later methods decide from those flags.
 * install only schedules work that perform_current_action starts on a later frame, while update
 * acts within its own call and uninstall acts once the user has agreed. All three read the command
 * file through read_commands and give it to an XPlaneInstaller only when every line reads.
 * on_disable writes the flags back for the next session, unless a removal has already written the
 * final status.
 */
#include "installer/XPlaneSetupAdapter.h"

#include "aircraft/AircraftRegistry.h"
#include "core/CyphredFileDataContainer.h"
#include "core/FileDataContainer.h"
#include "core/IPluginDisabler.h"
#include "core/Log.h"
#include "core/system/ScrambleKeys.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"
#include "host/ISimFilesAdapter.h"
#include "installer/BoxInstallerNotices.h"
#include "installer/IInstallerNotices.h"
#include "installer/InstallerCommandFile.h"
#include "installer/LoggedInstallerNotices.h"
#include "installer/XPlaneInstaller.h"

#ifndef ZYR_SUPPORT_EMAIL
// Both contact texts are defaults that a build may define itself. They are joined to std::string
// values below, so a replacement has to be a string literal too.
#define ZYR_SUPPORT_EMAIL "support@tavermond.example"
#endif
#ifndef ZYR_SUPPORT_WEB
#define ZYR_SUPPORT_WEB "https://tavermond.example/zyr/faq"
#endif

namespace ZYR {

namespace {

const char* const mTitle = "Quorvane - Tavermond";
const char* const mInstallationTitle = "Quorvane Installation - Tavermond";

// The command file and the line of its fault, as the log and the boxes name it.
std::string damaged_place(int line)
{
    std::string place = XPlaneSetupAdapter::mCommandFile;
    if (line > 0) {
        place += ", line " + std::to_string(line);
    }
    return place;
}

// update puts these lines in its box before it tries anything and replaces them only on success,
// so each way of failing shows the same text.
std::vector<std::string> update_failure_lines()
{
    return {"ZYR was unable to update.", "Make sure you installed the package correctly.",
            std::string("Please take a look to the ZYR FAQs at ") + ZYR_SUPPORT_WEB};
}

// Boxes when the host draws them, log lines otherwise.
std::unique_ptr<IInstallerNotices> default_notices(const ISimAdapter& sim)
{
    // The choice is made once, during construction; a graphics adapter that appears later is not
    // picked up.
    if (IGraphicsAdapter* graphics = sim.get_graphics_adapter()) {
        return std::make_unique<BoxInstallerNotices>(*graphics);
    }
    return std::make_unique<LoggedInstallerNotices>();
}

// on_enable and write_status both take the key from here, because a status written with one key
// and read with another shows no status keys.
std::string status_key()
{
    return ScrambleKeys::get_key(ScrambleKeyId::installation);
}

// The built-in status key of earlier versions: their status files are still
// read, and are written with the current key at the next disable.
const char* const mFormerStatusKey = "velloxide";

// A status read with another key than the one it was written with holds no status keys.
bool holds_status(const IDataProvider& status)
{
    // Either key is enough. write_status sets both whatever their values, so a status of false and
    // false is still recognised.
    return status.has_key("installed") || status.has_key("installwarned");
}

} // namespace

// These names are appended directly to aircraft_folder(), so the folder text has to end in a
// separator. The first three are in the order in which on_enable tries them.
const char* const XPlaneSetupAdapter::mStatusFile = "installation_statux.zyr";
const char* const XPlaneSetupAdapter::mPlainStatusFile = "installation_status.zyr";
const char* const XPlaneSetupAdapter::mPackagedStatusFile = "plugins/ZYR/data/installationstatus.cfg";
const char* const XPlaneSetupAdapter::mCommandFile = "plugins/ZYR/data/installation/install.cfg";

// default_notices gets the parameter and not the member sim, since no member is initialised yet
// when a delegating constructor evaluates its arguments.
XPlaneSetupAdapter::XPlaneSetupAdapter(const ISimAdapter& sim_adapter, const IVersionProvider& version,
                                       IPluginDisabler& disabler)
    : XPlaneSetupAdapter(sim_adapter, version, disabler, default_notices(sim_adapter))
{
}

// Takes ownership of the notices, which must not be null because the methods use them unchecked.
// The other three are kept as references and have to outlive this object.
XPlaneSetupAdapter::XPlaneSetupAdapter(const ISimAdapter& sim_adapter, const IVersionProvider& version,
                                       IPluginDisabler& disabler, std::unique_ptr<IInstallerNotices> installer_notices)
    : sim(sim_adapter)
    , version_provider(version)
    , plugin_disabler(disabler)
    , notices(std::move(installer_notices))
{
    (void)version_provider;
}

// Defined here because the header only declares IInstallerNotices, and the unique_ptr needs the
// complete type to delete it.
XPlaneSetupAdapter::~XPlaneSetupAdapter() = default;

std::string XPlaneSetupAdapter::aircraft_folder() const
{
    // The buffer starts empty, so a host that writes nothing gives an empty string. Callers take
    // that as having no aircraft folder and leave the files alone.
    char path[ISimFilesAdapter::PATH_SIZE] = "";
    sim.get_files_adapter()->get_plane_path(path, sizeof(path));
    return path;
}

bool XPlaneSetupAdapter::vr_enabled() const
{
    return sim.get_int(graphics_vr_enabled) != 0;
}

// Fills in the frame of a box only; the caller adds the lines, and may enlarge the box as
// run_installation does for a failure.
InstallerNotice XPlaneSetupAdapter::notice(const char* title, int width, int height, bool vr) const
{
    InstallerNotice box;
    box.title = title;
    box.width = width;
    box.height = height;
    box.vr = vr;
    return box;
}

// An unknown name is logged and gives PRODUCT_NONE, which is 20 and not 0, because 0 is a real
// package.
ProductId XPlaneSetupAdapter::productid_from_name(const std::string& name) const
{
    if (const AircraftRegistry::Product* product = AircraftRegistry::find(name)) {
        return product->id;
    }
    Log::log() << "XPlaneSetupAdapter: unknown configuration \"" << name << "\"\n";
    return PRODUCT_NONE;
}

// The location and configuration checks only raise their flags, and nothing lowers them again, so
// a bad verdict lasts as long as this object. The status is read even then, but
// is_product_installed ignores it.
void XPlaneSetupAdapter::on_enable()
{
    const ISimFilesAdapter& files = *sim.get_files_adapter();
    char path[ISimFilesAdapter::PATH_SIZE] = "";
    files.get_plugin_path(path, sizeof(path));
    // The test is a case-sensitive search for "Aircraft" anywhere in the path, not a comparison
    // with the folder of the loaded aircraft.
    if (std::string(path).find("Aircraft") == std::string::npos) {
        Log::log("The plugin is installed inside ");
        Log::log(path);
        Log::log("\nThis is the wrong path! Move the ZYR folder inside the plugins folder of the aircraft you want to "
                 "ZYR-ize.\n");
        wrong_location = true;
    }

    files.get_configfile_path(path, sizeof(path));
    FileDataContainer configuration;
    // The empty path is tested first so that load is not called with it. A file that loads but has
    // no "config" key is not counted as missing: product_id just stays as it was.
    if (path[0] == '\0' || !configuration.load(path)) {
        Log::log() << "Cannot load the config file from " << path << "\n";
        configuration_missing = true;
    } else if (configuration.has_key("config")) {
        std::string name;
        configuration.get_string("config", name);
        product_id = productid_from_name(name);
    } else {
        Log::log("Cannot detect the configuration type\n");
    }

    const std::string folder = aircraft_folder();
    if (folder.empty()) {
        Log::log("Cannot load the installationstatus file from none of the possible paths\n");
        return;
    }
    CyphredFileDataContainer enciphered(status_key().c_str());
    CyphredFileDataContainer former(mFormerStatusKey);
    FileDataContainer plain;
    FileDataContainer packaged;
    // Points at one of the four local containers, so everything needed from the status has to be
    // copied into members before the method returns.
    const IDataProvider* status = nullptr;
    const std::string enciphered_path = folder + mStatusFile;
    if (enciphered.load(enciphered_path.c_str())) {
        // The current key is tried first and the former one only if no status keys show up. If
        // neither key reveals any, the container read with the current key is kept. The plain and
        // packaged files are reached only when the enciphered file does not load at all.
        const bool earlier = !holds_status(enciphered) && former.load(enciphered_path.c_str()) && holds_status(former);
        status = earlier ? static_cast<const IDataProvider*>(&former) : &enciphered;
    } else if (plain.load((folder + mPlainStatusFile).c_str())) {
        status = &plain;
    } else if (packaged.load((folder + mPackagedStatusFile).c_str())) {
        status = &packaged;
    }
    if (status == nullptr) {
        Log::log("Cannot load the installationstatus file from none of the possible paths\n");
        return;
    }
    installed = status->get_bool("installed");
    if (installed) {
        Log::log("The package is correctly installed\n");
    }
    user_warned = status->get_bool("installwarned");
}

// Takes the values as arguments because uninstall stores false for both, even though user_warned
// may still be true in memory.
void XPlaneSetupAdapter::write_status(bool installed_value, bool warned_value) const
{
    const std::string folder = aircraft_folder();
    if (folder.empty()) {
        return;
    }
    CyphredFileDataContainer status(status_key().c_str());
    status.set_bool("installed", installed_value);
    status.set_bool("installwarned", warned_value);
    status.save((folder + mStatusFile).c_str());
}

void XPlaneSetupAdapter::on_disable()
{
    // An answer after this would reach an aircraft definition that is gone.
    notices->cancel_questions();
    // Consent does not outlive the session: the next uninstall has to ask again.
    uninstall_confirmed = false;
    const std::string folder = aircraft_folder();
    if (folder.empty()) {
        return;
    }
    Helpers::delete_file((folder + mPlainStatusFile).c_str());
    // uninstall has already written its final status. Writing again could store a true user_warned
    // and so suppress the installation prompt in the next session.
    if (uninstalled) {
        return;
    }
    write_status(installed, user_warned);
}

bool XPlaneSetupAdapter::on_airplane_configuration_ready(ISetupConfiguration& configuration)
{
    // Only the value 1 counts as the experimental model being on; with any other value the
    // aircraft passes without its support being asked about.
    if (sim.get_int(operation_prefs_using_experimental_fm) != 1 || configuration.is_experimental_fm_supported()) {
        return true;
    }
    InstallerNotice box = notice("", 600, 130, false);
    box.lines = {"The Experimental Flight Model is not supported by this plane.",
                 "This means that the plane behavior is unpredicted.", "ZYR has now been disabled.",
                 "Please disable the Experimental Flight Model and reload the aircraft to enable ZYR."};
    notices->show_flight_model_notice(box);
    return false;
}

// A stored status of installed does not count while the location or configuration is bad, so
// uninstall and update refuse to run then as well.
bool XPlaneSetupAdapter::is_product_installed() const
{
    return installed && !configuration_missing && !wrong_location;
}

void XPlaneSetupAdapter::install(ISetupConfiguration&)
{
    if (is_product_installed()) {
        return;
    }
    // Nothing is installed here. Requested at 50.0 s, the work is due at 50.1 s and runs in the
    // first perform_current_action after that. Clearing error_shown lets the location or
    // configuration error appear again when the user repeats the request.
    installation_pending = true;
    error_shown = false;
    installation_due_s = static_cast<float>(sim.get_elapsed_time() + 0.1);
}

void XPlaneSetupAdapter::perform_current_action(ISetupConfiguration& configuration)
{
    const bool vr = vr_enabled();
    // Returning here on every frame also holds back a pending installation. error_shown limits the
    // box to one for each request.
    if (configuration_missing || wrong_location) {
        if (!error_shown) {
            InstallerNotice box = notice(mTitle, 600, 130, vr);
            box.lines = {"ERROR: ZYR detected an incorrect installation."};
            // Both faults can be present, and then one box explains them together.
            if (configuration_missing) {
                box.lines.insert(
                    box.lines.end(),
                    {"", "Some configuration files are missing.", "Please reinstall ZYR in the correct location."});
            }
            if (wrong_location) {
                box.lines.insert(box.lines.end(),
                                 {"", "ZYR has been installed in the WRONG PATH.",
                                  "Please make sure to install ZYR inside THE AIRCRAFT's plugins folder."});
            }
            notices->show_message(box);
            error_shown = true;
        }
        return;
    }
    if (!is_product_installed()) {
        // One direct attempt per flight: a failed one is not retried every frame.
        if (installation_due_s <= 0 && !direct_installation_started && configuration.is_direct_installation()) {
            install(configuration);
            // Overrides the delay that install has just set. At 20.0 s the due time becomes 19.0
            // s, so the check at the end of this method passes in the same call. In the first
            // second of simulator time the result can be negative, which looks like no request at
            // all; direct_installation_started still prevents a second attempt.
            installation_due_s = static_cast<float>(sim.get_elapsed_time() - 1.0);
            user_warned = true;
            direct_installation_started = true;
        } else if (!user_warned) {
            InstallerNotice box = notice(mTitle, 600, 120, vr);
            box.lines = {"In order to use ZYR, you need to complete the installation.", "",
                         "Please click on \"Plugins\" -> \"Tavermond - ZYR\" and choose \"Enable package\"."};
            notices->show_message(box);
            // on_disable stores this flag, so the prompt is not repeated in the next session.
            user_warned = true;
        }
    }
    if (installation_pending && sim.get_elapsed_time() > installation_due_s) {
        run_installation(configuration, vr);
    }
}

// damaged_line is above zero only when the result is damaged. The caller may run commands only on
// the result read; the missing and unreadable cases are already logged here.
XPlaneSetupAdapter::CommandsRead XPlaneSetupAdapter::read_commands(InstallerCommandFile& commands,
                                                                   const std::string& folder, int& damaged_line)
{
    damaged_line = 0;
    const std::string path = folder + mCommandFile;
    // An empty folder counts as missing, since the path would otherwise be relative to the working
    // directory. Testing for existence before loading is what separates a missing file from an
    // unreadable one.
    if (folder.empty() || Helpers::path_kind(path.c_str()) == Helpers::PathKind::NOTHING) {
        Log::log() << "ZYR Installation: Cannot open file " << path << "\n";
        return CommandsRead::missing;
    }
    if (!commands.load(path.c_str())) {
        Log::log() << "ZYR Installation: " << path << " is there but cannot be read\n";
        return CommandsRead::unreadable;
    }
    // A line that does not read may hold a command: none runs rather than some.
    damaged_line = commands.first_unreadable_line();
    return damaged_line > 0 ? CommandsRead::damaged : CommandsRead::read;
}

int XPlaneSetupAdapter::failed_line(const InstallerCommandFile& commands, const XPlaneInstaller& installer)
{
    // Entry 7 of the list is looked up under the key "act.7".
    return commands.line_of("act." + std::to_string(installer.failed_entry()));
}

// outcome is the participle that completes the sentence, such as "installed", "removed" or
// "updated".
void XPlaneSetupAdapter::log_damaged(const char* outcome, const std::string& folder, int line)
{
    Log::log() << "ZYR Installation: nothing was " << outcome << ", the command file is damaged: " << folder
               << damaged_place(line) << "\n";
}

void XPlaneSetupAdapter::run_installation(ISetupConfiguration& configuration, bool vr)
{
    const std::string folder = aircraft_folder();
    InstallerCommandFile commands;
    int damaged_line = 0;
    const CommandsRead read = read_commands(commands, folder, damaged_line);
    bool succeeded = false;
    bool damaged = read == CommandsRead::damaged;
    if (read == CommandsRead::read) {
        XPlaneInstaller installer(configuration, commands, sim, folder);
        succeeded = installer.install();
        // There are two kinds of damage: a line that does not read, found before the installer
        // exists, and an entry that does not parse, reported by the installer. A command that
        // fails while running is neither, and leads to the messages about the aircraft below.
        damaged = !succeeded && installer.list_failed();
        if (damaged) {
            damaged_line = failed_line(commands, installer);
        }
    }
    notices->close_message();
    if (damaged) {
        log_damaged("installed", folder, damaged_line);
    }
    // Cleared whether or not the attempt succeeded; otherwise a failed installation would start
    // again on the next frame.
    installation_pending = false;

    InstallerNotice box = notice(mInstallationTitle, 600, 100, vr);
    if (succeeded) {
        // Changes the flag in memory only; on_disable is what writes it to the status file.
        installed = true;
        box.lines = {"Installation completed!", "Please reload the airplane to enable the package."};
    } else {
        installed = false;
        box.width = 700;
        box.height = 200;
        box.lines = {"Something went wrong...", ""};
        const std::string hint = configuration.installation_hint_id();
        if (read != CommandsRead::read || damaged) {
            // The fault is in the plug-in's own files: no aircraft would do, so none is blamed.
            std::string fault = "damaged: " + damaged_place(damaged_line);
            // The text prepared above fits a damaged line or entry. These two cases have no line
            // to name and replace it.
            if (read == CommandsRead::missing) {
                fault = std::string("incomplete: it has no ") + mCommandFile;
            } else if (read == CommandsRead::unreadable) {
                fault = std::string("damaged: ") + mCommandFile + " cannot be read";
            }
            box.lines.push_back("The files of this ZYR are " + fault + ".");
            box.lines.push_back("Please unpack the ZYR archive made for this aircraft into its plugins folder again.");
        } else if (!hint.empty()) {
            box.lines.push_back("Most likely, you're installing this ZYR package over the WRONG aircraft.");
            box.lines.push_back(std::string("This is ZYR for ") + configuration.friendly_id());
        } else {
            box.lines.push_back("The current aircraft is not compatible with this ZYR.");
            box.lines.push_back("Most likely, you're installing this ZYR package over the WRONG aircraft.");
        }
        box.lines.insert(
            box.lines.end(),
            {"", std::string("If you don't know how to proceed, please write an email to ") + ZYR_SUPPORT_EMAIL,
             "providing the Log.txt file you find in your X-Plane folder.",
             "We will get in touch with you very soon!"});
    }
    notices->show_message(box);
}

void XPlaneSetupAdapter::uninstall(ISetupConfiguration& configuration)
{
    if (!is_product_installed()) {
        return;
    }
    const bool vr = vr_enabled();
    // The method runs in two passes. The first asks and returns; a yes sets the flag and calls the
    // method again, which then passes this test. A no changes nothing. The callback keeps this
    // object and the configuration by reference, so both must still exist when the answer comes.
    if (!uninstall_confirmed) {
        InstallerNotice question = notice(mTitle, 500, 100, false);
        question.lines = {"This procedure will uninstall the Quorvane from this aircraft.", "Do you wish to continue?"};
        notices->ask(question, [this, &configuration](bool yes) {
            if (yes) {
                uninstall_confirmed = true;
                uninstall(configuration);
            }
        });
        return;
    }
    const std::string folder = aircraft_folder();
    InstallerCommandFile commands;
    int damaged_line = 0;
    const CommandsRead read = read_commands(commands, folder, damaged_line);
    bool removed = false;
    if (read == CommandsRead::read) {
        XPlaneInstaller installer(configuration, commands, sim, folder);
        Log::log("Starting uninstall...\n");
        removed = installer.uninstall();
        // A fault in the list itself gets its own log line with the place. The box shown to the
        // user is the same for every failure.
        if (!removed && installer.list_failed()) {
            log_damaged("removed", folder, failed_line(commands, installer));
        }
    } else if (read == CommandsRead::damaged) {
        log_damaged("removed", folder, damaged_line);
    }
    // The consent is used up whatever the result, so another attempt asks again.
    uninstall_confirmed = false;

    if (!removed) {
        // The status stays: the aircraft's files still carry the installation.
        InstallerNotice box = notice(mTitle, 600, 120, vr);
        box.lines = {"ZYR was not removed.",
                     "While uninstalling the software we found that some files are misconfigured.",
                     std::string("Please send your Log.txt file to ") + ZYR_SUPPORT_EMAIL};
        notices->show_message(box);
        return;
    }
    installed = false;
    // Set, together with the files below, before the plug-in is disabled, because on_disable
    // relies on it to leave the written status alone.
    uninstalled = true;
    // on_enable falls back to this file when the enciphered one does not load, and it could still
    // say installed.
    Helpers::delete_file((folder + mPlainStatusFile).c_str());
    // Written, not deleted: the packaged status must not count as installed again.
    write_status(false, false);
    InstallerNotice box = notice(mTitle, 600, 100, vr);
    box.lines = {"ZYR Was removed succesfully.", "Please reload the airplane in order to apply the changes."};
    Log::log("Uninstall completed. I'm disabling the plugin. See ya!\n");
    plugin_disabler.trigger_plugin_disable();
    notices->show_message(box);
}

void XPlaneSetupAdapter::update(ISetupConfiguration& configuration)
{
    if (!is_product_installed()) {
        return;
    }
    const bool vr = vr_enabled();
    const std::string folder = aircraft_folder();
    InstallerCommandFile commands;
    int damaged_line = 0;
    const CommandsRead read = read_commands(commands, folder, damaged_line);
    InstallerNotice box = notice(mTitle, 600, 120, vr);
    // The box starts out as a failure, and only a successful update replaces its text and height.
    // A missing or unreadable file therefore needs no branch here.
    box.lines = update_failure_lines();
    if (read == CommandsRead::read) {
        XPlaneInstaller installer(configuration, commands, sim, folder);
        if (installer.update()) {
            box.height = 100;
            box.lines = {"ZYR was updated successfully.", "Please reload the airplane in order to apply the changes."};
        } else if (installer.list_failed()) {
            log_damaged("updated", folder, failed_line(commands, installer));
        }
    } else if (read == CommandsRead::damaged) {
        log_damaged("updated", folder, damaged_line);
    }
    notices->show_message(box);
}

ProductId XPlaneSetupAdapter::get_product_id() const
{
    return product_id;
}

bool XPlaneSetupAdapter::was_user_warned() const
{
    return user_warned;
}

} // namespace ZYR
