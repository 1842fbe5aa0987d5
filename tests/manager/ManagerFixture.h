/*
 * Gives the manager's tests a complete host made of fakes: files go to a temporary folder, while
 * setup calls, publications and menu entries are kept in plain fields that a test can read or
 * change. SetUp hands the fakes to the simulator and builds a manager through two factories, one
 * for the aircraft and one for the notice box, which read the fixture's fields at the moment they
 * are called. A test therefore sets its fields, calls on_enable, then drives update directly or
 * through fly. TearDown destroys the manager first, while the fakes it was given still exist.
 */
#pragma once
#include <sys/stat.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "FakeSimAdapter.h"
#include "FileTestSupport.h"
#include "TempDir.h"
#include "TestAircraft.h"
#include "aircraft/AircraftConfiguration.h"
#include "core/FileBackup.h"
#include "core/LoggedNoticeBox.h"
#include "core/plugin/SystemManager.h"
#include "host/IDataPublisher.h"
#include "host/IMenuAdapter.h"
#include "host/IPluginRef.h"
#include "host/IPluginsAdapter.h"
#include "host/ISimFilesAdapter.h"
#include "installer/setup/ISetupAdapter.h"

namespace ZYR::ManagerTest {

// Settings and state files in a temporary folder: <root>/<aircraft>/ for the
// settings and menu data, <root>/<aircraft>/<livery>/ for the state files.
class FolderFilesAdapter : public ISimFilesAdapter
{
public:
    // The slash is added once here, so the methods below join names straight onto root. A test
    // that assigns root itself must bring its own slash.
    explicit FolderFilesAdapter(const std::string& root)
        : root(root + "/")
    {
    }
    void get_configfile_path(char* out, std::size_t size) const override
    {
        copy(out, size, root + "configuration.cfg");
    }
    void get_plane_path(char* out, std::size_t size) const override { copy(out, size, root); }
    void get_plugin_path(char* out, std::size_t size) const override { copy(out, size, root + "plugin.xpl"); }
    void get_image_path(char* out, std::size_t size, const char* name) const override { copy(out, size, root + name); }
    void get_sound_path(char* out, std::size_t size, const char* name) const override { copy(out, size, root + name); }
    // The path is rebuilt from root and livery on each call, so changing livery redirects the next
    // one. With the name "test_aircraft", the suffix "_manager" and the livery "default" it gives
    // <root>/test_aircraft/default/status_manager.prf.
    void get_statefile_path(char* out, std::size_t size, const char* name, const char* suffix) const override
    {
        const std::string folder = root + name + "/" + livery;
        // mkdir makes one level at a time, so the aircraft's folder comes before the livery's. On
        // later calls it fails because the folder exists, and that result is ignored on purpose.
        mkdir((root + name).c_str(), 0700);
        mkdir(folder.c_str(), 0700);
        copy(out, size, folder + "/status" + suffix + ".prf");
    }
    void get_settingsfile_path(char* out, std::size_t size, const char* name) const override
    {
        mkdir((root + name).c_str(), 0700);
        copy(out, size, root + name + "/settings.prf");
    }
    void get_menufile_path(char* out, std::size_t size, const char* name) const override
    {
        mkdir((root + name).c_str(), 0700);
        copy(out, size, root + name + "/menudata.prf");
    }
    void get_settings_folder_path(char* out, std::size_t size) const override { copy(out, size, root); }
    void get_directory_separator(char* out, std::size_t size) const override { copy(out, size, "/"); }

    // Makes the folders too, so that tests can place files there first.
    std::string state(const std::string& file) const
    {
        // The name is fixed here and must equal the one the aircraft under test passes to
        // get_statefile_path, or the tests would look in another folder than the manager.
        mkdir((root + "test_aircraft").c_str(), 0700);
        mkdir((root + "test_aircraft/" + livery).c_str(), 0700);
        return root + "test_aircraft/" + livery + "/" + file;
    }
    std::string settings(const std::string& file) const
    {
        mkdir((root + "test_aircraft").c_str(), 0700);
        return root + "test_aircraft/" + file;
    }
    // Economy files lie directly under the root, outside the livery folders, so changing livery
    // leads to the same economy file.
    std::string economy(const std::string& file) const { return root + file; }

    std::string root;
    std::string livery = "default";

private:
    static void copy(char* out, std::size_t size, const std::string& text)
    {
        // The terminator needs a byte of its own: a text of 4 characters fits a size of 5 but not
        // of 4. A text that does not fit gives an empty string rather than a cut path, which could
        // name some other file. The size must be at least 1.
        if (text.size() + 1 > size) {
            out[0] = '\0';
            return;
        }
        text.copy(out, text.size());
        out[text.size()] = '\0';
    }
};

// The answers come from the public fields, so a test can change them between two calls of the
// manager. The actions do nothing but count, which lets a test tell "once" from "at every update".
class FakeSetupAdapter : public ISetupAdapter
{
public:
    void on_enable() override {}
    void on_disable() override {}
    ProductId get_product_id() const override { return product; }
    bool on_airplane_configuration_ready(ISetupConfiguration&) override { return ready; }
    bool is_product_installed() const override { return installed; }
    void perform_current_action(ISetupConfiguration&) override { ++actions; }
    void install(ISetupConfiguration&) override { ++installs; }
    void uninstall(ISetupConfiguration&) override { ++uninstalls; }
    void update(ISetupConfiguration&) override { ++updates; }

    ProductId product = LAMINAR_C172;
    bool ready = true;
    bool installed = true;
    int actions = 0;
    int installs = 0;
    int uninstalls = 0;
    int updates = 0;
};

// Remembers the publications; reading a name calls the getter.
class RecordingPublisher : public IDataPublisher
{
public:
    void publish_int(const char* name, std::function<int()> getter, std::function<void(int)> setter) override
    {
        // Publishing a name again replaces its getter but still raises the count, so a name
        // published twice shows here although the maps hold it once.
        ++times[name];
        ints[name] = std::move(getter);
        // An empty setter means read-only: the name then appears in neither writable nor
        // int_setters.
        if (setter) {
            writable.insert(name);
            int_setters[name] = std::move(setter);
        }
    }
    void publish_int_array(const char* name, int, std::function<void(IDataPublisherArray<int>&)>,
                           std::function<void(IDataPublisherArray<int>&)>) override
    {
        // Only the name is kept, with a constant 0 as its value. The reader is dropped and times
        // is not raised, so integer arrays can be checked for presence but not for content.
        ints[name] = [] { return 0; };
    }
    void publish_float(const char* name, std::function<float()> getter, std::function<void(float)> setter) override
    {
        ++times[name];
        floats[name] = std::move(getter);
        if (setter) {
            writable.insert(name);
            float_setters[name] = std::move(setter);
        }
    }
    void publish_float_array(const char* name, int size, std::function<void(IDataPublisherArray<float>&)> reader,
                             std::function<void(IDataPublisherArray<float>&)>) override
    {
        // The constant makes the name visible among the floats too; the elements themselves are
        // reached through read_float_array.
        floats[name] = [] { return 0.0f; };
        float_arrays[name] = {size, std::move(reader)};
    }
    // The elements a peer reading the whole array gets.
    std::vector<float> read_float_array(const std::string& name)
    {
        // The elements are reached with at(), so a reader that goes outside the published size
        // throws instead of writing past the vector.
        struct Out : IDataPublisherArray<float> {
            std::vector<float> values;
            float get_at(int index) const override { return values.at(static_cast<std::size_t>(index)); }
            void set_at(int index, float value) override { values.at(static_cast<std::size_t>(index)) = value; }
        } out;
        // An unpublished name throws here. Otherwise the reader fills an array of the published
        // size that starts at zero, so an element it skips reads as 0.
        const auto& array = float_arrays.at(name);
        out.values.assign(static_cast<std::size_t>(array.first), 0.0f);
        array.second(out);
        return out.values;
    }
    void unpublish_data() override
    {
        ints.clear();
        floats.clear();
        float_arrays.clear();
        writable.clear();
        int_setters.clear();
        float_setters.clear();
        times.clear();
        // This count outlives the clearing, so a test can see how many times the data were
        // withdrawn over several enables.
        ++unpublished;
    }
    // How often each name was published since the last unpublish.
    std::map<std::string, int> times;
    std::set<std::string> writable;
    std::map<std::string, std::function<int()>> ints;
    std::map<std::string, std::function<float()>> floats;
    std::map<std::string, std::pair<int, std::function<void(IDataPublisherArray<float>&)>>> float_arrays;
    // What a peer's write calls.
    std::map<std::string, std::function<void(int)>> int_setters;
    std::map<std::string, std::function<void(float)>> float_setters;
    int unpublished = 0;
};

class RecordingMenus : public IMenuAdapter
{
public:
    unsigned int append_menu(const char* name, unsigned int) override
    {
        labels.emplace_back(name);
        // A menu has no action, but an empty one is stored so that labels and actions keep the
        // same indexes. With "Tavermond - ZYR" at 0, the first item's action is actions[1];
        // calling actions[0] would throw.
        actions.emplace_back();
        // Identifiers start at 1, one more than the index in labels.
        return static_cast<unsigned int>(labels.size());
    }
    unsigned int append_item(const char* name, std::function<void()> action, unsigned int) override
    {
        labels.emplace_back(name);
        actions.push_back(std::move(action));
        return static_cast<unsigned int>(labels.size());
    }
    // Separators are not recorded, so they shift no index that the tests use.
    void append_separator(unsigned int) override {}
    std::vector<std::string> labels;
    std::vector<std::function<void()>> actions;
};

// Knows the plug-ins whose signatures the test adds.
class FakePlugins : public IPluginsAdapter
{
public:
    class Ref : public IPluginRef
    {
    public:
        bool enabled() const override { return true; }
        unsigned int register_message_callback(MessageCallback) override { return 1; }
        void send_message(int, void*) override {}
        void send_message(int, const void*, std::size_t) override {}
        void remove_message_callback(unsigned int) override {}
    };
    IPluginRef* find_plugin(const char* signature) const override
    {
        for (const std::string& known : signatures) {
            if (known == signature) {
                // One shared object answers for each known signature. It is mutable because this
                // const method hands out a pointer that is not const.
                return &ref;
            }
        }
        return nullptr;
    }
    std::vector<std::string> signatures;
    mutable Ref ref;
};

class ManagerFixture : public CoreTest::CoreFixture
{
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        // Makes a frame's saves finish within the frame, so a test can look for a file right after
        // an update. The switch is static and outlives the manager, hence the reset in TearDown.
        SystemManager::set_frame_saves_wait_for_test(true);
        // The memory of backups made is shared by the whole process; without this, one test's
        // first save could be taken for a later one.
        FileBackup::forget_backups_for_test();
        sim.set_files_adapter(&files);
        sim.set_setup_adapter(&setup);
        sim.set_data_publisher(&publisher);
        sim.set_menu_adapter(&menus);
        sim.set_plugins_adapter(&plugins);
        // A known start for tests that reckon with the clock, such as the autosave's.
        sim.set_elapsed_time(100.0);
        make_manager();
    }
    void TearDown() override
    {
        manager.reset();
        SystemManager::set_frame_saves_wait_for_test(false);
        FileBackup::forget_backups_for_test();
        CoreFixture::TearDown();
    }

    void make_manager(StateFileWriter::WriteFile write_file = {})
    {
        // The old manager is destroyed before the next is built. Assigning alone would construct
        // the second while the first still lived, with both on the same simulator.
        manager.reset();
        manager = std::make_unique<SystemManager>(
            sim,
            [this](ProductId, ISimAdapter& adapter) -> AircraftConfiguration* {
                // Returning null leaves last_aircraft and created as they were.
                if (no_definition) {
                    return nullptr;
                }
                auto* aircraft = new Testing::TestAircraft(adapter);
                aircraft->set_load_state_wait_s(load_wait);
                aircraft->set_build_number(build_number);
                aircraft->supported = supported;
                aircraft->unsupported_reason = unsupported_reason;
                // The manager owns the aircraft and deletes it, so this pointer is valid only
                // until then. It reaches an aircraft that get_configuration does not show.
                last_aircraft = aircraft;
                ++created;
                return aircraft;
            },
            [this](ISimAdapter&) {
                auto box = std::make_unique<LoggedNoticeBox>();
                // Taken before ownership passes to the caller; it must not be followed once that
                // owner has dropped the box.
                last_box = box.get();
                return box;
            },
            std::move(write_file));
    }

    Testing::TestAircraft* aircraft() const
    {
        // The cast holds because the factory above builds nothing but TestAircraft. Without a
        // configuration the result is null, so the tests use it only after an enable that built
        // one.
        return static_cast<Testing::TestAircraft*>(manager->get_configuration());
    }

    // Frames of dt until the host's clock has advanced by seconds.
    void fly(double seconds, float dt = 0.5f)
    {
        // The clock moves before each update, so the manager sees the new time. Frames are whole:
        // fly(61.0) runs 122 frames of 0.5 s, and fly(1.2) runs three, which is 1.5 s.
        for (double t = 0.0; t < seconds; t += dt) {
            sim.advance_time(dt);
            manager->update(dt);
        }
    }

    void enable_and_load()
    {
        manager->on_enable();
        // One update is enough while load_wait is 0. A failed assertion here leaves only this
        // helper, and the calling test goes on.
        manager->update(0.1f);
        ASSERT_TRUE(manager->is_state_loaded());
    }

    // Must stay declared before files, whose initialiser reads its path.
    ZYRTest::TempDir dir;
    FolderFilesAdapter files{dir.path()};
    FakeSetupAdapter setup;
    RecordingPublisher publisher;
    RecordingMenus menus;
    FakePlugins plugins;
    std::unique_ptr<SystemManager> manager;
    Testing::TestAircraft* last_aircraft = nullptr;
    LoggedNoticeBox* last_box = nullptr;
    float load_wait = 0.0f;
    unsigned int build_number = 0;
    bool supported = true;
    // The package has no aircraft definition yet.
    bool no_definition = false;
    std::string unsupported_reason;
    int created = 0;
};

} // namespace ZYR::ManagerTest
