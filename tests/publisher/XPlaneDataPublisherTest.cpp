#include <XPLMDataAccess.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <StandinHost.h>
#include <gtest/gtest.h>

#include "core/DataContainer.h"
#include "core/GeneralSettings.h"
#include "host/DataPublisherArray.h"
#include "host/xplane/XPlaneDataPublisher.h"

namespace ZYR {
namespace {

using zyr_standin::Host;

// The host with the publisher; reads and writes go through the SDK as another plug-in's would.
class XPlaneDataPublisherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The host and the settings are single instances shared by the whole process, so peers,
        // names or settings of an earlier test would otherwise carry over.
        Host::get().reset();
        GeneralSettings::destroy_instance();
    }
    void TearDown() override
    {
        // The publisher goes first, while the host still knows the names it has to withdraw.
        publisher.reset();
        GeneralSettings::destroy_instance();
        Host::get().reset();
    }
    // Kept out of SetUp() because the browser test puts its peers and settings in place before the
    // publisher exists.
    void make() { publisher = std::make_unique<XPlaneDataPublisher>(); }
    static XPLMDataRef find(const char* name) { return XPLMFindDataRef(name); }
    // An unknown name gives false as well, so a false answer alone does not prove that the name is
    // published.
    static bool writable(const char* name)
    {
        for (const auto& info : Host::get().published_datarefs()) {
            if (info.name == name) {
                return info.writable;
            }
        }
        return false;
    }

    std::unique_ptr<XPlaneDataPublisher> publisher;
};

TEST_F(XPlaneDataPublisherTest, ScalarsAreReadAndWrittenThroughTheCallersFunctions)
{
    make();
    int number = 3;
    float value = 1.5f;
    // Counts the setter's calls, to tell a write that was stopped earlier from one that arrived
    // and was then ignored.
    int float_writes = 0;
    publisher->publish_int(
        "tavermond/zyr/test/int", [&] { return number; }, [&](int v) { number = v; });
    publisher->publish_float(
        "tavermond/zyr/test/float", [&] { return value; },
        [&](float v) {
            ++float_writes;
            value = v;
        });
    // The empty setter is what makes a name read-only. The getter doubles the shared value, so it
    // gives 5.0 once 2.5 has been written to the other name.
    publisher->publish_float("tavermond/zyr/test/readonly", [&] { return value * 2; }, {});

    EXPECT_EQ(XPLMGetDatai(find("tavermond/zyr/test/int")), 3);
    XPLMSetDatai(find("tavermond/zyr/test/int"), 9);
    EXPECT_EQ(number, 9);
    XPLMSetDataf(find("tavermond/zyr/test/float"), 2.5f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FLOAT_EQ(XPLMGetDataf(find("tavermond/zyr/test/readonly")), 5.0f);
    EXPECT_FALSE(writable("tavermond/zyr/test/readonly"));
    EXPECT_TRUE(writable("tavermond/zyr/test/float"));

    // Another plug-in's NaN or infinity never reaches the simulation.
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity()}) {
        XPLMSetDataf(find("tavermond/zyr/test/float"), bad);
    }
    // The single call is the write of 2.5; the three bad numbers added none.
    EXPECT_EQ(float_writes, 1);
    EXPECT_FLOAT_EQ(value, 2.5f);
    // A write to the read-only one changes nothing.
    XPLMSetDataf(find("tavermond/zyr/test/readonly"), 7.0f);
    EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(XPlaneDataPublisherTest, ArrayReadsGiveTheWrittenElementsOfTheRequestedRange)
{
    make();
    int reads = 0;
    // The reader fills all four elements whatever range was asked for, and the publisher hands on
    // the requested part.
    publisher->publish_float_array("tavermond/zyr/test/floats", 4,
                                   [&](IDataPublisherArray<float>& view) {
                                       ++reads;
                                       for (int i = 0; i < 4; ++i) {
                                           view.set_at(i, 10.0f + i);
                                       }
                                   },
                                   {});
    publisher->publish_int_array("tavermond/zyr/test/ints", 4,
                                 [](IDataPublisherArray<int>& view) { view.set_at(1, 42); }, {});
    XPLMDataRef floats = find("tavermond/zyr/test/floats");
    XPLMDataRef ints = find("tavermond/zyr/test/ints");
    struct Case {
        int offset;
        int max;
        int answer;
        std::vector<float> expected; // of a buffer of 8 starting at -1
    };
    // The answer is how many elements lie in both the array and the request. Offset 2 with room
    // for 8 leaves elements 2 and 3, so the answer is 2 and the values 12 and 13 land at the start
    // of the buffer. In the last row offset plus maximum would overflow an int, so the 3 has to
    // come from 4 - 1 and not from that sum.
    const Case cases[] = {
        {0, 4, 4, {10, 11, 12, 13, -1, -1, -1, -1}},
        {2, 8, 2, {12, 13, -1, -1, -1, -1, -1, -1}},
        {3, 1, 1, {13, -1, -1, -1, -1, -1, -1, -1}},
        {4, 8, 0, {-1, -1, -1, -1, -1, -1, -1, -1}},
        {-1, 4, 0, {-1, -1, -1, -1, -1, -1, -1, -1}},
        {0, 0, 0, {-1, -1, -1, -1, -1, -1, -1, -1}},
        {0, -5, 0, {-1, -1, -1, -1, -1, -1, -1, -1}},
        {1, std::numeric_limits<int>::max(), 3, {11, 12, 13, -1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        // The reader never gives -1, so places that were not filled stay recognisable.
        std::vector<float> buffer(8, -1.0f);
        EXPECT_EQ(XPLMGetDatavf(floats, buffer.data(), c.offset, c.max), c.answer) << c.offset << "/" << c.max;
        EXPECT_EQ(buffer, c.expected) << c.offset << "/" << c.max;
    }
    // With a null buffer the SDK's array read asks for the size, which is the full 4 even though
    // the maximum is 0.
    EXPECT_EQ(XPLMGetDatavf(floats, nullptr, 0, 0), 4);

    // Only the element the reader wrote changes.
    std::vector<int> buffer = {-1, -1, -1, -1};
    // The answer counts the elements in the range, not those the reader set: it is 4 although only
    // element 1 was written.
    EXPECT_EQ(XPLMGetDatavi(ints, buffer.data(), 0, 4), 4);
    EXPECT_EQ(buffer, (std::vector<int>{-1, 42, -1, -1}));

    // Writes are accepted and have no effect.
    const int before = reads;
    float written[2] = {1, 2};
    XPLMSetDatavf(floats, written, 0, 2);
    EXPECT_EQ(reads, before);
}

TEST_F(XPlaneDataPublisherTest, TheViewIgnoresIndexesOutsideIt)
{
    const int values[3] = {5, 6, 7};
    // The values are const, so the view has to hold what set_at() stores elsewhere and leave the
    // source as it was.
    DataPublisherArray<int> view(values, 3);
    for (int index : {-1, 3, 100}) {
        view.set_at(index, 9);
        // The 0 differs from 5, 6 and 7 and from the 9 just offered, so neither a neighbour nor
        // the refused value came back.
        EXPECT_EQ(view.get_at(index), 0) << index;
        EXPECT_FALSE(view.is_written(index));
    }
    EXPECT_EQ(view.get_at(2), 7);
    EXPECT_FALSE(view.is_written(2));
    view.set_at(2, 8);
    EXPECT_EQ(view.get_at(2), 8);
    EXPECT_TRUE(view.is_written(2));
}

TEST_F(XPlaneDataPublisherTest, UnpublishingWithdrawsEverythingAndTheNamesCanBePublishedAgain)
{
    make();
    const char* names[] = {"tavermond/zyr/a", "tavermond/zyr/b", "tavermond/zyr/c", "tavermond/zyr/d"};
    // The second round uses the same publisher and the same names, so a name left behind by the
    // first would show.
    for (int round = 0; round < 2; ++round) {
        publisher->publish_int(names[0], [] { return 1; }, {});
        publisher->publish_float(names[1], [] { return 2.0f; }, {});
        publisher->publish_int_array(names[2], 2, [](IDataPublisherArray<int>&) {}, {});
        publisher->publish_float_array(names[3], 2, [](IDataPublisherArray<float>&) {}, {});
        for (const char* name : names) {
            EXPECT_TRUE(Host::get().is_published(name)) << name << " round " << round;
        }
        EXPECT_EQ(XPLMGetDatai(find(names[0])), 1);
        publisher->unpublish_data();
        for (const char* name : names) {
            EXPECT_FALSE(Host::get().is_published(name)) << name << " round " << round;
        }
    }
    // No unpublish_data() this time: destroying the publisher has to withdraw the name by itself.
    publisher->publish_int(names[0], [] { return 1; }, {});
    publisher.reset();
    EXPECT_FALSE(Host::get().is_published(names[0]));
}

TEST_F(XPlaneDataPublisherTest, BrowsersAreToldOfEachNameWhilePublishDrefsIsOn)
{
    struct Case {
        bool first;
        bool second;
        bool setting;
        std::size_t first_messages;
        std::size_t second_messages;
    };
    // The first row shows that the second browser is told even when the first is absent, the
    // second row that each gets its own message, and the third that both stay silent without the
    // setting.
    const Case cases[] = {
        {false, true, true, 0, 1},
        {true, true, true, 1, 1},
        {true, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        Host::get().reset();
        GeneralSettings::destroy_instance();
        // For a browser that is not there, -1 is the SDK's value for no plug-in, and its inbox is
        // skipped below.
        const XPLMPluginID first =
            c.first ? Host::get().add_peer("DataRefEditor", XPlaneDataPublisher::FIRST_BROWSER_SIGNATURE) : -1;
        const XPLMPluginID second =
            c.second ? Host::get().add_peer("Browser", XPlaneDataPublisher::SECOND_BROWSER_SIGNATURE) : -1;
        // The last row loads nothing and so relies on the setting being off in a new instance.
        if (c.setting) {
            DataContainer settings;
            settings.set_bool("generalsettings.publish_drefs", true);
            GeneralSettings::get_instance()->load_state(settings);
        }
        make();
        publisher->publish_int("tavermond/zyr/announced", [] { return 0; }, {});
        if (first >= 0) {
            const auto inbox = Host::get().inbox(first);
            EXPECT_EQ(inbox.size(), c.first_messages);
            if (!inbox.empty()) {
                EXPECT_EQ(inbox[0].message, XPlaneDataPublisher::MSG_ADD_DATAREF);
            }
        }
        if (second >= 0) {
            EXPECT_EQ(Host::get().inbox(second).size(), c.second_messages);
        }
        publisher.reset();
    }
}

} // namespace
} // namespace ZYR
