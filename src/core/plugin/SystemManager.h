#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/IFSEconomyIdProvider.h"
#include "core/ILogger.h"
#include "core/IPluginDisabler.h"
#include "core/ISystemVisitable.h"
#include "core/IVersionProvider.h"
#include "core/StateFileWriter.h"
#include "economy/EconomySystemType.h"
#include "economy/IMenuOwner.h"
#include "economy/Menu.h"
#include "installer/setup/ProductId.h"

namespace ZYR {

class AircraftConfiguration;
class DataContainer;
class EconomyRecords;
class EconomySystem;
class FileDataContainer;
class INoticeBox;
class ISetupAdapter;
class ISimAdapter;
class InternalDataPublisher;

// The plug-in's core object: picks the aircraft configuration, drives it every
// frame, and reads and writes its settings and state. Main thread only.
class SystemManager : public ISystemVisitable,
                      public ILogger,
                      public IFSEconomyIdProvider,
                      public IVersionProvider,
                      public IPluginDisabler,
                      public IMenuOwner
{
public:
    // A new configuration the caller owns, or null.
    using ConfigurationFactory = std::function<AircraftConfiguration*(ProductId, ISimAdapter&)>;
    using NoticeBoxFactory = std::function<std::unique_ptr<INoticeBox>(ISimAdapter&)>;

    static constexpr const char* VERSION = "4.5.12-h2";
    static constexpr int AUTOSAVE_SPEED_KT = 61;
    static constexpr double AUTOSAVE_INTERVAL_S = 60.0;

    // Empty factories take the aircraft definitions and the logged notice; an empty
    // write_file the writer's own (backup, then the container's save).
    explicit SystemManager(ISimAdapter& adapter, ConfigurationFactory configurations = {},
                           NoticeBoxFactory notices = {}, StateFileWriter::WriteFile write_file = {});
    ~SystemManager() override;
    SystemManager(const SystemManager&) = delete;
    SystemManager& operator=(const SystemManager&) = delete;

    // What later managers built with an empty factory create their
    // configurations with; empty restores the aircraft definitions. For tests
    // that drive the plug-in through its entry points.
    static void set_default_configuration_factory_for_test(ConfigurationFactory factory);
    // Whether the saves of a frame wait until their files are written, as every other
    // save does; off, they are written on the writer's thread while the frames go on.
    // For tests that look at the files right after a frame.
    static void set_frame_saves_wait_for_test(bool wait);

    void accept(ISystemVisitor& visitor) override;
    const char* get_fseconomy_aircraft_id() const override;
    void trigger_plugin_disable() override;
    const char* get_version() const override;
    void log(const char* text) const override;

    void on_enable();
    void on_disable();
    void update(float dt);
    void reload_configuration();
    void load_state();
    void save_state();

    AircraftConfiguration* get_configuration() const override;
    // The current configuration, or while none is assigned the created one.
    AircraftConfiguration* get_pending_configuration() const override;
    ISetupAdapter* get_setup_adapter() const override;
    EconomySystem* get_economy_system() const override;
    EconomyRecords* get_economy_records() const;
    Menu* get_menu() const;
    // The host menu entries the menus of this manager share.
    std::shared_ptr<Menu::HostEntries> get_menu_entries() const override;
    INoticeBox* get_notice_box() const;
    void set_fseconomy_aircraft_key(const char* key);
    int get_maximum_twin_number() const;
    bool set_economy_system_type(EconomySystemType type);
    void reset_economy_system();
    bool is_save_suggested();
    bool is_disable_requested() const;
    bool is_state_loaded() const;
    unsigned int get_stored_build_number() const;
    // Returns once every file handed to the writer has been written.
    void wait_for_saves();

    void load_settings();
    void save_settings();
    void load_menu();
    void save_menu();
    void load_manager_state();
    void save_manager_state();
    void load_aircraft_state();
    void save_aircraft_state();
    void load_economy_state();
    void save_economy_state();

private:
    std::unique_ptr<EconomySystem> create_economy(EconomySystemType type);
    void select_economy(int type);
    EconomySystemType current_type() const;
    // The container of the aircraft state under the economy in use.
    std::unique_ptr<FileDataContainer> aircraft_container() const;
    // The economy file and its container; false for the economy none.
    bool economy_file(std::string& path, std::unique_ptr<FileDataContainer>& container) const;
    std::string settings_path() const;
    std::string menu_path() const;
    std::string state_path(const char* suffix) const;
    void unpublish();
    void save_all_states();
    void load_all_states();
    // The frame's saves: settings and states, gathered now, written in the background.
    void save_in_frame();
    // Hands the gathered values of a file to the writer; outside a frame's saves it
    // waits until the file is written.
    void store(std::unique_ptr<FileDataContainer> values, const std::string& path, bool backup);
    // A stored file too big to read is set aside before its load, so that the flight is
    // saved in its place; true when it was.
    bool set_aside_if_oversized(const std::string& path);
    // One box names the files set aside since the last one.
    void tell_set_aside_files();

    // Declared first so that it goes last: files handed over are written before the manager is gone.
    std::unique_ptr<StateFileWriter> mWriter;
    bool mSavingInFrame = false;
    std::string mAircraftStatePath;
    std::string mManagerStatePath;
    unsigned int mStoredBuildNumber = 0;
    double mLastSaveTime = 0.0;
    bool mConfigurationAssigned = false;
    bool mDisableRequested = false;
    bool mStateLoaded = false;
    float mLoadWait = 0.0f;
    ISimAdapter& mSimAdapter;
    ConfigurationFactory mConfigurationFactory;
    NoticeBoxFactory mNoticeBoxFactory;
    std::shared_ptr<Menu::HostEntries> mMenuEntries;
    std::unique_ptr<Menu> mMenu;
    std::unique_ptr<AircraftConfiguration> mCurrentConfiguration;
    std::unique_ptr<AircraftConfiguration> mCreatedConfiguration;
    ISetupAdapter* mSetupAdapter;
    std::unique_ptr<INoticeBox> mNoticeBox;
    // Each file set aside and the name it is kept under, until the user is told.
    std::vector<std::pair<std::string, std::string>> mSetAside;
    std::unique_ptr<INoticeBox> mSetAsideBox;
    std::unique_ptr<InternalDataPublisher> mDataPublisher;
    std::unique_ptr<DataContainer> mDefaultState;
    std::unique_ptr<EconomyRecords> mEconomyRecords;
    std::array<std::unique_ptr<EconomySystem>, 4> mEconomies;
    EconomySystem* mCurrentEconomy = nullptr;
};

} // namespace ZYR
