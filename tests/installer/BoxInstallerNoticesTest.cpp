#include <gtest/gtest.h>

#include "../ui/UiFixture.h"
#include "installer/BoxInstallerNotices.h"

namespace ZYR {
namespace {

bool shown(const std::string& title)
{
    zyr_standin::WindowInfo info;
    return zyr_standin::Host::get().window_info(zyr_standin::Host::get().find_window(title), info) && info.visible;
}

class BoxInstallerNoticesTest : public ZYRTest::UiTest
{
protected:
    void release() override { notices.reset(); }
    InstallerNotice box(const char* title, int width, int height)
    {
        InstallerNotice notice;
        notice.title = title;
        notice.lines = {"line one", "line two"};
        notice.width = width;
        notice.height = height;
        return notice;
    }
    void click_at(const std::string& title, int x, int y)
    {
        zyr_standin::WindowInfo info;
        ASSERT_TRUE(host().window_info(host().find_window(title), info)) << title;
        EXPECT_TRUE(host().click(info.left + x, info.top - y));
    }
    std::unique_ptr<BoxInstallerNotices> notices;
};

TEST_F(BoxInstallerNoticesTest, ReplacedBoxesStayOpenAndTheQuestionAnswersOnce)
{
    notices = std::make_unique<BoxInstallerNotices>(*graphics);
    notices->show_message(box("First", 600, 100));
    notices->show_flight_model_notice(box("Flight model", 600, 130));
    notices->show_message(box("Second", 600, 120));
    frame();
    EXPECT_TRUE(shown("First"));
    EXPECT_TRUE(shown("Flight model"));
    EXPECT_TRUE(shown("Second"));
    notices->close_message();
    frame();
    EXPECT_TRUE(shown("First"));
    EXPECT_FALSE(shown("Second"));

    // Buttons of a 500 x 100 question: Yes at x 180, No at x 260, both at y 75.
    const struct {
        int x;
        bool yes;
    } answers[] = {{180, true}, {260, false}};
    for (const auto& a : answers) {
        std::vector<bool> heard;
        notices->ask(box("Question", 500, 100), [&heard](bool yes) { heard.push_back(yes); });
        frame();
        ASSERT_TRUE(shown("Question"));
        click_at("Question", a.x + 30, 75 + 10);
        frame();
        EXPECT_EQ(heard, std::vector<bool>{a.yes});
        EXPECT_FALSE(shown("Question"));
    }

    bool heard = false;
    notices->ask(box("Cancelled", 500, 100), [&heard](bool) { heard = true; });
    frame();
    ASSERT_TRUE(shown("Cancelled"));
    notices->cancel_questions();
    frame();
    EXPECT_FALSE(shown("Cancelled"));
    EXPECT_FALSE(heard);
}

} // namespace
} // namespace ZYR
