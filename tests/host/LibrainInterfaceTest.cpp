#include "host/xplane/LibrainInterface.h"
#include "host/xplane/XPlanePluginsAdapter.h"

#include <StandinHost.h>
#include <XPLMDataAccess.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "FakeSimAdapter.h"
#include "aircraft/dastrel/SF260RainGlass.h"
#include "airframe/ICabinTempProvider.h"
#include "airframe/IDefrostProvider.h"
#include "core/GeneralSettings.h"
#include "host/IRainBridge.h"

using namespace ZYR;
using zyr_standin::Host;

namespace {

// %g keeps six significant digits and drops trailing zeros, so 0.9f becomes "0.9" and 100 becomes
// "100". The expected lists are written in this form.
std::string number(float v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(v));
    return text;
}

// A stand-in for the rain plug-in: it publishes its datarefs and records every
// write as "name=value" in the order received.
class FakeRain
{
public:
    // With false the datarefs are published but no plug-in is announced, so a test can tell
    // whether the bridge looks for the plug-in or just for its items.
    explicit FakeRain(bool installed = true)
    {
        add("librain/initialize", xplmType_Int);
        add("librain/num_glass_use", xplmType_Int);
        const char* floats[] = {"slant_factor",   "gravity_point/x", "gravity_point/y", "gravity_factor",
                                "thrust_point/x", "thrust_point/y",  "thrust_factor",   "max_thrust",
                                "wind_point/x",   "wind_point/y",    "wind_factor",     "wind_normal",
                                "max_tas",        "therm_inertia",   "cabin_temp"};
        for (int g = 0; g < 4; ++g) {
            const std::string base = "librain/glass_" + std::to_string(g) + "/";
            add(base + "obj/filename", xplmType_Data);
            add(base + "obj/load", xplmType_Int);
            for (const char* f : floats)
                add(base + f, xplmType_Float);
            add(base + "hot_air_src", xplmType_FloatArray);
            add(base + "hot_air_radius", xplmType_FloatArray);
            add(base + "hot_air_temp", xplmType_FloatArray);
        }
        // All fourteen are published although the SF260 list uses the first four; a write to a
        // later one would be logged too and break the comparison.
        for (int z = 0; z < 14; ++z) {
            const std::string base = "librain/z_depth_obj_" + std::to_string(z) + "/";
            add(base + "filename", xplmType_Data);
            add(base + "load", xplmType_Int);
        }
        if (installed)
            Host::get().add_peer("librain", LibrainInterface::mSignature);
    }
    // The host holds plain pointers to the items, so the accessors are unregistered here, while
    // the items still exist; members are destroyed only after this body has run.
    ~FakeRain()
    {
        for (auto& item : mItems)
            XPLMUnregisterDataAccessor(item->ref);
    }

    // The result is move-constructed from the log, which leaves the log empty. Calling this and
    // ignoring the result is the way to drop earlier writes.
    std::vector<std::string> take() { return std::move(mWrites); }

private:
    // Handed to the host as the reference of its accessor. The callbacks are static, so owner is
    // their only way back to the log.
    struct Item {
        FakeRain* owner;
        std::string name;
        XPLMDataRef ref = nullptr;
    };
    void add(const std::string& name, XPLMDataTypeID type)
    {
        // Each item is allocated on its own, because the host keeps its address and the vector
        // moves its elements when it grows.
        mItems.push_back(std::make_unique<Item>(Item{this, name}));
        Item* item = mItems.back().get();
        // Only the writer that fits the type is given, and no readers at all. The item has to
        // exist before this call, as its address is passed along, so ref is filled in afterwards.
        item->ref =
            XPLMRegisterDataAccessor(name.c_str(), type, 1, nullptr, type == xplmType_Int ? &write_int : nullptr,
                                     nullptr, type == xplmType_Float ? &write_float : nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, type == xplmType_FloatArray ? &write_floats : nullptr,
                                     nullptr, type == xplmType_Data ? &write_bytes : nullptr, item, item);
    }
    static void record(void* ref, const std::string& value)
    {
        Item* item = static_cast<Item*>(ref);
        item->owner->mWrites.push_back(item->name + "=" + value);
    }
    static void write_int(void* ref, int v) { record(ref, std::to_string(v)); }
    static void write_float(void* ref, float v) { record(ref, number(v)); }
    static void write_floats(void* ref, float* v, int offset, int count)
    {
        // The offset is part of the text: two floats of 0.25 written from the start give
        // "@0:0.25,0.25", and the same values written elsewhere would not match.
        std::string text = "@" + std::to_string(offset) + ":";
        for (int i = 0; i < count; ++i)
            text += (i ? "," : "") + number(v[i]);
        record(ref, text);
    }
    static void write_bytes(void* ref, void* v, int offset, int length)
    {
        // Takes exactly the given number of bytes, so a closing zero sent along with a file name
        // would make the text differ from the expected line.
        record(ref, "@" + std::to_string(offset) + ":" + std::string(static_cast<const char*>(v), size_t(length)));
    }

    std::vector<std::unique_ptr<Item>> mItems;
    std::vector<std::string> mWrites;
};

// The ratio is a plain field, so a test can change it between ticks while the bridge keeps using
// the same provider.
struct Defrost : IDefrostProvider {
    float ratio = 0.0f;
    float get_defrost_ratio() const override { return ratio; }
};

struct Cabin : ICabinTempProvider {
    float celsius = 0.0f;
    float get_cabin_temp_c() const override { return celsius; }
};

// What the SF260 set-up writes, glass by glass, as the aircraft's rain set-up
// sheet gives it.
std::vector<std::string> sf260_setup(const std::string& folder)
{
    const char* objects[] = {"PluvenorWindshield", "PluvenorCanopyLeft", "PluvenorCanopyRight", "PluvenorCanopyCenter"};
    const char* names[] = {"slant_factor",   "gravity_point/x", "gravity_point/y", "gravity_factor", "thrust_point/x",
                           "thrust_point/y", "thrust_factor",   "max_thrust",      "wind_point/x",   "wind_point/y",
                           "wind_factor",    "wind_normal",     "max_tas",         "therm_inertia"};
    // One row for each glass, in the order of objects, and one column for each entry of names. Row
    // 0, column 1 thus becomes "librain/glass_0/gravity_point/x=0.5". The texts must look as %g
    // prints them.
    const char* values[4][14] = {
        {"0.9", "0.5", "1.3", "1", "0.5", "-2", "0.75", "3700", "0.5", "-2", "1", "0.9", "100", "20"},
        {"0.7", "-2", "0.5", "1", "1", "2", "0.75", "3700", "1", "2", "1", "0.1", "100", "20"},
        {"0.7", "2", "0.5", "1", "2", "0.5", "0.75", "3700", "0", "2", "1", "0.1", "100", "20"},
        {"1", "0.5", "0.9", "0.2", "0.5", "2", "0.75", "3700", "0.5", "2", "1", "0.1", "100", "20"},
    };
    std::vector<std::string> out = {"librain/num_glass_use=4"};
    for (int g = 0; g < 4; ++g) {
        const std::string base = "librain/glass_" + std::to_string(g) + "/";
        for (int i = 0; i < 14; ++i)
            out.push_back(base + names[i] + "=" + values[g][i]);
        // The same 280 is expected when the cabin provider reports 0 and when no provider is set;
        // tests of both kinds compare with this list.
        out.push_back(base + "cabin_temp=280");
        out.push_back(base + "hot_air_src=@0:0.25,0,0.75,0");
        out.push_back(base + "obj/filename=@0:" + folder + "objects/" + objects[g] + ".OBJ");
        // The load flag follows the file name it applies to, and the comparison holds the bridge
        // to that order.
        out.push_back(base + "obj/load=1");
    }
    const char* zdepth[] = {"CockpitMain", "Instruments", "Seats", "Chocks"};
    for (int z = 0; z < 4; ++z) {
        const std::string base = "librain/z_depth_obj_" + std::to_string(z) + "/";
        out.push_back(base + "filename=@0:" + folder + "objects/SF260_" + zdepth[z] + ".OBJ");
        out.push_back(base + "load=1");
    }
    // Last in the list: all glass and depth objects are written before the rain is switched on.
    out.push_back("librain/initialize=1");
    return out;
}

using Writes = std::vector<std::string>;

class LibrainTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Host::get().reset();
        // The settings are one shared instance. Destroying it before and after each test keeps a
        // switched-off rain setting from reaching the next test.
        GeneralSettings::destroy_instance();
        GeneralSettings::get_instance()->set_setting(SettingsId::advancedrain, true);
        sim.set_plane_path(mFolder);
        // Made after the host's reset, so that its datarefs and its plug-in entry are registered
        // on the clean host.
        rain = std::make_unique<FakeRain>();
    }
    void TearDown() override
    {
        // The fake unregisters its datarefs with the host as it goes, so it has to go before the
        // host is reset.
        rain.reset();
        GeneralSettings::destroy_instance();
        Host::get().reset();
    }
    // Frames of 0.25 s: a tick is due on every fifth.
    static void frames(LibrainInterface& bridge, int count)
    {
        // Four steps add up to exactly 1.0, since 0.25 has no rounding error, and that is not yet
        // past the limit; the fifth makes 1.25. Counting starts at 0 again after a tick, or the
        // next one would come a frame early.
        for (int i = 0; i < count; ++i)
            bridge.update(0.25f);
    }
    void rain_set(bool on) { GeneralSettings::get_instance()->set_setting(SettingsId::advancedrain, on); }

    // Ends in a slash because the expected file names are formed by adding "objects/" straight
    // after it.
    const std::string mFolder = "/X-Plane/Aircraft/SF260/";
    FakeSimAdapter sim;
    std::unique_ptr<FakeRain> rain;
    // The providers and the glass set-up belong to the fixture, so they outlive the bridges, which
    // are locals of the tests.
    Defrost defrost;
    Cabin cabin;
    const XPlane::Dastrel::SF260RainGlass sf260;
};

} // namespace

TEST_F(LibrainTest, WithoutTheRainPluginNothingIsEverWritten)
{
    rain.reset();
    // SetUp has already announced the plug-in, so the host is cleared again before the datarefs
    // alone are published.
    Host::get().reset();
    FakeRain published_only(false); // its datarefs are there, the plug-in is not
    LibrainInterface bridge(sim, ProductId::DASTREL_SF260);
    bridge.set_glass_setup(sf260);
    bridge.set_defrost_provider(defrost);
    bridge.on_enable();
    defrost.ratio = 0.5f;
    // Time for eight ticks with a defrost ratio of 0.5, which would lead to writes if the plug-in
    // were there.
    frames(bridge, 40); // 10 s
    bridge.on_disable();
    EXPECT_EQ(Writes{}, published_only.take());
}

TEST_F(LibrainTest, Sf260FirstTickSetsUpThenOnlyChangesFollow)
{
    LibrainInterface bridge(sim, ProductId::DASTREL_SF260);
    bridge.set_glass_setup(sf260);
    bridge.set_defrost_provider(defrost);
    bridge.set_cabin_temp_provider(cabin);
    bridge.on_enable();
    frames(bridge, 4); // exactly 1 s: not yet
    EXPECT_EQ(Writes{}, rain->take());
    frames(bridge, 1);
    EXPECT_EQ(sf260_setup(mFolder), rain->take()); // values of 0 at the start are not passed on

    // A second tick with unchanged inputs has nothing to pass on.
    frames(bridge, 5);
    EXPECT_EQ(Writes{}, rain->take());

    struct Step {
        float ratio;
        float celsius;
        Writes expected;
    };
    // Each step starts from the state the one before has left. Defrost at 0.5 gives radii of 0.25
    // on glass 0 alone, while a new cabin temperature goes to all four glasses. The third step
    // repeats the second and expects no writes.
    const Step steps[] = {
        {0.5f, 0.0f, {"librain/glass_0/hot_air_radius=@0:0.25,0.25", "librain/glass_0/hot_air_temp=@0:336,336"}},
        {0.5f,
         20.0f,
         {"librain/glass_0/cabin_temp=296", "librain/glass_1/cabin_temp=296", "librain/glass_2/cabin_temp=296",
          "librain/glass_3/cabin_temp=296"}},
        {0.5f, 20.0f, {}},
        // Back to no defrost: the radii shrink, the temperatures keep their last values.
        {0.0f, 20.0f, {"librain/glass_0/hot_air_radius=@0:0,0"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(number(s.ratio) + " / " + number(s.celsius));
        // The inputs change before the four quiet frames, so a bridge that reacted at once and not
        // at its tick would fail the first check.
        defrost.ratio = s.ratio;
        cabin.celsius = s.celsius;
        frames(bridge, 4);
        EXPECT_EQ(Writes{}, rain->take()); // between ticks nothing is read or written
        frames(bridge, 1);
        EXPECT_EQ(s.expected, rain->take());
    }
}

TEST_F(LibrainTest, WithoutAGlassSetUpItOnlySwitchesTheRainOn)
{
    // No glass set-up is given, so although both providers report values, neither defrost nor
    // cabin temperature is written.
    LibrainInterface bridge(sim, ProductId(1));
    bridge.set_defrost_provider(defrost);
    bridge.set_cabin_temp_provider(cabin);
    bridge.on_enable();
    defrost.ratio = 0.8f;
    cabin.celsius = 15.0f;
    frames(bridge, 5);
    EXPECT_EQ(Writes{"librain/initialize=1"}, rain->take());
    defrost.ratio = 0.3f;
    // Four more ticks with a changed ratio: the switch-on is not repeated either.
    frames(bridge, 20);
    EXPECT_EQ(Writes{}, rain->take());
}

TEST_F(LibrainTest, SettingOffSwitchesOffOnceAndOnAgainRepeatsTheSetUp)
{
    LibrainInterface bridge(sim, ProductId::DASTREL_SF260);
    bridge.set_glass_setup(sf260);
    bridge.on_enable();
    frames(bridge, 5);
    // Drops the first set-up, so the checks that follow see only what the setting causes.
    rain->take();
    rain_set(false);
    frames(bridge, 4);
    EXPECT_EQ(Writes{}, rain->take()); // at the next tick, not before
    frames(bridge, 1);
    EXPECT_EQ(Writes{"librain/initialize=0"}, rain->take());
    // Three more ticks while off: the 0 is written once and not repeated.
    frames(bridge, 15);
    EXPECT_EQ(Writes{}, rain->take());
    // The whole list is expected again, unchanged values included, so the bridge must not hold
    // them back as already sent.
    rain_set(true);
    frames(bridge, 5);
    EXPECT_EQ(sf260_setup(mFolder), rain->take());
}

TEST_F(LibrainTest, PauseStopsTheTimerAndDisableSwitchesOff)
{
    LibrainInterface bridge(sim, ProductId::DASTREL_SF260);
    bridge.set_glass_setup(sf260);
    bridge.on_enable();
    bridge.on_disable(); // not initialised: nothing to switch off
    // 0.75 s has passed when the pause begins, and the 5 s of paused frames add nothing. One more
    // frame makes exactly 1.0, still no tick, and the next makes 1.25. The set-up then comes
    // without another on_enable after the early on_disable.
    frames(bridge, 3);
    sim.set_paused(true);
    frames(bridge, 20);
    EXPECT_EQ(Writes{}, rain->take());
    sim.set_paused(false);
    frames(bridge, 1);
    EXPECT_EQ(Writes{}, rain->take()); // 1 s of unpaused time, not more
    frames(bridge, 1);
    EXPECT_EQ(sf260_setup(mFolder), rain->take());
    bridge.on_disable();
    EXPECT_EQ(Writes{"librain/initialize=0"}, rain->take());
    // The rain is already off, so a second call writes nothing.
    bridge.on_disable();
    EXPECT_EQ(Writes{}, rain->take());
}

TEST_F(LibrainTest, TheHostsBridgeForTheSf260SetsItsGlassUp)
{
    XPlanePluginsAdapter plugins;
    // The test never hands over a glass set-up itself; the adapter has to choose it from the
    // product. No providers are set either, and the list is still the full one.
    std::unique_ptr<IRainBridge> bridge = plugins.create_rain_bridge(sim, ProductId::DASTREL_SF260);
    // ASSERT ends the test here if no bridge was made, before the pointer is used.
    ASSERT_NE(bridge, nullptr);
    bridge->on_enable();
    for (int frame = 0; frame < 5; ++frame)
        bridge->update(0.25f);
    EXPECT_EQ(sf260_setup(mFolder), rain->take());
    bridge->on_disable();
}
