/*
 * Runs the aircraft's life in the plug-in: on_enable builds a configuration, update loads its
 * state late and then drives it frame by frame, and on_disable saves and tears it down. The
 * manager file names the economy type, which decides the aircraft and economy files and their
 * container, so loading goes in that order. The manager and aircraft paths found at load time are
 * remembered for later saves. Files are written by one StateFileWriter, and loads wait for it
 * before they read.
 */
#include "core/plugin/SystemManager.h"

#include "aircraft/AircraftConfiguration.h"
#include "aircraft/SystemsRepairVisitor.h"
#include "airframe/Towing.h"
#include "core/CyphredFileDataContainer.h"
#include "core/DataContainer.h"
#include "core/FileBackup.h"
#include "core/FileDataContainer.h"
#include "core/GeneralSettings.h"
#include "core/INoticeBox.h"
#include "core/Log.h"
#include "core/LoggedNoticeBox.h"
#include "core/StateFileWriter.h"
#include "core/system/ScrambleKeys.h"
#include "core/system/SimulationFrame.h"
#include "core/plugin/MessageNoticeBox.h"
#include "economy/EconomyRecords.h"
#include "economy/EconomySystem.h"
#include "economy/IBank.h"
#include "economy/Menu.h"
#include "economy/XCPLPBank.h"
#include "helpers/Helpers.h"
#include "host/IDataPublisher.h"
#include "host/IPluginsAdapter.h"
#include "host/ISimAdapter.h"
#include "host/ISimFilesAdapter.h"
#include "installer/setup/ISetupAdapter.h"
#include "publisher/InternalDataPublisher.h"
#include "walkaround/ui/WalkAround.h"

namespace ZYR {

namespace {

const char* const KEY_CURRENT_VERSION = "currentversion";
const char* const KEY_ECONOMY_TYPE = "economysystem.type";

// A function-local static is built at first use, so a test can set the factory before a manager
// exists. Empty means not set.
SystemManager::ConfigurationFactory& default_factory()
{
    static SystemManager::ConfigurationFactory factory;
    return factory;
}

// Shared by all managers in the process. When true, store waits even for saves made inside a
// frame, so the file is finished when it returns.
bool mFrameSavesWait = false;

void log_line(const std::string& text)
{
    Log::log(text.c_str());
}

// Asked anew at each load and save, so a change takes effect at the next one. It governs aircraft
// and economy state; settings, menu and manager state are written regardless.
bool save_status()
{
    return GeneralSettings::get_instance()->get_setting(SettingsId::savestatus_on);
}

} // namespace

SystemManager::SystemManager(ISimAdapter& adapter, ConfigurationFactory configurations, NoticeBoxFactory notices,
                             StateFileWriter::WriteFile write_file)
    : mWriter(std::make_unique<StateFileWriter>(std::move(write_file)))
    , mSimAdapter(adapter)
    , mConfigurationFactory(std::move(configurations))
    , mNoticeBoxFactory(std::move(notices))
    , mMenuEntries(std::make_shared<Menu::HostEntries>())
    , mSetupAdapter(adapter.get_setup_adapter(*this, *this))
    , mDefaultState(std::make_unique<DataContainer>())
{
    // A factory passed in wins, then the one set for tests, then
    // AircraftConfiguration::from_product_id.
    if (!mConfigurationFactory) {
        mConfigurationFactory = default_factory() ? default_factory() : AircraftConfiguration::from_product_id;
    }
    if (!mNoticeBoxFactory) {
        // The graphics adapter is asked for when a box is made, not now. If there is none at that
        // moment, the notice goes to a LoggedNoticeBox.
        mNoticeBoxFactory = [](ISimAdapter& sim) -> std::unique_ptr<INoticeBox> {
            if (IGraphicsAdapter* graphics = sim.get_graphics_adapter()) {
                return std::make_unique<MessageNoticeBox>(*graphics);
            }
            return std::make_unique<LoggedNoticeBox>();
        };
    }
    // Without a host publisher mDataPublisher stays null, so its users test it first.
    if (IDataPublisher* publisher = adapter.get_data_publisher()) {
        mDataPublisher = std::make_unique<InternalDataPublisher>(*publisher);
    }
    Log::log() << "Hello! Version " << VERSION << " here!\n";
}

// The menu was created with this manager and the standalone economy with the configuration, so
// both go before the configuration does. mCurrentEconomy only points into mEconomies and is
// cleared along with them.
SystemManager::~SystemManager()
{
    mMenu.reset();
    mEconomies = {};
    mCurrentEconomy = nullptr;
    mEconomyRecords.reset();
    mCurrentConfiguration.reset();
    mCreatedConfiguration.reset();
}

void SystemManager::set_default_configuration_factory_for_test(ConfigurationFactory factory)
{
    default_factory() = std::move(factory);
}

void SystemManager::accept(ISystemVisitor& visitor)
{
    if (mCurrentConfiguration) {
        mCurrentConfiguration->accept(visitor);
    }
}

const char* SystemManager::get_fseconomy_aircraft_id() const
{
    // Without a configuration the answer is an empty string, not null.
    return mCurrentConfiguration ? mCurrentConfiguration->get_fseconomy_aircraft_id() : "";
}

void SystemManager::trigger_plugin_disable()
{
    // Only raises a flag, because the caller may be in the middle of using the configuration, as
    // on_enable is. The next update does the teardown.
    mDisableRequested = true;
}

const char* SystemManager::get_version() const
{
    return VERSION;
}

void SystemManager::log(const char* text) const
{
    Log::log(text);
}

// ---- lifecycle

void SystemManager::on_enable()
{
    // A request left from an earlier enable belongs to that one.
    mDisableRequested = false;
    mEconomyRecords = std::make_unique<EconomyRecords>(mSimAdapter);
    log("Loading the new configuration...\n");

    // A missing setup adapter counts as no product, so everything after the return below can use
    // mSetupAdapter without a test.
    const ProductId product = mSetupAdapter != nullptr ? mSetupAdapter->get_product_id() : PRODUCT_NONE;
    if (product == PRODUCT_NONE) {
        log("Cannot find a configuration for the current aircraft. I'm disabling ZYR.\n");
        trigger_plugin_disable();
        return;
    }

    // The factory may give null, as from_product_id does for an unknown product. What it returns
    // is owned here from now on.
    mCreatedConfiguration.reset(mConfigurationFactory(product, mSimAdapter));
    if (mCreatedConfiguration) {
        // A refusal does not end on_enable: the rest is still set up, and the next update takes it
        // down. The state has not been loaded by then, so that update saves nothing.
        if (!mSetupAdapter->on_airplane_configuration_ready(*mCreatedConfiguration)) {
            trigger_plugin_disable();
        }
        // is_system_supported writes a C string into this zero-filled buffer and must leave a zero
        // after it. Cutting at the first zero gives the true length: a reason of "old" leaves
        // three characters, and no reason leaves an empty string, which gets no line in the box.
        std::string reason(AircraftConfiguration::REASON_SIZE, '\0');
        if (!mCreatedConfiguration->is_system_supported(&reason[0])) {
            reason.resize(reason.find('\0'));
            // Held in a member, since the box has to live on after on_enable returns.
            mNoticeBox = mNoticeBoxFactory(mSimAdapter);
            mNoticeBox->add_line("The current airplane is not supported by this ZYR package.");
            if (!reason.empty()) {
                mNoticeBox->add_line(reason);
            }
            mNoticeBox->ok_button(true, "Understood");
            mNoticeBox->show(550, 100, false);
            trigger_plugin_disable();
            return;
        }
        log("Initiating the new configuration...\n");
        mCreatedConfiguration->init();
        // The as-built state, before any file or host message can load one.
        mDefaultState = std::make_unique<DataContainer>();
        // load_aircraft_state falls back on this copy when there is no usable file, so it has to
        // be taken after init and before the first load.
        mCreatedConfiguration->save_state(*mDefaultState);
    }

    // Until the product is installed the configuration stays in mCreatedConfiguration, and update
    // only offers it to the setup adapter.
    if (mSetupAdapter->is_product_installed()) {
        mLastSaveTime = mSimAdapter.get_elapsed_time();
        // Cleared by on_disable, so a second enable without a disable between them keeps the
        // configuration that is already running.
        if (!mConfigurationAssigned) {
            if (!mCreatedConfiguration) {
                log("Cannot find a configuration for the current airplane\n");
                return;
            }
            if (mCurrentConfiguration) {
                log("Deleting the old configuration...\n");
                mCurrentConfiguration.reset();
                log("Old configuration has been deleted\n");
            }
            log("Assigning the new configuration...\n");
            mCurrentConfiguration = std::move(mCreatedConfiguration);
            log("New configuration has been loaded\n");
            if (Towing* towing = mCurrentConfiguration->get_towing()) {
                // The lambda keeps a pointer to this manager, which owns the configuration and is
                // there as long as it is. A box is made only when the lambda is called.
                towing->set_notice_box_factory([this] { return mNoticeBoxFactory(mSimAdapter); });
            }
            mCurrentConfiguration->get_walkaround().set_notice_box_factory(
                [this] { return mNoticeBoxFactory(mSimAdapter); });
            mConfigurationAssigned = true;

            // Comes after the assignment because the settings path is built from the current
            // configuration's friendly_id. It also brings in the build number that the first state
            // load compares.
            load_settings();
            // One economy of each type is made up front, so a later change of type only points
            // mCurrentEconomy at another slot. A filled ECONOMY_NONE slot also tells
            // set_economy_system_type and load_manager_state that this loop has run.
            for (int type = ECONOMY_NONE; type <= ECONOMY_XCPLP; ++type) {
                mEconomies[type] = create_economy(static_cast<EconomySystemType>(type));
            }
            mCurrentEconomy = mEconomies[ECONOMY_NONE].get();

            mCurrentConfiguration->on_enable();

            if (mDataPublisher) {
                mDataPublisher->beginVisit();
                mCurrentConfiguration->accept(*mDataPublisher);
                mDataPublisher->endVisit();
                if (ISimCamera* camera = mSimAdapter.get_sim_camera()) {
                    mDataPublisher->publish(*camera);
                }
                mDataPublisher->publish(*GeneralSettings::get_instance());
                if (Towing* towing = mCurrentConfiguration->get_towing()) {
                    mDataPublisher->publish(*towing);
                }
                mDataPublisher->publish(mCurrentConfiguration->get_walkaround());
                mDataPublisher->publish_various();
            }
        }
    }

    mMenu = std::make_unique<Menu>(mSimAdapter);
    // The menu has to exist before load_menu, which otherwise reads the file and has nothing to
    // apply it to.
    mMenu->create(*this);
    load_menu();
}

void SystemManager::update(float dt)
{
    // The flag stays up, so each later frame comes here too until on_enable clears it.
    // mStateLoaded is lowered after the save, which keeps those frames from saving again.
    if (mDisableRequested) {
        // The flight since the last autosave is kept before the aircraft goes.
        if (mStateLoaded && mCurrentConfiguration) {
            save_in_frame();
            mStateLoaded = false;
        }
        // Withdrawn while the configuration still exists, because the published entries call into
        // its systems.
        unpublish();
        mMenu.reset();
        if (mCurrentConfiguration) {
            mCurrentConfiguration->on_disable();
            mCurrentConfiguration.reset();
        }
        mCreatedConfiguration.reset();
        return;
    }

    if (mSetupAdapter != nullptr) {
        // This is the assigned configuration or, before installation, the one only created, so the
        // setup adapter can act in both stages.
        if (AircraftConfiguration* configuration = get_pending_configuration()) {
            mSetupAdapter->perform_current_action(*configuration);
        }
    }
    if (mSetupAdapter == nullptr || !mSetupAdapter->is_product_installed() || !mCurrentConfiguration) {
        return;
    }

    if (!mStateLoaded) {
        // Tested before the wait is counted, so time spent paused does not use it up.
        if (mSimAdapter.is_sim_paused()) {
            return;
        }
        // With a wait of 1 s and frames of 0.5 s, mLoadWait goes 0, 0.5, 1. The third frame finds
        // 1 > 1 false and loads.
        if (mCurrentConfiguration->get_load_state_wait_s() > mLoadWait) {
            mLoadWait += dt;
            return;
        }
        if (mCurrentConfiguration->is_system_installable()) {
            // When the number kept in the settings differs from the configuration's, the setup
            // adapter's update runs before any state is read. The new number reaches the disk with
            // the next save_settings.
            if (mStoredBuildNumber != mCurrentConfiguration->get_build_number()) {
                mSetupAdapter->update(*mCurrentConfiguration);
            }
            mStoredBuildNumber = mCurrentConfiguration->get_build_number();
        }
        load_all_states();
        mStateLoaded = true;
    }

    {
        // The parts read the wall clock and the pause state once for the whole frame.
        const SimulationFrame frame(mSimAdapter);
        mCurrentConfiguration->update(dt);
    }
    mEconomyRecords->update(dt);
    if (mCurrentEconomy != nullptr) {
        mCurrentEconomy->update(dt);
    }

    if (is_save_suggested()) {
        save_in_frame();
        mLastSaveTime = mSimAdapter.get_elapsed_time();
    }

    if (mMenu) {
        mMenu->update(dt);
    }
}

void SystemManager::on_disable()
{
    // All saves come before the first reset. The settings are needed until destroy_instance, since
    // save_status reads them too, and the menu must still exist for save_menu. These saves run
    // outside a frame, so each waits for its file.
    save_settings();
    // Before the first load the systems hold only their as-built state, and saving that would
    // overwrite the stored aircraft.
    if (mStateLoaded) {
        save_aircraft_state();
        save_economy_state();
        mLastSaveTime = mSimAdapter.get_elapsed_time();
    }
    save_manager_state();
    save_menu();

    unpublish();
    if (mCurrentConfiguration) {
        mCurrentConfiguration->on_disable();
    }
    mMenu.reset();

    mStateLoaded = false;
    mConfigurationAssigned = false;
    GeneralSettings::destroy_instance();

    mCurrentEconomy = nullptr;
    mEconomies = {};
    mEconomyRecords.reset();
    mCurrentConfiguration.reset();
    mCreatedConfiguration.reset();
    mNoticeBox.reset();
    mSetAsideBox.reset();
    // A frame's save still being written is done before the host takes over.
    mWriter->wait();
}

void SystemManager::reload_configuration()
{
    if (mDisableRequested) {
        return;
    }
    // The manager and aircraft saves use the paths remembered from the last load, so they go to
    // the old files even if the adapter now answers with new ones. The paths are cleared only
    // afterwards, and the load sets them again.
    save_manager_state();
    save_aircraft_state();
    save_economy_state();
    mAircraftStatePath.clear();
    mManagerStatePath.clear();
    load_all_states();
}

void SystemManager::load_state()
{
    load_all_states();
}

void SystemManager::save_state()
{
    save_all_states();
}

void SystemManager::save_in_frame()
{
    // While this is true, store hands the files over and returns, so the frame does not stop for
    // the disk. It is lowered again so that saves made elsewhere wait for theirs.
    mSavingInFrame = true;
    save_settings();
    save_all_states();
    mSavingInFrame = false;
}

void SystemManager::store(std::unique_ptr<FileDataContainer> values, const std::string& path, bool backup)
{
    // The container moves to the writer, which works on this copy of the values while the systems
    // go on changing.
    mWriter->submit(std::move(values), path, backup);
    if (!mSavingInFrame || mFrameSavesWait) {
        mWriter->wait();
    }
}

void SystemManager::wait_for_saves()
{
    mWriter->wait();
}

void SystemManager::set_frame_saves_wait_for_test(bool wait)
{
    mFrameSavesWait = wait;
}

void SystemManager::save_all_states()
{
    save_manager_state();
    save_aircraft_state();
    save_economy_state();
}

void SystemManager::load_all_states()
{
    // The manager state comes first because it selects the economy type, on which the aircraft
    // file's suffix, both containers and the economy file depend. The notice comes last, so one
    // box covers every file set aside on the way.
    load_manager_state();
    load_aircraft_state();
    load_economy_state();
    tell_set_aside_files();
}

bool SystemManager::set_aside_if_oversized(const std::string& path)
{
    // An empty answer means the file stayed in place. Otherwise the old and new names are queued
    // until tell_set_aside_files runs, so a settings file set aside during on_enable is announced
    // after the first full load.
    const std::string kept = FileBackup::set_aside_if_oversized(path.c_str());
    if (kept.empty()) {
        return false;
    }
    mSetAside.emplace_back(path, kept);
    return true;
}

void SystemManager::tell_set_aside_files()
{
    if (mSetAside.empty()) {
        return;
    }
    const bool one = mSetAside.size() == 1;
    // Held in a member of its own, so it outlives this call and does not replace the box in
    // mNoticeBox.
    mSetAsideBox = mNoticeBoxFactory(mSimAdapter);
    mSetAsideBox->set_title(one ? "ZYR set a file aside" : "ZYR set files aside");
    mSetAsideBox->add_line(std::string(one ? "A file of ZYR was" : "Files of ZYR were") + " too big to read (above " +
                           std::to_string(FileDataContainer::MAX_FILE_BYTES / 1024 / 1024) + " MiB). " +
                           (one ? "It is" : "Each is") + " kept as it was, under a new name:");
    for (const auto& file : mSetAside) {
        mSetAsideBox->add_line(file.first);
        mSetAsideBox->add_line("    kept as " + file.second);
    }
    mSetAsideBox->add_line(std::string("This flight is saved in a new file in ") + (one ? "its" : "each one's") +
                           " place.");
    mSetAsideBox->ok_button(true, "Understood");
    mSetAsideBox->show(550, 100, false);
    // Emptied once shown, so the same files are not announced again at the next load.
    mSetAside.clear();
}

void SystemManager::unpublish()
{
    if (mDataPublisher) {
        mDataPublisher->unpublish();
    }
    // The host's registrations call into the systems: they go with them.
    if (IDataPublisher* publisher = mSimAdapter.get_data_publisher()) {
        publisher->unpublish_data();
    }
}

// ---- queries and commands

AircraftConfiguration* SystemManager::get_configuration() const
{
    return mCurrentConfiguration.get();
}

AircraftConfiguration* SystemManager::get_pending_configuration() const
{
    return mCurrentConfiguration ? mCurrentConfiguration.get() : mCreatedConfiguration.get();
}

ISetupAdapter* SystemManager::get_setup_adapter() const
{
    return mSetupAdapter;
}

EconomySystem* SystemManager::get_economy_system() const
{
    return mCurrentEconomy;
}

EconomyRecords* SystemManager::get_economy_records() const
{
    return mEconomyRecords.get();
}

Menu* SystemManager::get_menu() const
{
    return mMenu.get();
}

std::shared_ptr<Menu::HostEntries> SystemManager::get_menu_entries() const
{
    return mMenuEntries;
}

INoticeBox* SystemManager::get_notice_box() const
{
    return mNoticeBox.get();
}

void SystemManager::set_fseconomy_aircraft_key(const char* key)
{
    if (mCurrentConfiguration) {
        mCurrentConfiguration->set_fseconomy_aircraft_key(key);
    }
}

int SystemManager::get_maximum_twin_number() const
{
    return Helpers::engine_count(mSimAdapter);
}

bool SystemManager::is_save_suggested()
{
    // At speed no save is due, and the last save time drops to zero. Once the aircraft is slow
    // again the whole elapsed time counts: at 900 s the difference is 900, so a save follows at
    // once if that exceeds the interval, without a fresh wait after landing.
    if (mSimAdapter.get_float(DataId::flightmodel_position_indicated_airspeed) >= AUTOSAVE_SPEED_KT) {
        mLastSaveTime = 0.0;
        return false;
    }
    return mSimAdapter.get_elapsed_time() - mLastSaveTime > AUTOSAVE_INTERVAL_S;
}

bool SystemManager::is_disable_requested() const
{
    return mDisableRequested;
}

bool SystemManager::is_state_loaded() const
{
    return mStateLoaded;
}

unsigned int SystemManager::get_stored_build_number() const
{
    return mStoredBuildNumber;
}

std::unique_ptr<EconomySystem> SystemManager::create_economy(EconomySystemType type)
{
    const char* label = mCurrentConfiguration ? mCurrentConfiguration->friendly_id() : "";
    switch (type) {
        case ECONOMY_STANDALONE:
            // This kind takes the configuration by reference, so there must be a current one.
            // on_enable and reset_economy_system both see to that before they call.
            return EconomySystem::create_standalone(mSimAdapter, *mCurrentConfiguration, label);
        case ECONOMY_FSECONOMY:
            return EconomySystem::create_fseconomy(mSimAdapter, *this, label);
        case ECONOMY_XCPLP:
            return EconomySystem::create_xcplpeconomy(mSimAdapter, label);
        default:
            return EconomySystem::create_null(mSimAdapter);
    }
}

void SystemManager::select_economy(int type)
{
    // The number may come straight from the manager file, so one outside the known types becomes
    // ECONOMY_NONE before it serves as an index. If the slot is empty the current economy stays.
    if (type < ECONOMY_STANDALONE || type > ECONOMY_XCPLP) {
        type = ECONOMY_NONE;
    }
    if (mEconomies[type]) {
        mCurrentEconomy = mEconomies[type].get();
    }
}

EconomySystemType SystemManager::current_type() const
{
    return mCurrentEconomy != nullptr ? mCurrentEconomy->get_type() : ECONOMY_NONE;
}

bool SystemManager::set_economy_system_type(EconomySystemType type)
{
    // Empty slots mean that on_enable has not made the economies, so there is nothing to switch
    // to.
    if (!mEconomies[ECONOMY_NONE]) {
        return false;
    }
    if (type == ECONOMY_XCPLP) {
        const IPluginsAdapter* plugins = mSimAdapter.get_plugins_adapter();
        // Checked before anything is saved or switched, so a refusal leaves the current economy
        // and its files as they were.
        if (plugins == nullptr || plugins->find_plugin(XCPLPBank::get_xcplp_signature()) == nullptr) {
            return false;
        }
    }
    // Saving must come before select_economy. The aircraft path is the one remembered from the
    // last load, but the container follows the current type: switching first would write the old
    // type's file with the new type's container.
    save_aircraft_state();
    save_economy_state();
    select_economy(type);
    load_aircraft_state();
    load_economy_state();
    tell_set_aside_files();
    if (current_type() != ECONOMY_FSECONOMY) {
        mCurrentEconomy->get_bank()->refresh();
    }
    return true;
}

void SystemManager::reset_economy_system()
{
    if (mCurrentEconomy == nullptr || !mCurrentConfiguration) {
        return;
    }
    const EconomySystemType type = current_type();
    // The new economy is built and made current before the assignment below destroys the old one,
    // so mCurrentEconomy does not point at a deleted object in between.
    std::unique_ptr<EconomySystem> fresh = create_economy(type);
    mCurrentEconomy = fresh.get();
    mEconomies[type] = std::move(fresh);
    SystemsRepairVisitor repair;
    mCurrentConfiguration->accept(repair);
    mEconomyRecords->reset_max_time();
}

// ---- settings and state files

std::string SystemManager::settings_path() const
{
    // Starts as an empty string, so without a files adapter the result is empty, which callers
    // take as no path. The configuration is used unchecked here and in the two functions below;
    // their callers test it first.
    char path[ISimFilesAdapter::PATH_SIZE] = "";
    if (ISimFilesAdapter* files = mSimAdapter.get_files_adapter()) {
        files->get_settingsfile_path(path, sizeof path, mCurrentConfiguration->friendly_id());
    }
    return path;
}

std::string SystemManager::menu_path() const
{
    char path[ISimFilesAdapter::PATH_SIZE] = "";
    if (ISimFilesAdapter* files = mSimAdapter.get_files_adapter()) {
        files->get_menufile_path(path, sizeof path, mCurrentConfiguration->friendly_id());
    }
    return path;
}

std::string SystemManager::state_path(const char* suffix) const
{
    char path[ISimFilesAdapter::PATH_SIZE] = "";
    if (ISimFilesAdapter* files = mSimAdapter.get_files_adapter()) {
        files->get_statefile_path(path, sizeof path, mCurrentConfiguration->friendly_id(), suffix);
    }
    return path;
}

std::unique_ptr<FileDataContainer> SystemManager::aircraft_container() const
{
    // Loading and saving both choose the container here, so a file is read with the kind it was
    // written with. ECONOMY_NONE and ECONOMY_XCPLP share the plain kind, and they share the
    // aircraft file without a suffix as well.
    switch (current_type()) {
        case ECONOMY_STANDALONE:
            return std::make_unique<CyphredFileDataContainer>(
                ScrambleKeys::get_key(ScrambleKeyId::standalone_economy).c_str());
        case ECONOMY_FSECONOMY:
            return std::make_unique<CyphredFileDataContainer>(ScrambleKeys::get_key(ScrambleKeyId::fseconomy).c_str());
        default:
            return std::make_unique<FileDataContainer>();
    }
}

bool SystemManager::economy_file(std::string& path, std::unique_ptr<FileDataContainer>& container) const
{
    const char* name = nullptr;
    switch (current_type()) {
        case ECONOMY_XCPLP:
            name = "xcplp.prf";
            break;
        case ECONOMY_FSECONOMY:
            name = "fseconomy.prf";
            break;
        case ECONOMY_STANDALONE:
            name = "default_economy.prf";
            break;
        default:
            // ECONOMY_NONE has no file, and both outputs stay untouched.
            return false;
    }
    char folder[ISimFilesAdapter::PATH_SIZE] = "";
    if (ISimFilesAdapter* files = mSimAdapter.get_files_adapter()) {
        files->get_settings_folder_path(folder, sizeof folder);
    }
    // The name is joined directly to the folder, which must therefore end in a separator. Without
    // a folder the path is empty although the function returns true, so callers test the path too.
    path = folder[0] != '\0' ? std::string(folder) + name : std::string();
    container = aircraft_container();
    return true;
}

void SystemManager::load_settings()
{
    if (!mCurrentConfiguration) {
        return;
    }
    const std::string path = settings_path();
    // An earlier save of this file may still be with the writer; without the wait the load could
    // read old or half-written contents.
    mWriter->wait();
    set_aside_if_oversized(path);
    FileDataContainer container;
    if (!path.empty() && container.load(path.c_str())) {
        // A file without this key leaves the stored number as it was.
        if (container.has_number(KEY_CURRENT_VERSION)) {
            mStoredBuildNumber = static_cast<unsigned int>(container.get_int(KEY_CURRENT_VERSION));
        }
        GeneralSettings::get_instance()->load_state(container);
    } else {
        log_line("Cannot load the settings file " + path + ". This is ok, I can deal with it.\n");
    }
}

void SystemManager::save_settings()
{
    if (!mCurrentConfiguration) {
        return;
    }
    const std::string path = settings_path();
    if (path.empty()) {
        log("Unknown path used to save the settings\n");
        return;
    }
    auto container = std::make_unique<FileDataContainer>();
    GeneralSettings::get_instance()->save_state(*container);
    // load_settings casts this back to unsigned and looks for the same key.
    container->set_int(KEY_CURRENT_VERSION, static_cast<int>(mStoredBuildNumber));
    // Settings and menu are stored with the backup flag off; manager, aircraft and economy files
    // are stored with it on.
    store(std::move(container), path, false);
}

void SystemManager::load_menu()
{
    if (!mCurrentConfiguration) {
        return;
    }
    const std::string path = menu_path();
    mWriter->wait();
    set_aside_if_oversized(path);
    FileDataContainer container;
    if (!path.empty() && container.load(path.c_str())) {
        if (mMenu) {
            mMenu->load_state(container);
        }
    } else {
        log_line("Cannot load the Menu file " + path + ". This is ok, I can deal with it.\n");
    }
}

void SystemManager::save_menu()
{
    if (!mCurrentConfiguration) {
        return;
    }
    const std::string path = menu_path();
    if (path.empty()) {
        log("Unknown path used to save the menu\n");
        return;
    }
    auto container = std::make_unique<FileDataContainer>();
    if (mMenu) {
        mMenu->save_state(*container);
    }
    store(std::move(container), path, false);
}

void SystemManager::load_manager_state()
{
    if (!mCurrentConfiguration) {
        log("Cannot load the manager state. Null configuration.\n");
        return;
    }
    // Remembered for save_manager_state, which writes nothing until a load has set it.
    mManagerStatePath = state_path("_manager");
    log_line("Looking for " + mManagerStatePath + "\n");
    mWriter->wait();
    set_aside_if_oversized(mManagerStatePath);
    FileDataContainer container;
    if (!mManagerStatePath.empty() && container.load(mManagerStatePath.c_str())) {
        log_line("The manager status file " + mManagerStatePath + " has been read\n");
        // A file that was read but names no type keeps the current economy. Only a file that
        // cannot be loaded brings back ECONOMY_NONE.
        if (mEconomies[ECONOMY_NONE] && container.has_number(KEY_ECONOMY_TYPE)) {
            log("The manager is loading the economy...\n");
            select_economy(container.get_int(KEY_ECONOMY_TYPE));
        }
    } else {
        select_economy(ECONOMY_NONE);
    }
}

void SystemManager::save_manager_state()
{
    if (!mCurrentConfiguration) {
        return;
    }
    if (mManagerStatePath.empty()) {
        log("Unable to save the manager state to an unknown path\n");
        return;
    }
    auto container = std::make_unique<FileDataContainer>();
    container->set_int(KEY_ECONOMY_TYPE, current_type());
    store(std::move(container), mManagerStatePath, true);
}

void SystemManager::load_aircraft_state()
{
    if (!mCurrentConfiguration) {
        return;
    }
    const char* suffix = current_type() == ECONOMY_STANDALONE ? "_defaulteconomy"
        : current_type() == ECONOMY_FSECONOMY                 ? "_fseconomy"
                                                              : "";
    const std::string path = state_path(suffix);
    log_line("Looking for " + path + "\n");
    mWriter->wait();
    set_aside_if_oversized(path);
    std::unique_ptr<FileDataContainer> container = aircraft_container();
    const bool read = !path.empty() && container->load(path.c_str());
    // A file that yields no item holds no aircraft: it starts as built, as without a file.
    const bool found = read && container->size() > 0;
    if (found) {
        log_line("The aircraft status file " + path + " has been read\n");
    } else if (read) {
        log_line("The aircraft status file " + path + " is empty. I'm loading the default status.\n");
    } else if (!path.empty() && Helpers::path_kind(path.c_str()) != Helpers::PathKind::NOTHING) {
        log_line("The aircraft status file " + path + " cannot be read. I'm loading the default status.\n");
    } else {
        log_line(path + " was not found. This is ok! I'm loading the default status.\n");
    }
    // Remembered even when state saving is off, so that switching it on later gives
    // save_aircraft_state a path. load_economy_state uses it as well, which is one reason the
    // aircraft is loaded first.
    mAircraftStatePath = path;
    if (!save_status()) {
        return;
    }
    log("The configuration is loading the status...\n");
    if (found) {
        mCurrentConfiguration->load_state(*container);
    } else {
        // Doing nothing would not be enough: after a reload or a change of economy the systems
        // still hold the state of the file used before.
        mCurrentConfiguration->load_state(*mDefaultState);
        mCurrentConfiguration->refresh_serial_number();
    }
}

void SystemManager::save_aircraft_state()
{
    if (!mCurrentConfiguration || !save_status()) {
        return;
    }
    if (mAircraftStatePath.empty()) {
        log("Unable to save the aircraft state to an unknown path\n");
        return;
    }
    // The kind follows the economy type in force now, so the type must not have changed since the
    // load that set mAircraftStatePath.
    std::unique_ptr<FileDataContainer> container = aircraft_container();
    mCurrentConfiguration->save_state(*container);
    store(std::move(container), mAircraftStatePath, true);
}

void SystemManager::load_economy_state()
{
    if (!mCurrentConfiguration) {
        return;
    }
    log("Checking economy system\n");
    const EconomySystemType type = current_type();
    const char* name = type == ECONOMY_XCPLP ? "X-CPL-P"
        : type == ECONOMY_FSECONOMY          ? "FSEconomy"
                                             : "standalone economy";
    std::string path;
    std::unique_ptr<FileDataContainer> container;
    if (!economy_file(path, container)) {
        log("Nothing to load in the Economy system at the moment\n");
        return;
    }
    log_line(std::string("Loading ") + name + " system\n");
    mWriter->wait();
    // One set aside was there: its economy is not looked for in the aircraft state file.
    const bool exists = !path.empty() && (set_aside_if_oversized(path) || Helpers::file_exists(path.c_str()));
    bool loaded = exists && container->load(path.c_str());
    if (!exists && !mAircraftStatePath.empty()) {
        // An older release kept the economy in the aircraft state file, written
        // with the same container kind.
        loaded = container->load(mAircraftStatePath.c_str());
    }
    log_line(std::string("Finished loading ") + name + " system\n");
    // If nothing was loaded, or state saving is off, the economy and the records keep what they
    // hold.
    if (save_status() && loaded) {
        mCurrentEconomy->load_state(*container);
        mEconomyRecords->load_state(*container);
    }
}

void SystemManager::save_economy_state()
{
    if (!mCurrentConfiguration || !save_status()) {
        return;
    }
    std::string path;
    std::unique_ptr<FileDataContainer> container;
    if (!economy_file(path, container) || path.empty()) {
        return;
    }
    // The economy and the records write into one container and so into one file, from which
    // load_economy_state reads both. Their keys must not collide.
    mCurrentEconomy->save_state(*container);
    mEconomyRecords->save_state(*container);
    store(std::move(container), path, true);
}

} // namespace ZYR
