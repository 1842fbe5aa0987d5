/*
 * Drives a simulated X-Plane host from both sides: the tests call the XPLM data access functions
 * as a plug-in would, and read or write the same items through host(). Items come from define(),
 * from tab-separated catalogue files, from an aircraft package or from accessors the test
 * registers, and a handle from XPLMFindDataRef then leads to them. Refused calls rarely show in
 * their return value, so the tests also compare what the host has noted in misuses(),
 * known_read_only_writes() and its log. Those notes add up within a test until the host is reset,
 * which makes the order of calls inside a test part of what it checks.
 */
#include "HostFixture.h"
#include "TempDir.h"
#include "XPLMDataAccess.h"
#include "XPLMUtilities.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <vector>

using zyr_standin::DataType;

namespace {

class DataRefsTest : public HostFixture
{};

TEST_F(DataRefsTest, ScalarsAnswerOnlyTheirOwnTypeAndHonourWritable)
{
    // A row holds what each getter answers after all three setters have run on one item. Only the
    // getter of the item's own type may answer something other than 0, and a read-only item
    // answers 0 everywhere.
    struct Case {
        const char* name;
        DataType type;
        bool writable;
        int expected_int; // after XPLMSetDatai(7), XPLMSetDataf(2.5), XPLMSetDatad(4.25)
        float expected_float;
        double expected_double;
    };
    const Case cases[] = {
        {"test/int", DataType::Int, true, 7, 0.0f, 0.0},
        {"test/float", DataType::Float, true, 0, 2.5f, 0.0},
        {"test/double", DataType::Double, true, 0, 0.0f, 4.25},
        {"test/float_ro", DataType::Float, false, 0, 0.0f, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host().define(c.name, c.type, 1, c.writable);
        XPLMDataRef ref = XPLMFindDataRef(c.name);
        ASSERT_NE(ref, nullptr);
        // All setters run before the first getter, so a setter that converted its value would be
        // caught: 4.25 stored into test/int would leave 4 where 7 is expected.
        XPLMSetDatai(ref, 7);
        XPLMSetDataf(ref, 2.5f);
        XPLMSetDatad(ref, 4.25);
        // Getters do not convert either: test/int holds 7, yet XPLMGetDataf and XPLMGetDatad
        // answer 0 for it.
        EXPECT_EQ(XPLMGetDatai(ref), c.expected_int);
        EXPECT_FLOAT_EQ(XPLMGetDataf(ref), c.expected_float);
        EXPECT_DOUBLE_EQ(XPLMGetDatad(ref), c.expected_double);
    }
    // The host itself writes whatever it likes.
    host().set_float("test/float_ro", 9.5f);
    EXPECT_FLOAT_EQ(XPLMGetDataf(XPLMFindDataRef("test/float_ro")), 9.5f);
}

TEST_F(DataRefsTest, UnknownNamesGiveNullAndNullIsHarmless)
{
    // The name lies outside sim/ on purpose. A missing name under sim/ may be noted as a misuse,
    // which would upset the count of five below.
    EXPECT_EQ(XPLMFindDataRef("no/such/dataref"), nullptr);
    EXPECT_EQ(XPLMFindDataRef(nullptr), nullptr);
    // The buffer starts with values other than 0, so a read through a null handle that cleared or
    // filled it would show in values[0].
    float values[4] = {1, 2, 3, 4};
    char bytes[4] = {'a', 'b', 'c', 0};
    XPLMSetDatai(nullptr, 1);
    XPLMSetDataf(nullptr, 1);
    XPLMSetDatad(nullptr, 1);
    XPLMSetDatavf(nullptr, values, 0, 4);
    XPLMSetDatab(nullptr, bytes, 0, 4);
    EXPECT_EQ(XPLMGetDatai(nullptr), 0);
    EXPECT_EQ(XPLMGetDataf(nullptr), 0.0f);
    EXPECT_EQ(XPLMGetDatad(nullptr), 0.0);
    EXPECT_EQ(XPLMGetDatavf(nullptr, values, 0, 4), 0);
    EXPECT_EQ(XPLMGetDatavi(nullptr, nullptr, 0, 0), 0);
    EXPECT_EQ(XPLMGetDatab(nullptr, bytes, 0, 4), 0);
    EXPECT_EQ(values[0], 1.0f);
    // A handle the host never gave reads as nothing too.
    int not_a_handle = 0;
    // The pointer is valid memory but was never handed out by the host, so the host has to
    // recognise its handles rather than take any address that is not null.
    EXPECT_EQ(XPLMGetDatai(&not_a_handle), 0);
    // The writes went nowhere: each kind is noted once against the plug-in, the reads not at all.
    const std::vector<std::string> misuses = host().misuses();
    // One note for each setter called above: Datai, Dataf, Datad, Datavf and Datab. The six reads
    // through null and the one through the foreign pointer add none. The assertion stops the test,
    // as the loop would pass on an empty list.
    ASSERT_EQ(misuses.size(), 5u);
    for (const std::string& line : misuses) {
        // rfind with position 0 can match only at the start of the line, so this is a prefix test.
        EXPECT_EQ(line.rfind("(no handle): XPLMSetData", 0), 0u) << line;
        EXPECT_NE(line.find("writes through a missing handle, ignored"), std::string::npos) << line;
    }
}

TEST_F(DataRefsTest, Host12LacksTheOlderHostsLightItemsAndNeverDimsLights)
{
    const char* const landing = "sim/graphics/animation/lights/airplane_landing_light";
    const char* const attenuation = "sim/graphics/misc/light_attenuation";
    // Looked up before the version changes and kept, because the test needs a handle whose item
    // later disappears from the host.
    XPLMDataRef on_11 = XPLMFindDataRef(landing);
    ASSERT_NE(on_11, nullptr);
    EXPECT_EQ(host().get_float(attenuation), 0.0f);

    // The version changes on the running host without a reset, so handles and notes from before
    // stay in play.
    host().set_versions(12100);
    EXPECT_EQ(XPLMFindDataRef(landing), nullptr);
    EXPECT_EQ(XPLMFindDataRef("sim/graphics/animation/lights/airplane_taxi_light"), nullptr);
    // Looking up an item that another host version has is ordinary plug-in behaviour and is not
    // noted, unlike the name further down that belongs to no version.
    EXPECT_TRUE(host().misuses().empty()) << "an older host's item looked up";
    EXPECT_EQ(XPLMGetDataf(XPLMFindDataRef(attenuation)), 1.0f);
    float values[9] = {};
    // The old handle now acts like a missing one: 9 elements are asked for and 0 are delivered.
    // Reading through it is still no misuse; the write after it is.
    EXPECT_EQ(XPLMGetDatavf(on_11, values, 0, 9), 0);
    EXPECT_TRUE(host().misuses().empty()) << "a read through a missing handle";
    XPLMSetDatavf(on_11, values, 0, 9);
    ASSERT_EQ(host().misuses().size(), 1u);
    EXPECT_EQ(host().misuses()[0].rfind(std::string(landing) + ": XPLMSetDatavf writes through a missing handle", 0),
              0u)
        << host().misuses()[0];
    // A name no host has is still a fault.
    EXPECT_EQ(XPLMFindDataRef("sim/graphics/animation/lights/airplane_no_light"), nullptr);
    // The first of the two is the write through the old handle, the second this lookup.
    EXPECT_EQ(host().misuses().size(), 2u);

    host().set_versions(11550);
    // Going back to 11 brings back the very same handle, so a plug-in's stored pointer works again
    // without a new lookup.
    EXPECT_EQ(XPLMFindDataRef(landing), on_11);
    EXPECT_EQ(host().get_float(attenuation), 0.0f);
}

TEST_F(DataRefsTest, AHostBefore11LacksWhatItsListLacksAndTheNewerWindowFunctions)
{
    const char* const on_ground = "sim/flightmodel2/gear/on_ground";
    // Taken while the item exists, to compare with the handle found after the version has gone
    // down and up again.
    XPLMDataRef on_11 = XPLMFindDataRef(on_ground);
    ASSERT_NE(on_11, nullptr);
    ASSERT_NE(XPLMFindSymbol("XPLMSetWindowGravity"), nullptr);

    host().set_versions(10410);
    EXPECT_EQ(XPLMFindDataRef(on_ground), nullptr);
    // The host's own view must agree with the plug-in's lookup: the item is gone for both, not
    // merely hidden from XPLMFindDataRef.
    EXPECT_FALSE(host().has_dataref(on_ground));
    EXPECT_TRUE(host().misuses().empty()) << "a newer host's item looked up";
    EXPECT_EQ(XPLMFindSymbol("XPLMSetWindowGravity"), nullptr);
    // Shows that the older host still has a list of its own; without this the null answers above
    // would also fit a host with no items at all.
    EXPECT_NE(XPLMFindDataRef("sim/flightmodel/failures/onground_any"), nullptr);

    host().set_versions(11550);
    EXPECT_EQ(XPLMFindDataRef(on_ground), on_11);
}

TEST_F(DataRefsTest, ArrayReadsCopyTheElementsThatExist)
{
    host().define("test/floats", DataType::FloatArray, 4);
    host().set_float_array("test/floats", {10, 11, 12, 13});
    XPLMDataRef ref = XPLMFindDataRef("test/floats");
    struct Case {
        int offset, max, expected_count;
        // Slots that still hold -1 prove that the read did not touch the buffer beyond the count
        // it returned.
        std::vector<float> expected; // the buffer of 3 afterwards, filled with -1 before
    };
    // With 4 elements, offset 2 and max 3 leave only elements 2 and 3, so the count is 2 and the
    // third slot stays -1. An offset equal to the size, a negative offset and a max of 0 each copy
    // nothing.
    const Case cases[] = {
        {0, 3, 3, {10, 11, 12}}, {2, 3, 2, {12, 13, -1}},  {3, 1, 1, {13, -1, -1}},
        {4, 3, 0, {-1, -1, -1}}, {-1, 3, 0, {-1, -1, -1}}, {0, 0, 0, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << " max " << c.max);
        std::vector<float> buffer(3, -1.0f);
        EXPECT_EQ(XPLMGetDatavf(ref, buffer.data(), c.offset, c.max), c.expected_count);
        EXPECT_EQ(buffer, c.expected);
    }
    // A null buffer asks for the array's size, so the answer is 4 although max is 0; the same
    // offset and max with a real buffer gave 0 above.
    EXPECT_EQ(XPLMGetDatavf(ref, nullptr, 0, 0), 4);
    float in[3] = {1, 2, 3};
    // Elements 2 and 3 take the values 1 and 2; the third value has no element to go to and is
    // dropped, and the array does not grow.
    XPLMSetDatavf(ref, in, 2, 3); // clipped at the end of the array
    EXPECT_EQ(host().get_float_array("test/floats"), (std::vector<float>{10, 11, 1, 2}));
    EXPECT_EQ(XPLMGetDatavi(ref, nullptr, 0, 0), 0); // not an int array
}

// The plug-in's side of a published dataref. Its address is given to the host as the refcon and
// comes back as the void pointer of the accessors, so the object must outlive every call that can
// reach them.
struct Published {
    int value = 3;
    float floats[4] = {1, 2, 3, 4};
    // Counts calls of read_value only, not of read_floats. It lets a test tell whether the host
    // really asked the accessor.
    int reads = 0;
};

int read_value(void* ref)
{
    auto* p = static_cast<Published*>(ref);
    ++p->reads;
    return p->value;
}

void write_value(void* ref, int value)
{
    static_cast<Published*>(ref)->value = value;
}

// Answers a null buffer with the size, 4, as the host's own arrays do. Otherwise it copies from
// offset until the array or max ends: offset 3 with max 2 copies the single value 4 and returns 1.
int read_floats(void* ref, float* out, int offset, int max)
{
    auto* p = static_cast<Published*>(ref);
    if (out == nullptr) {
        return 4;
    }
    int n = 0;
    for (int i = offset; i < 4 && n < max; ++i, ++n) {
        out[n] = p->floats[i];
    }
    return n;
}

// Registers a writable int whose reads and writes both get p as refcon. The accessors of all other
// types are null, so only int calls reach p. Returns null when the host refuses the name.
XPLMDataRef publish_int(Published& p, const char* name)
{
    return XPLMRegisterDataAccessor(name, xplmType_Int, 1, read_value, write_value, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &p, &p);
}

TEST_F(DataRefsTest, MisuseIsAnsweredAsTheHostDoesAndCountedOnceWithItsCall)
{
    host().define("test/int", DataType::Int);
    host().define("test/float_ro", DataType::Float, 1, false);
    host().define("test/ints", DataType::IntArray, 2);
    host().define("test/override", DataType::Int);
    // The last argument names the item that must be set before a plug-in may write this one.
    // test/override has just been defined and is still 0, so the item starts out locked.
    host().define("test/overridden", DataType::Float, 1, true, "test/override");
    host().set_int("test/int", 5);
    host().set_float("test/float_ro", 1.5f);
    host().set_int_array("test/ints", {1, 2});
    // Declared in the test's own scope because the accessors keep using its address through all
    // the cases.
    Published first;
    ASSERT_NE(publish_int(first, "test/published"), nullptr);
    struct Case {
        const char* what;
        // The call has no access to the loop, so each row brings its whole action with it. Float
        // results are turned into int to fit one answer type: 1.5 times 10 is compared as 15.
        std::function<int()> call; // the plug-in's call and what it answered
        int answer;
        // Must be the beginning of the noted line, not just a part of it. The caller's address
        // follows later in the line and is checked separately.
        const char* fault; // in the misuse's line
    };
    int two[2] = {8, 9};
    // The rows share the items defined above, so their order matters: the write past the end
    // leaves 8 in element 1 of test/ints, which the read past the end before it still expects to
    // be 2.
    const Case cases[] = {
        {"float read of an int", [] { return static_cast<int>(XPLMGetDataf(XPLMFindDataRef("test/int"))); }, 0,
         "test/int: XPLMGetDataf on type int, answered with 0"},
        {"int write of an int array",
         [] {
             // A scalar write does not fall back to element 0: the array's first element stays 1.
             XPLMSetDatai(XPLMFindDataRef("test/ints"), 7);
             return host().get_int_array("test/ints")[0];
         },
         1, "test/ints: XPLMSetDatai on type int[2]"},
        {"write of a read-only float",
         [] {
             XPLMSetDataf(XPLMFindDataRef("test/float_ro"), 9.0f);
             return static_cast<int>(host().get_float("test/float_ro") * 10);
         },
         15, "test/float_ro: XPLMSetDataf writes a read-only item, ignored"},
        {"write while its override is off",
         [] {
             XPLMSetDataf(XPLMFindDataRef("test/overridden"), 9.0f);
             return static_cast<int>(host().get_float("test/overridden"));
         },
         0, "test/overridden: XPLMSetDataf writes an item the host takes only while test/override is set, ignored"},
        {"a name registered twice",
         [] {
             // This object dies when the lambda returns. That is acceptable only because the
             // registration is refused and the host never calls into it.
             Published second;
             return publish_int(second, "test/published") == nullptr && host().get_int("test/published") == 3 ? 1 : 0;
         },
         1, "test/published: XPLMRegisterDataAccessor registers a name already registered, refused"},
        {"read past the end", [&two] { return XPLMGetDatavi(XPLMFindDataRef("test/ints"), two, 1, 2) * 10 + two[0]; },
         12, "test/ints: XPLMGetDatavi elements 1 to 2 of 2, only those that exist taken"},
        {"write past the end",
         [] {
             // Element 1 takes the 8; the 9 would belong to element 2, which does not exist. The
             // part that fits is written even though the call is noted.
             int in[2] = {8, 9};
             XPLMSetDatavi(XPLMFindDataRef("test/ints"), in, 1, 2);
             return host().get_int_array("test/ints")[1];
         },
         8, "test/ints: XPLMSetDatavi elements 1 to 2 of 2"},
        {"a host name the host lacks", [] { return XPLMFindDataRef("sim/cockpit2/no_such_item") == nullptr ? 1 : 0; },
         1, "sim/cockpit2/no_such_item: XPLMFindDataRef names no item of the host, no handle"},
        {"a host command the host lacks",
         [] { return XPLMFindCommand("sim/electrical/no_such_command") == nullptr ? 1 : 0; }, 1,
         "sim/electrical/no_such_command: XPLMFindCommand names no command of the host"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Notes from earlier rows remain, so each row is measured against the count just before it
        // and must add exactly one.
        const std::size_t before = host().misuses().size();
        EXPECT_EQ(c.call(), c.answer);
        c.call(); // the same misuse again is not counted again
        const std::vector<std::string> misuses = host().misuses();
        ASSERT_EQ(misuses.size(), before + 1);
        EXPECT_EQ(misuses.back().find(c.fault), 0u) << misuses.back();
        EXPECT_NE(misuses.back().find("; called from test_sdk+0x"), std::string::npos) << misuses.back();
    }
    const std::string log = host().log();
    EXPECT_NE(log.find("stand-in: misuse: test/int: XPLMGetDataf"), std::string::npos) << log;
    // Searches again from one character past the first hit. Only the first row calls XPLMGetDataf,
    // and XPLMGetDatavi does not contain that name, so a second hit could only be a repeated log
    // entry.
    EXPECT_EQ(log.find("XPLMGetDataf", log.find("XPLMGetDataf") + 1), std::string::npos) << "logged once";

    // Neither the host's own side, nor a name of another plug-in or aircraft, nor a whole
    // in-range access is a misuse.
    host().clear_log();
    // Taken after all the misuse rows; every call from here to the comparison below must leave
    // this number unchanged.
    const std::size_t counted = host().misuses().size();
    host().set_float("test/float_ro", 2.0f);
    EXPECT_EQ(host().get_int("test/int"), 5);
    EXPECT_EQ(XPLMFindDataRef("thranda/some/item"), nullptr);
    EXPECT_EQ(XPLMFindDataRef("sim/asdg/panel_type"), nullptr) << "an aircraft's own item under sim/";
    EXPECT_EQ(XPLMGetDatavi(XPLMFindDataRef("test/ints"), two, 0, 2), 2);
    EXPECT_EQ(XPLMGetDatavi(XPLMFindDataRef("test/ints"), nullptr, 0, 0), 2);
    // Set through the plug-in's own call and before the next write, which is the same kind of
    // write that was ignored while the override was 0.
    XPLMSetDatai(XPLMFindDataRef("test/override"), 1);
    XPLMSetDataf(XPLMFindDataRef("test/overridden"), 9.0f);
    EXPECT_EQ(host().get_float("test/overridden"), 9.0f) << "taken under its override";
    EXPECT_EQ(host().misuses().size(), counted) << host().log();
    EXPECT_TRUE(host().known_read_only_writes().empty());
}

TEST_F(DataRefsTest, KnownReadOnlyWritesAreListedApartAndOldWritableItemsFollowTheHostVersion)
{
    ZYRTest::TempDir folder;
    // The columns are name, type, size and writability. In the last one 0 means read-only and <12
    // means writable only on hosts before 12; <x has no version, so that line is dropped.
    std::ofstream(folder.path() + "/datarefs.tsv") << "sim/cockpit2/annunciators/low_voltage\tint\t1\t0\n"
                                                      "sim/aircraft/controls/acf_RSC_mingov_prp\tfloat\t1\t<12\n"
                                                      "cat/old_writable\tfloat\t1\t<12\n"
                                                      "cat/bad_writable\tfloat\t1\t<x\n";
    std::ofstream(folder.path() + "/commands.tsv") << "";
    setenv("ZYR_CATALOGUE_DIR", folder.path().c_str(), 1);
    // The host takes up the catalogue folder from the environment when it resets, so the variable
    // must be set before this call. It is removed right after it so that later resets use the
    // built-in catalogue.
    host().reset();
    unsetenv("ZYR_CATALOGUE_DIR");
    EXPECT_FALSE(host().has_dataref("cat/bad_writable"));

    // The write is ignored like any read-only write, but this item goes on the list of known ones
    // and leaves misuses() empty.
    XPLMSetDatai(XPLMFindDataRef("sim/cockpit2/annunciators/low_voltage"), 1);
    EXPECT_EQ(host().get_int("sim/cockpit2/annunciators/low_voltage"), 0);
    for (const char* name : {"sim/aircraft/controls/acf_RSC_mingov_prp", "cat/old_writable"}) {
        XPLMSetDataf(XPLMFindDataRef(name), 3.0f);
        EXPECT_EQ(host().get_float(name), 3.0f) << name << ": writable on host 11";
    }
    EXPECT_TRUE(host().misuses().empty());
    ASSERT_EQ(host().known_read_only_writes().size(), 1u);
    EXPECT_EQ(host().known_read_only_writes()[0].find("sim/cockpit2/annunciators/low_voltage: XPLMSetDatai"), 0u);
    EXPECT_NE(host().log().find("stand-in: known read-only write: sim/cockpit2/annunciators/low_voltage"),
              std::string::npos);

    host().set_versions(12000);
    // Both writes are now refused and the 3 from host 11 stays. They are noted in different
    // places: the sim/ item brings the known list to two, while cat/old_writable becomes the only
    // misuse.
    for (const char* name : {"sim/aircraft/controls/acf_RSC_mingov_prp", "cat/old_writable"}) {
        XPLMSetDataf(XPLMFindDataRef(name), 4.0f);
        EXPECT_EQ(host().get_float(name), 3.0f) << name << ": read-only on host 12";
    }
    EXPECT_EQ(host().known_read_only_writes().size(), 2u);
    ASSERT_EQ(host().misuses().size(), 1u);
    EXPECT_EQ(host().misuses()[0].find("cat/old_writable: XPLMSetDataf writes a read-only item"), 0u);
}

TEST_F(DataRefsTest, AReadOnlyWriteRepeatedEachFrameIsNotedOncePerHostAndOldHandlesGoQuiet)
{
    const char* name = "sim/cockpit2/annunciators/low_voltage";
    ASSERT_TRUE(host().has_dataref(name));
    const XPLMDataRef old = XPLMFindDataRef(name);
    // The value changes on each pass (0, 1, 2) and the item still reads 0. Notes do not depend on
    // the value written, so three writes make one entry.
    for (int frame = 0; frame < 3; ++frame) {
        XPLMSetDatai(old, frame);
        EXPECT_EQ(XPLMGetDatai(old), 0);
    }
    ASSERT_EQ(host().known_read_only_writes().size(), 1u) << host().log();
    EXPECT_EQ(host().known_read_only_writes()[0].find(std::string(name) + ": XPLMSetDatai"), 0u);

    // Once the host starts again the old handle is none of the new table's (the sanitizer
    // build sees any read of what it pointed to), and the same write is noted again.
    host().reset();
    ASSERT_TRUE(host().known_read_only_writes().empty());
    // The result is dropped on purpose: what counts is that the call does not touch the memory
    // behind the old handle. It leaves no misuse either, as the end of the test checks.
    XPLMGetDatai(old);
    // Needs a fresh lookup, because a handle from before the reset no longer belongs to the host's
    // table.
    XPLMSetDatai(XPLMFindDataRef(name), 1);
    ASSERT_EQ(host().known_read_only_writes().size(), 1u) << host().log();
    EXPECT_TRUE(host().misuses().empty());
}

TEST_F(DataRefsTest, ByteDataKeepsItsSizeAndReadsAsText)
{
    host().define("test/bytes", DataType::Bytes, 8);
    host().set_bytes("test/bytes", "Livery");
    XPLMDataRef ref = XPLMFindDataRef("test/bytes");
    char buffer[16] = {};
    // The full size of 8 is returned, not the 6 letters of the text. The comparison as a string
    // holds because the byte after the text is 0.
    EXPECT_EQ(XPLMGetDatab(ref, buffer, 0, 16), 8);
    EXPECT_STREQ(buffer, "Livery");
    EXPECT_EQ(XPLMGetDatab(ref, buffer, 2, 3), 3);
    // Offset 2 skips "Li" and three bytes give "ver". No terminator is added by the read, so the
    // string is built with an explicit length.
    EXPECT_EQ(std::string(buffer, 3), "ver");
    // Longer text is cut to the item's 8 bytes instead of enlarging it: "A much l" is what fits.
    host().set_bytes("test/bytes", "A much longer text");
    EXPECT_EQ(host().get_bytes("test/bytes"), "A much l");
}

TEST_F(DataRefsTest, AccessorsAreRoutedForEveryReader)
{
    Published p;
    XPLMDataRef ref = publish_int(p, "test/published");
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(XPLMFindDataRef("test/published"), ref);
    EXPECT_TRUE(host().is_published("test/published"));
    EXPECT_EQ(XPLMGetDatai(ref), 3);
    EXPECT_EQ(host().get_int("test/published"), 3);
    // One read came from the plug-in's call and one from the host's. The lookup and is_published
    // above must not have called the accessor.
    EXPECT_EQ(p.reads, 2);
    XPLMSetDatai(ref, 8);
    EXPECT_EQ(p.value, 8);
    // The host's own writes also go through write_value, so the plug-in's object stays the single
    // place where the value lives.
    host().set_int("test/published", 9);
    EXPECT_EQ(p.value, 9);
    EXPECT_EQ(XPLMGetDataf(ref), 0.0f); // no float accessor

    // Read-only: the writable flag is 0, there is no write accessor and the write refcon is null.
    // Only the read refcon points to p.
    XPLMDataRef array = XPLMRegisterDataAccessor("test/published_floats", xplmType_FloatArray, 0, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, read_floats,
                                                 nullptr, nullptr, nullptr, &p, nullptr);
    EXPECT_EQ(host().get_float_array("test/published_floats"), (std::vector<float>{1, 2, 3, 4}));
    float out[2] = {};
    EXPECT_EQ(XPLMGetDatavf(array, out, 3, 2), 1);
    EXPECT_EQ(out[0], 4.0f);

    const auto published = host().published_datarefs();
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[0].name, "test/published");
    // The listing shows the present value as text, here the 9 the host wrote last rather than the
    // 3 that p began with.
    EXPECT_EQ(published[0].value, "9");
    EXPECT_EQ(published[1].value, "[1, 2, 3, 4]");
}

TEST_F(DataRefsTest, UnregisteredAccessorsGoQuietAndTheNameCanBePublishedAgain)
{
    Published p;
    XPLMDataRef ref = publish_int(p, "test/published");
    EXPECT_EQ(publish_int(p, "test/published"), nullptr) << "a name already taken";
    // A name the host itself owns cannot be taken over, even though no plug-in has registered it.
    EXPECT_EQ(XPLMRegisterDataAccessor("sim/time/paused", xplmType_Int, 0, read_value, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &p,
                                       nullptr),
              nullptr)
        << "a host dataref";
    XPLMUnregisterDataAccessor(ref);
    EXPECT_EQ(XPLMFindDataRef("test/published"), nullptr);
    EXPECT_FALSE(host().is_published("test/published"));
    // Taken after unregistering. The calls through the old handle below must neither raise it nor
    // change p.value, which shows that the accessors are cut off and not just that 0 is answered.
    const int reads = p.reads;
    EXPECT_EQ(XPLMGetDatai(ref), 0);
    XPLMSetDatai(ref, 5);
    EXPECT_EQ(p.reads, reads);
    EXPECT_EQ(p.value, 3);
    XPLMUnregisterDataAccessor(ref); // twice is harmless
    // Publishing the name again revives the old handle instead of making a new one, so code that
    // kept ref reads the accessor again.
    EXPECT_EQ(publish_int(p, "test/published"), ref) << "handles stay valid for the host's life";
    EXPECT_EQ(XPLMGetDatai(ref), 3);
}

TEST_F(DataRefsTest, CatalogueGivesTheHostsItemsAndSkipsBadLines)
{
    ZYRTest::TempDir folder;
    std::ofstream(folder.path() + "/datarefs.tsv") << "# comment\n"
                                                      "cat/int\tint\t1\t1\n"
                                                      "cat/floats\tfloat[]\t3\t0\n"
                                                      "cat/text\tbyte[]\t16\t0\n"
                                                      "cat/bad_type\tlong\t1\t1\n"
                                                      "cat/bad_size\tint\tmany\t1\n"
                                                      "cat/short\tint\t1\n"
                                                      "sim/time/sim_speed\tint\t1\t1\n"
                                                      "sim/test/override\tint\t1\t1\n"
                                                      "cat/overridden\tfloat\t1\tsim/test/override\n"
                                                      "cat/bad_override\tfloat\t1\toverride_x\n"
                                                      "cat/bad_older\tfloat\t1\t1\tsometimes\n";
    std::ofstream(folder.path() + "/commands.tsv") << "cat/command\tDoes a thing\n\nno_description\n";
    setenv("ZYR_CATALOGUE_DIR", folder.path().c_str(), 1);
    host().reset();
    unsetenv("ZYR_CATALOGUE_DIR");

    EXPECT_TRUE(host().has_dataref("cat/int"));
    EXPECT_EQ(XPLMGetDatavf(XPLMFindDataRef("cat/floats"), nullptr, 0, 0), 3);
    float one = 5.0f;
    // The handle is found and the size can be read, but the last column is 0, so the plug-in's 5
    // does not arrive.
    XPLMSetDatavf(XPLMFindDataRef("cat/floats"), &one, 0, 1);
    EXPECT_EQ(host().get_float_array("cat/floats")[0], 0.0f) << "read-only for plug-ins";
    EXPECT_EQ(XPLMGetDatab(XPLMFindDataRef("cat/text"), nullptr, 0, 0), 16);
    for (const char* skipped : {"cat/bad_type", "cat/bad_size", "cat/short"}) {
        EXPECT_FALSE(host().has_dataref(skipped)) << skipped;
    }
    EXPECT_EQ(host().get_int("sim/time/sim_speed"), 1) << "the host runs at normal speed";
    // An item writable under an override takes a plug-in's write only while that override is set.
    XPLMDataRef overridden = XPLMFindDataRef("cat/overridden");
    // Written once before and once after the override is set, with the same value, so only the
    // override can explain the different result.
    XPLMSetDataf(overridden, 2.0f);
    EXPECT_EQ(host().get_float("cat/overridden"), 0.0f);
    XPLMSetDatai(XPLMFindDataRef("sim/test/override"), 1);
    XPLMSetDataf(overridden, 2.0f);
    EXPECT_EQ(host().get_float("cat/overridden"), 2.0f);
    EXPECT_FALSE(host().has_dataref("cat/bad_override")) << "an override is a host item's name";
    EXPECT_EQ(host().command_description("cat/command"), "Does a thing");
    EXPECT_FALSE(host().has_command("no_description"));
    EXPECT_TRUE(host().created_commands().empty()) << "catalogue commands are the host's own";
    const std::string log = host().log();
    EXPECT_NE(log.find("datarefs.tsv line 5"), std::string::npos) << log;
    EXPECT_NE(log.find("datarefs.tsv line 6"), std::string::npos);
    EXPECT_NE(log.find("datarefs.tsv line 7"), std::string::npos);
    EXPECT_NE(log.find("datarefs.tsv line 11"), std::string::npos);
    EXPECT_FALSE(host().has_dataref("cat/bad_older")) << "a host before 11 lacks it, or has it read-only or writable";
    EXPECT_NE(log.find("datarefs.tsv line 12"), std::string::npos);
    EXPECT_NE(log.find("commands.tsv line 3"), std::string::npos);

    // The variable is no longer set, so this reset drops the test's items and returns to the
    // built-in ones.
    host().reset();
    EXPECT_TRUE(host().has_dataref("sim/time/paused")) << "the built-in catalogue again";
    EXPECT_FALSE(host().has_dataref("cat/int"));
}

TEST_F(DataRefsTest, AnAircraftPackageBringsItsOwnDatarefsWithStartingValues)
{
    ZYRTest::TempDir folder;
    std::filesystem::create_directories(folder.path() + "/standin");
    // The package file has a fifth column with the starting value. Array elements are separated by
    // spaces, while a byte item takes the whole rest as text, so "Beaver Seaplane" stays in one
    // piece.
    std::ofstream(folder.path() + "/standin/datarefs.tsv")
        << "pkg/lights/strobe\tfloat[]\t3\t1\t0 1 0.5\n"
           "pkg/count\tint\t1\t1\t7\n"
           "pkg/no_value\tfloat\t1\t0\n"
           "sim/aircraft/view/acf_notes\tbyte[]\t240\t0\tBeaver Seaplane\n"
           "pkg/bad_value\tint\t1\t1\tseven\n"
           "pkg/short\tint\t1\n";
    host().set_aircraft(folder.path());

    EXPECT_EQ(host().get_float_array("pkg/lights/strobe"), (std::vector<float>{0.0f, 1.0f, 0.5f}));
    EXPECT_EQ(host().get_int("pkg/count"), 7);
    EXPECT_TRUE(host().has_dataref("pkg/no_value"));
    char notes[240] = {};
    // Reads at most 239 of the 240 bytes, so the last one keeps its 0 and the buffer is always a
    // terminated string.
    XPLMGetDatab(XPLMFindDataRef("sim/aircraft/view/acf_notes"), notes, 0, sizeof(notes) - 1);
    EXPECT_STREQ(notes, "Beaver Seaplane") << "a host dataref can be given the package's value";
    // A value that cannot be read costs only the value: the item exists and holds 0. A line with
    // too few columns is dropped as a whole, so pkg/short does not exist.
    EXPECT_TRUE(host().has_dataref("pkg/bad_value")) << "defined, left at 0";
    EXPECT_EQ(host().get_int("pkg/bad_value"), 0);
    EXPECT_FALSE(host().has_dataref("pkg/short"));
    const std::string log = host().log();
    EXPECT_NE(log.find("standin/datarefs.tsv line 5: bad starting value"), std::string::npos) << log;
    EXPECT_NE(log.find("standin/datarefs.tsv line 6: malformed line"), std::string::npos) << log;

    ZYRTest::TempDir plain;
    // Starts the host again before the second aircraft is set, so the items of the first package
    // are gone and anything found afterwards would have to come from the empty folder.
    host().reset();
    host().set_aircraft(plain.path());
    EXPECT_FALSE(host().has_dataref("pkg/count")) << "an aircraft without the file adds nothing";
}

} // namespace
