#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "FileTestSupport.h"
#include "ManagerFixture.h"
#include "core/FileBackup.h"
#include "core/FileDataContainer.h"
#include "core/ThreadWrapper.h"

namespace ZYR::ManagerTest {
namespace {

// The manager as the plug-in runs it: a frame's saves are written on the writer's thread.
// The files wait behind a gate the test opens.
class BackgroundSavesTest : public ManagerFixture
{
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        SystemManager::set_frame_saves_wait_for_test(false);
        make_manager([this](const FileDataContainer& values, const std::string& path, bool backup) {
            // A frame that waited for its files would fail here instead of hanging.
            EXPECT_EQ(std::future_status::ready, open.wait_for(std::chrono::seconds(20))) << path;
            {
                std::lock_guard<std::mutex> lock(mutex);
                written.push_back(path.substr(path.rfind('/') + 1));
            }
            if (backup)
                FileBackup::backup_if_not(path.c_str(), values);
            values.save(path.c_str());
        });
    }
    void TearDown() override
    {
        release();
        ManagerFixture::TearDown();
    }
    void release()
    {
        if (!released.exchange(true))
            gate.set_value();
    }
    // Opens the gate a moment later from another thread, while the test's next call runs.
    ThreadWrapper release_soon()
    {
        return ThreadWrapper([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            release();
        });
    }
    std::vector<std::string> files_written()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return written;
    }
    float saved_status() const
    {
        FileDataContainer saved;
        return saved.load(files.state("status.prf").c_str()) ? saved.get_float("testpart.status") : -1.0f;
    }

    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    std::atomic<bool> released{false};
    std::mutex mutex;
    std::vector<std::string> written;
};

TEST_F(BackgroundSavesTest, TheFrameGathersTheValuesAndTheWriterWritesThemLater)
{
    enable_and_load();
    aircraft()->part->set_status(0.6f);
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 40);
    fly(61.0);
    // The autosave frame and those after it ran with the files still unwritten.
    EXPECT_FALSE(ZYRTest::exists(files.state("status.prf")));
    aircraft()->part->set_status(0.2f);
    release();
    manager->wait_for_saves();
    EXPECT_FLOAT_EQ(0.6f, saved_status()) << "the values of the frame that saved";
    EXPECT_EQ((std::vector<std::string>{"settings.prf", "status_manager.prf", "status.prf"}), files_written());
    // The next save loads nothing stale: a livery reload reads what the writer wrote.
    manager->reload_configuration();
    EXPECT_FLOAT_EQ(0.2f, saved_status());
    EXPECT_FLOAT_EQ(0.2f, aircraft()->part->get_status());
}

TEST_F(BackgroundSavesTest, ASaveStillBeingWrittenIsFinishedBeforeThePluginLetsGo)
{
    enum class End {
        disable_request_then_disable,
        autosave_then_disable,
        autosave_then_stop
    };
    for (End end : {End::disable_request_then_disable, End::autosave_then_disable, End::autosave_then_stop}) {
        SCOPED_TRACE(static_cast<int>(end));
        enable_and_load();
        aircraft()->part->set_status(0.45f);
        if (end == End::disable_request_then_disable) {
            manager->trigger_plugin_disable();
            manager->update(0.1f);
            EXPECT_EQ(nullptr, manager->get_configuration());
        } else {
            sim.set_value(DataId::flightmodel_position_indicated_airspeed, 40);
            fly(61.0);
            aircraft()->part->set_status(0.3f); // for the save at disable
        }
        EXPECT_FALSE(ZYRTest::exists(files.state("status.prf")));
        {
            ThreadWrapper opener = release_soon();
            if (end == End::autosave_then_stop)
                manager.reset();
            else
                manager->on_disable();
            // Back from the host's call, every file is on disk.
            EXPECT_FLOAT_EQ(end == End::autosave_then_disable ? 0.3f : 0.45f, saved_status());
            EXPECT_TRUE(ZYRTest::exists(files.settings("settings.prf")));
            EXPECT_TRUE(ZYRTest::exists(files.state("status_manager.prf")));
        }
        // A fresh gate and manager for the next case.
        TearDown();
        gate = std::promise<void>();
        open = gate.get_future().share();
        released = false;
        written.clear();
        std::remove(files.state("status.prf").c_str());
        SetUp();
    }
}

} // namespace
} // namespace ZYR::ManagerTest
