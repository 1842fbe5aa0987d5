#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GraphicsFakes.h"
#include "LogCapture.h"
#include "StandinHost.h"
#include "host/xplane/XPlaneMenuAdapter.h"

#include <XPLMMenus.h>

using namespace ZYR;
using zyr_standin::Host;

namespace {

class XPlaneMenuAdapterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Host::get().reset();
        menus = std::make_unique<XPlaneMenuAdapter>();
    }
    void TearDown() override
    {
        // The adapter goes before the host is reset, because its destructor still removes entries
        // from the host's menus.
        menus.reset();
        Host::get().reset();
    }
    std::vector<std::string> lines() const { return Host::get().menu_lines(); }

    std::unique_ptr<XPlaneMenuAdapter> menus;
    ZYRTest::LogCapture log;
    std::vector<std::string> ran;
};

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

} // namespace

TEST_F(XPlaneMenuAdapterTest, TreeOfMenusItemsAndSeparators)
{
    const std::vector<std::string> before = lines();
    EXPECT_EQ(1u, menus->append_menu("Tavermond - ZYR", 0));
    EXPECT_EQ(2u,
              menus->append_item(
                  "Maintenance", [&] { ran.push_back("maintenance"); }, 1));
    menus->append_separator(1);
    EXPECT_EQ(3u, menus->append_menu("Windows", 1));
    EXPECT_EQ(4u,
              menus->append_item(
                  "Kneeboard", [&] { ran.push_back("kneeboard"); }, 3));
    const std::string tree = joined(lines());
    for (const char* name : {"Tavermond - ZYR", "Maintenance", "Windows", "Kneeboard"})
        EXPECT_NE(std::string::npos, tree.find(name)) << tree;
    EXPECT_LT(tree.find("Maintenance"), tree.find("Windows"));
    EXPECT_LT(tree.find("Windows"), tree.find("Kneeboard"));
    // Four named entries were added, so more than four new lines means that the separator is there
    // too.
    EXPECT_GT(lines().size(), before.size() + 4); // the separator too

    // A path may start at the plug-ins menu or just below it; both forms reach the same item.
    EXPECT_TRUE(Host::get().click_menu("Tavermond - ZYR/Windows/Kneeboard"));
    EXPECT_TRUE(Host::get().click_menu("Plugins/Tavermond - ZYR/Maintenance"));
    EXPECT_TRUE(Host::get().click_menu("Tavermond - ZYR/Maintenance"));
    EXPECT_EQ((std::vector<std::string>{"kneeboard", "maintenance", "maintenance"}), ran);
    // Choosing an entry with a sub-menu runs nothing.
    Host::get().click_menu("Tavermond - ZYR/Windows");
    EXPECT_EQ(3u, ran.size());
    EXPECT_EQ("", log.lines());
}

TEST_F(XPlaneMenuAdapterTest, UnknownParents)
{
    menus->append_menu("Top", 0);
    menus->append_item(
        "Item", [&] { ran.push_back("item"); }, 1);
    const std::vector<std::string> before = lines();
    // Entry 1 is the menu and entry 2 the item, so 2 is a known id that still cannot hold
    // children.
    for (unsigned parent : {7u, 2u}) { // no such entry, and a plain item
        SCOPED_TRACE(parent);
        log.clear();
        // A menu that cannot be attached fails silently with 0, while an item also logs its name.
        EXPECT_EQ(0u, menus->append_menu("Sub", parent));
        EXPECT_EQ("", log.lines());
        EXPECT_EQ(0u,
                  menus->append_item(
                      "Lost", [] {}, parent));
        EXPECT_EQ("Cannot attach menu Lost\n", log.lines());
        menus->append_separator(parent);
        EXPECT_EQ(before, lines());
    }
    // Failed entries use up no id.
    EXPECT_EQ(3u, menus->append_item("Next", nullptr, 1));
    // The item has no action; choosing it must do nothing, not call an empty function.
    EXPECT_TRUE(Host::get().click_menu("Top/Next"));
}

// An item placed directly in the plug-ins menu gets an id and appears there, but choosing it does
// not run its action.
TEST_F(XPlaneMenuAdapterTest, ItemsOfThePluginsMenuAreNeverRunByTheAdapter)
{
    EXPECT_EQ(1u,
              menus->append_item(
                  "Direct", [&] { ran.push_back("direct"); }, 0));
    Host::get().click_menu("Direct");
    EXPECT_TRUE(ran.empty());
    // The handler must put up with a missing adapter reference as well as a missing item
    // reference.
    XPlaneMenuAdapter::menu_handler(nullptr, nullptr);
    XPlaneMenuAdapter::menu_handler(menus.get(), nullptr);
    EXPECT_TRUE(ran.empty());
}

// Ids run: "Tavermond - ZYR" 1, "First" 2, "Sub" 3, "Deep" 4, "Deeper" 5, "Second" 6, "Third" 7.
// The three separators in between use none.
TEST_F(XPlaneMenuAdapterTest, DestructionRemovesTheEntriesFromTheirOwnMenus)
{
    const std::vector<std::string> before = lines();
    menus->append_menu("Tavermond - ZYR", 0);
    menus->append_item(
        "First", [] {}, 1);
    menus->append_separator(0);
    // Another plug-in's entries between ours must survive.
    XPLMAppendMenuItem(XPLMFindPluginsMenu(), "Other", nullptr, 1);
    XPLMAppendMenuSeparator(XPLMFindPluginsMenu());
    menus->append_menu("Sub", 1);
    menus->append_item(
        "Deep", [] {}, 3);
    menus->append_separator(3);
    menus->append_item(
        "Deeper", [] {}, 3);
    menus->append_separator(0);
    menus->append_item(
        "Second", [] {}, 0);
    // Separators take no id and are never a parent.
    EXPECT_EQ(7u,
              menus->append_item(
                  "Third", [] {}, 1));
    std::vector<std::string> expected = before;
    for (const char* line : {"  Tavermond - ZYR", "    First", "    Sub", "      Deep", "      ----", "      Deeper",
                             "    Third", "  ----", "  Other", "  ----", "  ----", "  Second"})
        expected.push_back(line);
    EXPECT_EQ(joined(expected), joined(lines()));

    // Of the three separators in the plug-ins menu only the foreign one may stay. Removing a host
    // entry moves the later ones up by one index, so entries have to be removed with that shift in
    // mind or the wrong ones would go.
    menus.reset();
    expected = before;
    expected.push_back("  Other");
    expected.push_back("  ----");
    EXPECT_EQ(joined(expected), joined(lines()));
}
