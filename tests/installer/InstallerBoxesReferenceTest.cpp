// The package setup's boxes as the user sees them, drawn on the stand-in host.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../host/ReferenceImage.h"
#include "../ui/UiFixture.h"
#include "TextLayoutCheck.h"
#include "InstallerFixture.h"
#include "SetupAdapterParts.h"
#include "TempDir.h"
#include "installer/BoxInstallerNotices.h"
#include "installer/XPlaneSetupAdapter.h"

namespace ZYR {
namespace {

using InstallerTest::Configuration;
using InstallerTest::Disabler;
using InstallerTest::FakeFiles;
using InstallerTest::TempAircraft;
using InstallerTest::Version;

// Each case goes the same way: lay out the package files, enable() a new adapter, drive it with
// step() or a direct call, then check() the box it put up. The aircraft folder lives on from case
// to case, so what one leaves in it, above all the status file and the command file, is part of
// the next one's start.
class InstallerBoxesReferenceTest : public ZYRTest::UiTest
{
protected:
    InstallerBoxesReferenceTest()
        : aircraft("X-Plane 12/Aircraft/Baron B58/")
    {
        // Both paths lie in the same aircraft folder, so by default the plug-in sits where the
        // package belongs. A test for the wrong folder has to change files.plugin and set it back.
        files.plane = aircraft.folder;
        files.plugin = aircraft.folder + "plugins/ZYR/64/lin.xpl";
    }
    void SetUp() override
    {
        // graphics is inherited, so the base class sets up before its pointer is handed to the
        // simulator and the layout check.
        UiTest::SetUp();
        sim.set_files_adapter(&files);
        sim.set_graphics_adapter(graphics.get());
        sim.set_elapsed_time(10.0);
        layout = std::make_unique<ZYRTest::TextLayoutCheck>(*graphics);
    }
    void release() override
    {
        // Both objects were built over *graphics; the adapter goes before the layout check.
        adapter.reset();
        layout.reset();
    }
    void enable()
    {
        // The old adapter goes before the pending windows are destroyed, so that a box it leaves
        // behind is gone too and cannot be taken for the next one's.
        adapter.reset();
        XPlaneWindow::destroy_pending_windows();
        adapter = std::make_unique<XPlaneSetupAdapter>(sim, version, disabler,
                                                       std::make_unique<BoxInstallerNotices>(*graphics));
        adapter->on_enable();
    }
    void step(double advance_s = 1.0)
    {
        // The clock moves before the adapter acts. It starts at 10.0, so the first default step
        // runs at 11.0.
        sim.set_elapsed_time(sim.get_elapsed_time() + advance_s);
        adapter->perform_current_action(configuration);
    }
    // With commands, the package copies its own panel.txt over the aircraft's. Without them it has
    // its configuration alone: a command file left by an earlier case is removed, and none being
    // there is fine.
    void write_package(bool commands)
    {
        aircraft.write("plugins/ZYR/data/configuration.cfg", "config=Carenado Baron B58 v3\n");
        if (commands) {
            aircraft.write("plugins/ZYR/data/installation/files/panel.txt", "package panel\n");
            aircraft.write("panel.txt", "own panel\n");
            aircraft.write(
                "plugins/ZYR/data/installation/install.cfg",
                "act.0=copy\nact.0.src=plugins/ZYR/data/installation/files/panel.txt\nact.0.dest=panel.txt\n");
        } else {
            ::unlink(aircraft.path("plugins/ZYR/data/installation/install.cfg").c_str());
        }
    }
    void installed_already()
    {
        write_package(true);
        // The status file is written by hand, so the next enable() starts from an installed
        // product without an install having run.
        aircraft.write(XPlaneSetupAdapter::mPackagedStatusFile, "installed=1\ninstallwarned=1\n");
    }
    // The box shown last: its texts stay apart and inside it, its button inside it,
    // and it looks as its reference does.
    zyr_standin::WindowInfo check(const std::string& name)
    {
        SCOPED_TRACE(name);
        frame();
        zyr_standin::WindowInfo box;
        // Later windows replace earlier ones, so the last visible one in the host's list is kept.
        for (const auto& w : host().windows())
            if (w.visible)
                box = w;
        EXPECT_TRUE(box.visible) << "no box";
        // Compared with an empty list rather than tested for emptiness, so that a failure prints
        // the faults themselves.
        EXPECT_EQ(layout->take_faults(), std::vector<std::string>{});
        // Heights grow upwards, so the lower edge of a rectangle is the smaller of its two y
        // values, whichever comes first. With the box's bottom at 100, a rectangle from 120 to 95
        // fails.
        for (const std::string& rect : graphics->starting("rect ")) {
            int x1, y1, x2, y2;
            if (std::sscanf(rect.c_str(), "rect %d %d %d %d", &x1, &y1, &x2, &y2) == 4) {
                EXPECT_GE(std::min(y1, y2), box.bottom) << rect;
            }
        }
        const std::string shot = dir.path() + "/" + name + ".png";
        // With the title bar the host draws above the box.
        EXPECT_TRUE(host().save_area_png(shot, box.left, box.top + 20, box.right, box.bottom));
        ZYRTest::expect_like_reference(shot, "boxes/" + name);
        return box;
    }
    // x counts from the box's left edge and y down from its top, hence the subtraction: y = 85 in
    // a box with its top at 500 clicks at 415.
    void click_in(const zyr_standin::WindowInfo& box, int x, int y) { host().click(box.left + x, box.top - y); }

    TempAircraft aircraft;
    FakeFiles files;
    FakeSimAdapter sim;
    Version version;
    Disabler disabler;
    Configuration configuration;
    ZYRTest::TempDir dir;
    // Declared after sim, version and disabler, over which it is built, so it is destroyed before
    // them even if release() has not run.
    std::unique_ptr<XPlaneSetupAdapter> adapter;
    std::unique_ptr<ZYRTest::TextLayoutCheck> layout;
};

TEST_F(InstallerBoxesReferenceTest, EveryBoxHoldsItsTextAndButtonsAndMatchesItsReference)
{
    // Seven lines at 600 by 130: a package without its configuration, in the wrong folder.
    files.plugin = "/opt/plugins/ZYR/64/lin.xpl";
    enable();
    step();
    const auto error = check("installation_error");
    // The exact height is pinned as well: a box that stayed at the 130 named above would fail
    // here.
    EXPECT_EQ(error.top - error.bottom, 148);

    // The folder and the package are put right before enable(), so the new adapter finds nothing
    // to complain of and shows its hint instead.
    files.plugin = aircraft.folder + "plugins/ZYR/64/lin.xpl";
    write_package(true);
    enable();
    step();
    check("completion_hint");
    adapter->install(configuration);
    step();
    check("installation_completed");

    // A command that finds the aircraft's files other than the package expects.
    ::unlink(aircraft.path(XPlaneSetupAdapter::mStatusFile).c_str());
    // missing.txt is written nowhere, so the list reads well but its copy cannot be done. The
    // status file is removed first so that this adapter does not start from the installation
    // completed above.
    aircraft.write("plugins/ZYR/data/installation/install.cfg", "act.0=copy\nact.0.src=missing.txt\nact.0.dest=x.txt\n");
    enable();
    adapter->install(configuration);
    step();
    check("installation_failed");

    // A command file that does not read: the plug-in's own files are damaged.
    ::unlink(aircraft.path(XPlaneSetupAdapter::mStatusFile).c_str());
    // act.0 is well formed and "paste" in act.1 is no command. The source a.txt is missing as
    // well, which in the case above gave the failure box, so this also shows that a list that does
    // not read is reported ahead of a command that cannot run.
    aircraft.write("plugins/ZYR/data/installation/install.cfg",
                   "act.0=copy\nact.0.src=a.txt\nact.0.dest=b.txt\nact.1=paste\n");
    enable();
    adapter->install(configuration);
    step();
    check("installation_damaged");

    ::unlink(aircraft.path(XPlaneSetupAdapter::mStatusFile).c_str());
    write_package(false);
    enable();
    adapter->install(configuration);
    step();
    check("installation_incomplete");

    // A command file that is there and does not read: a folder in its place.
    const std::string commands = aircraft.path(XPlaneSetupAdapter::mCommandFile);
    // The folder can be made because write_package(false) above removed the file of that name. It
    // is taken away again after the check so that later cases can write a command file there.
    ASSERT_EQ(::mkdir(commands.c_str(), 0755), 0);
    enable();
    adapter->install(configuration);
    step();
    check("installation_unreadable");
    ::rmdir(commands.c_str());

    // configuration.fm_supported is false, so the experimental flight model makes the adapter
    // refuse the aircraft. The box comes from that call itself, with no step() between, and the
    // setting is put back for the cases below.
    sim.set_value(operation_prefs_using_experimental_fm, 1);
    enable();
    EXPECT_FALSE(adapter->on_airplane_configuration_ready(configuration));
    check("flight_model");
    sim.set_value(operation_prefs_using_experimental_fm, 0);

    installed_already();
    // Takes away the command file that installed_already() has just written: the status says
    // installed, but the update has no commands to work with.
    write_package(false);
    enable();
    adapter->update(configuration);
    check("update_failed");

    installed_already();
    // This time the command file stays, so the removal can really be carried out once the question
    // is answered.
    enable();
    adapter->uninstall(configuration);
    const auto question = check("uninstall_question");
    // "Yes", 60 wide, at (180, 75).
    click_in(question, 210, 85);
    // uninstall() above put up the question; after the click the product has to be gone.
    EXPECT_FALSE(adapter->is_product_installed());
    check("uninstalled");
}

} // namespace
} // namespace ZYR
