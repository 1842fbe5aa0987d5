#include "HostFixture.h"
#include "XPLMMenus.h"

#include <string>
#include <vector>

namespace {

class MenusTest : public HostFixture
{};

std::vector<std::string> mChosen;

void on_menu(void* menu_ref, void* item_ref)
{
    // Both references are read as C strings, so a clickable item here needs non-null ones.
    // "Hangar" has a null reference, but it only opens a sub-menu and its click is expected to
    // find nothing.
    mChosen.push_back(std::string(static_cast<const char*>(menu_ref)) + ":" + static_cast<const char*>(item_ref));
}

TEST_F(MenusTest, AClickCallsTheHandlerOfTheItemsMenuWithBothReferences)
{
    mChosen.clear();
    XPLMMenuID plugins = XPLMFindPluginsMenu();
    ASSERT_NE(plugins, nullptr);
    const int index = XPLMAppendMenuItem(plugins, "Tavermond - ZYR", nullptr, 1);
    EXPECT_EQ(index, 0);
    XPLMMenuID top = XPLMCreateMenu("Tavermond - ZYR", plugins, index, on_menu, const_cast<char*>("top"));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(XPLMAppendMenuItem(top, "Enable package", const_cast<char*>("enable"), 1), 0);
    XPLMAppendMenuSeparator(top);
    const int sub_index = XPLMAppendMenuItem(top, "Hangar", nullptr, 1);
    XPLMMenuID sub = XPLMCreateMenu("Hangar", top, sub_index, on_menu, const_cast<char*>("sub"));
    XPLMAppendMenuItem(sub, "Repair", const_cast<char*>("repair"), 1);

    EXPECT_EQ(host().menu_lines(),
              (std::vector<std::string>{"Plugins", "  Tavermond - ZYR", "    Enable package", "    ----", "    Hangar",
                                        "      Repair"}));
    struct Case {
        const char* path;
        bool found;
    };
    const Case cases[] = {
        {"Tavermond - ZYR/Enable package", true}, {"Plugins/Tavermond - ZYR/Hangar/Repair", true},
        {"Tavermond - ZYR/Hangar", false},        {"Tavermond - ZYR", false},
        {"Tavermond - ZYR/Missing", false},       {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host().click_menu(c.path), c.found) << c.path;
    }
    EXPECT_EQ(mChosen, (std::vector<std::string>{"top:enable", "sub:repair"}));

    // Taking out item 0 moves "Hangar" from index 2 to 1, so the sub-menu has to follow its item,
    // not the index it was created with.
    XPLMRemoveMenuItem(top, 0);
    EXPECT_FALSE(host().click_menu("Tavermond - ZYR/Enable package"));
    EXPECT_TRUE(host().click_menu("Tavermond - ZYR/Hangar/Repair")) << "the sub-menu moved up with its item";
    XPLMRemoveMenuItem(top, 9); // harmless
    EXPECT_EQ(XPLMCreateMenu("Nowhere", top, 7, on_menu, nullptr), nullptr);
    int not_a_menu = 0;
    EXPECT_EQ(XPLMAppendMenuItem(&not_a_menu, "x", nullptr, 1), -1);
}

} // namespace
