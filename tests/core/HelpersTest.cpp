/*
 * Covers the free helper functions in groups: number conversions, oil grades, time texts, strings,
 * files and one question about the simulated aircraft. The number tests are mostly tables of input
 * and expected result, where a tolerance allows for float rounding. The file tests work in a
 * temporary folder and check both the return value and what is left on disk, because callers rely
 * on a failed copy or save having changed nothing. The last test feeds a fake simulator and
 * changes one condition at a time.
 */
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>

#include "FakeSimAdapter.h"
#include "helpers/Helpers.h"
#include "core/ILogger.h"
#include "core/Log.h"
#include "TempDir.h"

using namespace ZYR;

// With min 10 and max 0 the order of the tests shows: -5 is below min and gives 10, while 20
// passes that test, is above max and gives 0.
TEST(HelpersNumbers, LimitBetweenTestsTheLowerBoundFirst)
{
    struct Case {
        float value, min, max, expected;
    } cases[] = {
        {5, 0, 100, 5}, {-1, 0, 100, 0}, {150, 0, 100, 100}, {-5, 10, 0, 10}, {20, 10, 0, 0}, // min above max
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Helpers::limit_between(c.value, c.min, c.max), c.expected) << c.value;
    }
    // Both comparisons with NaN are false, so it passes through unlimited. A caller has to catch
    // NaN itself.
    EXPECT_TRUE(std::isnan(Helpers::limit_between(std::nanf(""), 0, 1)));
}

TEST(HelpersNumbers, AnglesAndComparisons)
{
    EXPECT_EQ(Helpers::fix_angle_deg(-30), 330);
    EXPECT_EQ(Helpers::fix_angle_deg(725), 5);
    // A full turn stays 360 and does not become 0, so the result can reach 360.
    EXPECT_EQ(Helpers::fix_angle_deg(360), 360);
    // Without a tolerance the values have to match very closely: 1e-6 is about eight float steps
    // at 1 and already counts as different.
    EXPECT_FALSE(Helpers::float_eq(1.0f, 1.0f + 1e-6f));
    EXPECT_TRUE(Helpers::float_eq(1.0f, 1.05f, 0.1f));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN counts as equal to any number here, with or without a tolerance, so these functions
    // cannot be used to detect it.
    EXPECT_TRUE(Helpers::float_eq(nan, 1.0f));
    EXPECT_TRUE(Helpers::float_eq(nan, 1.0f, 0.1f));
    EXPECT_TRUE(Helpers::double_eq(std::nan(""), 1.0));
    EXPECT_FALSE(Helpers::double_eq(1.0, 1.0 + 1e-15));
}

TEST(HelpersNumbers, ConversionsAndFormulas)
{
    EXPECT_FLOAT_EQ(Helpers::inhg_to_hpa(29.92f), 29.92f * 33.863754f);
    EXPECT_FLOAT_EQ(Helpers::degc_to_degf(100), 212);
    EXPECT_FLOAT_EQ(Helpers::degf_to_degc(212), 100);
    EXPECT_NEAR(Helpers::rpm_to_rads(60), 6.2831853f, 1e-5);
    EXPECT_NEAR(Helpers::rads_to_rpm(6.28318530718f), 60, 1e-4);
    // 1.8f widened to double is about 1.79999995, which gives 49.9999995 and not 50. The expected
    // value has to be built from the same float, or the comparison fails.
    EXPECT_DOUBLE_EQ(Helpers::double_degc_to_degf(10.0), 10.0 * static_cast<double>(1.8f) + 32.0);
    EXPECT_NEAR(Helpers::kg_to_lbs(Helpers::lbs_to_kg(150)), 150, 1e-4);
    EXPECT_NEAR(Helpers::air_density_kgm3(15, 1013.25f), 1.225f, 1e-3);
    EXPECT_NEAR(Helpers::air_density_ratio(15, 1013.25f), 1.0f, 1e-3);
    // The step goes upwards for negative values too: raising -2 by half gives -1 and not -3.
    EXPECT_FLOAT_EQ(Helpers::raise(-2, 0.5f), -1);
    EXPECT_FLOAT_EQ(Helpers::kgs_to_pph(1), static_cast<float>(3600.0 * 2.206));
}

// Each conversion against the unit's known size, so a wrong constant or a swapped
// direction shows.
TEST(HelpersNumbers, EveryConversionMatchesItsUnits)
{
    // One table serves functions that take and return a single float. Some rows pin the constant
    // in use: 10 US gallons make 37.8 litres, so 3.78 each, and the flow rates use 2.206 pounds to
    // the kilogram, 3600 * 2.206 = 7941.6. A finer constant would fail its row.
    struct Case {
        const char* name;
        float (*convert)(float);
        float in;
        float expected;
        float tolerance;
    } cases[] = {
        {"inhg_to_hpa", Helpers::inhg_to_hpa, 29.92f, 1013.2f, 0.1f},
        {"rpm_to_rads", Helpers::rpm_to_rads, 2700.0f, 282.74f, 0.01f},
        {"rads_to_rpm", Helpers::rads_to_rpm, 282.743f, 2700.0f, 0.01f},
        {"degc_to_degf", Helpers::degc_to_degf, -40.0f, -40.0f, 1e-4f},
        {"degf_to_degc", Helpers::degf_to_degc, 32.0f, 0.0f, 1e-4f},
        {"rad_to_deg", Helpers::rad_to_deg, 3.14159265f, 180.0f, 1e-3f},
        {"deg_to_rad", Helpers::deg_to_rad, 90.0f, 1.5707963f, 1e-5f},
        {"m_to_inches", Helpers::m_to_inches, 0.0254f, 1.0f, 1e-5f},
        {"inches_to_m", Helpers::inches_to_m, 100.0f, 2.54f, 1e-5f},
        {"lbs_to_kg", Helpers::lbs_to_kg, 100.0f, 45.359236f, 1e-4f},
        {"kg_to_lbs", Helpers::kg_to_lbs, 45.359236f, 100.0f, 1e-4f},
        {"usg_to_lt", Helpers::usg_to_lt, 10.0f, 37.8f, 1e-4f},
        {"lt_to_usg", Helpers::lt_to_usg, 37.8f, 10.0f, 1e-4f},
        {"impgal_to_usg", Helpers::impgal_to_usg, 10.0f, 12.0095f, 1e-4f},
        {"pph_to_kgs", Helpers::pph_to_kgs, 7941.6f, 1.0f, 1e-5f},
        {"kgs_to_pph", Helpers::kgs_to_pph, 0.01f, 79.416f, 1e-3f},
        {"lbsft_to_nm", Helpers::lbsft_to_nm, 100.0f, 135.582f, 1e-3f},
        {"ms_to_kts", Helpers::ms_to_kts, 10.0f, 19.4384f, 1e-4f},
        {"watts_to_hp", Helpers::watts_to_hp, 745.6999f, 1.0f, 1e-6f},
        {"hp_to_watts", Helpers::hp_to_watts, 180.0f, 134225.98f, 0.05f},
        {"ft_to_m", Helpers::ft_to_m, 1000.0f, 304.8f, 1e-3f},
        {"m_to_ft", Helpers::m_to_ft, 304.8f, 1000.0f, 1e-3f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.convert(c.in), c.expected, c.tolerance) << c.name;
    }
}

TEST(HelpersNumbers, HeatAndAirDensityFormulas)
{
    // (a - b) times the Stefan-Boltzmann constant times c.
    EXPECT_NEAR(Helpers::heat_equation(1.0e8f, 0.0f, 2.0f), 11.340746f, 1e-4f);
    // With the first two arguments swapped the sign turns, so heat flows from the larger to the
    // smaller. They are used as given: 1e8 is already 100 to the fourth power, which the caller
    // has to work out.
    EXPECT_NEAR(Helpers::heat_equation(0.0f, 1.0e8f, 1.0f), -5.670373f, 1e-4f);
    // Standard sea-level air, in kilograms per litre.
    EXPECT_NEAR(Helpers::air_density_kglt(15.0f, 1013.25f), 1.2339e-3f, 1e-6f);
    // Colder air is denser.
    EXPECT_GT(Helpers::air_density_ratio(-20.0f, 1013.25f), Helpers::air_density_ratio(30.0f, 1013.25f));
}

TEST(HelpersNumbers, ViscosityPassesThroughBothReferencePoints)
{
    // SAE 30 like: 100 cSt at 40 degC, 11 cSt at 100 degC.
    EXPECT_NEAR(Helpers::kinematic_viscosity(40, 40, 100, 100, 11), 100, 0.5);
    EXPECT_NEAR(Helpers::kinematic_viscosity(100, 40, 100, 100, 11), 11, 0.05);
    // Temperatures outside the two reference points are extrapolated along the same curve, so oil
    // at 0 degC must come out thicker than at 40.
    const float cold = Helpers::kinematic_viscosity(0, 40, 100, 100, 11);
    EXPECT_GT(cold, 100);
}

TEST(HelpersNumbers, ElasticAndBcd)
{
    // At 0 the result is the second argument, 3. When the first argument equals the fourth, the
    // third is added in full: 3 + 4 = 7.
    EXPECT_EQ(Helpers::elastic(0, 3, 4, 2), 3);
    EXPECT_EQ(Helpers::elastic(2, 3, 4, 2), 7);
    EXPECT_EQ(Helpers::bcd_to_dec(0x0950), 950u);
    EXPECT_EQ(Helpers::bcd_to_dec(0x1234), 1234u);
    // A digit above 9 is not rejected: 0x1A counts as 1 * 10 + 10 = 20.
    EXPECT_EQ(Helpers::bcd_to_dec(0x1A), 20u);
    EXPECT_EQ(Helpers::dec_to_bcd(1234), 0x1234u);
    EXPECT_EQ(Helpers::dec_to_bcd(0), 0u);
}

TEST(HelpersOilGrades, LabelsAndIndexes)
{
    EXPECT_EQ(Helpers::string_to_oilgrades("SAE 20W50"), SAE_20W50);
    // An unknown or empty label falls back to SAE_30, so a damaged file still yields a usable
    // grade.
    EXPECT_EQ(Helpers::string_to_oilgrades("SAE 25"), SAE_30);
    EXPECT_EQ(Helpers::string_to_oilgrades(""), SAE_30);
    EXPECT_STREQ(Helpers::oilgrades_to_string(SAE_NONE), "");
    EXPECT_STREQ(Helpers::oilgrades_to_string(static_cast<OilGrades>(13)), "");
    for (int value = 0; value <= 12; ++value) {
        const auto grade = static_cast<OilGrades>(value);
        // SAE_NONE could not pass this round trip: its label is empty, and an empty label reads
        // back as SAE_30.
        if (value != 1) {
            EXPECT_EQ(Helpers::string_to_oilgrades(Helpers::oilgrades_to_string(grade)), grade);
            EXPECT_EQ(Helpers::int_to_oilgrades(Helpers::oilgrades_to_int(grade)), grade);
        }
    }
    EXPECT_EQ(Helpers::oilgrades_to_int(SAE_NONE), 0);
    // Indexes outside the list, on either side, fall back to SAE_30 as unknown labels do.
    EXPECT_EQ(Helpers::int_to_oilgrades(12), SAE_30);
    EXPECT_EQ(Helpers::int_to_oilgrades(-1), SAE_30);
}

TEST(HelpersTime, FormatsAndClock)
{
    char text[32];
    struct Case {
        float hours;
        const char* expected;
    } cases[] = {
        {1.5f, "1h 30m"},
        {2.999f, "2h 59m"},
        {0.25f, "0h 15m"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Helpers::float_to_hm(c.hours, text, sizeof text), static_cast<int>(std::strlen(c.expected)));
        EXPECT_STREQ(text, c.expected);
    }
    // Three characters and the closing NUL fill this buffer, so "123h 30m" is cut to "123" and
    // nothing is written past the end.
    char tiny[4];
    Helpers::float_to_hm(123.5f, tiny, sizeof tiny);
    EXPECT_STREQ(tiny, "123");
    const double now = Helpers::curtime();
    // Rounding the time to milliseconds again must change nothing, which shows that it was rounded
    // already.
    EXPECT_DOUBLE_EQ(now, std::floor(now * 1000.0 + 0.5) / 1000.0);
    // Eight characters of clock text and the closing NUL.
    char clock[9];
    Helpers::scurtime(clock);
    EXPECT_EQ(std::strlen(clock), 8u);
}

TEST(HelpersStrings, SplitTrimReplace)
{
    std::vector<char*> parts;
    // Separators at the ends or side by side produce no empty parts, so positions in the list do
    // not match columns of the text.
    Helpers::string_split(",a,,b,", ',', parts);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_STREQ(parts[0], "a");
    EXPECT_STREQ(parts[1], "b");
    // Splitting again into the same list drops its former parts, so pointers taken from it before
    // are no longer valid.
    Helpers::string_split("", ',', parts);
    EXPECT_TRUE(parts.empty());
    const std::string longPart(10000, 'x');
    Helpers::string_split((longPart + ";y").c_str(), ';', parts);
    EXPECT_EQ(std::string(parts[0]), longPart);
    // The parts are plain pointers, so the last split has to be cleared by hand, after its final
    // use.
    Helpers::clear_string_split(parts);

    std::string s = " \t\v\fhello\r\n";
    EXPECT_EQ(Helpers::trim(s), "hello");
    // The version for char arrays stops at a vertical tab, which the std::string version above
    // removes. The two are not interchangeable.
    char c[] = " \v hi \t\n";
    EXPECT_STREQ(Helpers::trim(c), "\v hi");
    // Text that has been put in is not searched again. Otherwise replacing "a" with "aa" would
    // never end.
    EXPECT_EQ(Helpers::replace_all("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Helpers::replace_all("x.y.z", ".", "/"), "x/y/z");
    std::string upper = "AbC";
    Helpers::tolowercase(upper);
    EXPECT_EQ(upper, "abc");
    EXPECT_TRUE(Helpers::contains("abc", ""));
    EXPECT_FALSE(Helpers::contains("abc", "d"));
    EXPECT_TRUE(Helpers::contains_numbers("N172SP"));
    EXPECT_FALSE(Helpers::contains_numbers("Cub"));
}

TEST(HelpersStrings, FormatIsNotLimitedByABuffer)
{
    const std::string name(4000, 'n');
    EXPECT_EQ(Helpers::format("%s.status", name.c_str()), name + ".status");
    // 2.25 is exact in binary and lies halfway, so printf rounds it to the even digit, 2.2.
    EXPECT_EQ(Helpers::format("%d-%.1f", 3, 2.25), "3-2.2");
}

// write uses a plain stream in binary mode, so preparing a file does not depend on the helpers
// being tested.
class HelpersFiles : public ::testing::Test
{
protected:
    ZYRTest::TempDir dir;
    std::string path(const char* name) const { return dir.path() + "/" + name; }
    void write(const std::string& p, const std::string& content) { std::ofstream(p, std::ios::binary) << content; }
};

TEST_F(HelpersFiles, CopyFile)
{
    const std::string source = path("a.bin");
    // The length is given because the text holds a NUL. A copy that treated it as a C string would
    // stop after the x.
    const std::string content("x\0y\nz", 5);
    write(source, content);
    ASSERT_TRUE(Helpers::copy_file(source.c_str(), path("b.bin").c_str()));
    std::ifstream in(path("b.bin"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), content);

    EXPECT_FALSE(Helpers::copy_file(path("missing").c_str(), path("c.bin").c_str()));
    // A missing source must be noticed before the target is created, or an empty file would
    // remain.
    EXPECT_FALSE(Helpers::file_exists(path("c.bin").c_str()));
    // A target that cannot be created is a failure, so no caller deletes the source.
    EXPECT_FALSE(Helpers::copy_file(source.c_str(), path("nofolder/c.bin").c_str()));
    ::mkdir(path("adir").c_str(), 0755);
    EXPECT_FALSE(Helpers::copy_file(source.c_str(), path("adir").c_str()));
}

// The one reader of whole files: the key/value files, the installer and the sounds.
// Only a regular file exists, found through links; asking opens nothing, so a FIFO or a
// device in its place is neither waited on nor started.
TEST_F(HelpersFiles, FileExistsAsksForARegularFileAndOpensNothing)
{
    write(path("plain.wav"), "RIFF");
    // Its mode is set to 0 next, and it still has to be found: existence is not the same as being
    // readable.
    write(path("locked.wav"), "RIFF");
    ::chmod(path("locked.wav").c_str(), 0);
    ::mkdir(path("folder.wav").c_str(), 0755);
    ASSERT_EQ(::mkfifo(path("fifo.wav").c_str(), 0600), 0);
    ASSERT_EQ(::symlink(path("plain.wav").c_str(), path("link.wav").c_str()), 0);
    ASSERT_EQ(::symlink("/dev/zero", path("zero.prf").c_str()), 0);
    ASSERT_EQ(::symlink(path("missing").c_str(), path("dangling.wav").c_str()), 0);
    const struct {
        const char* name;
        bool exists;
    } cases[] = {
        {"plain.wav", true},   {"locked.wav", true}, {"link.wav", true},     {"folder.wav", false},
        {"fifo.wav", false},   {"zero.prf", false},  {"dangling.wav", false}, {"missing", false},
    };
    // The watch begins once the files are in place, because creating them opens them too. It is
    // non-blocking, so an empty queue makes the read below return -1.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, dir.path().c_str(), IN_OPEN), 0);
    for (const auto& c : cases) {
        EXPECT_EQ(Helpers::file_exists(path(c.name).c_str()), c.exists) << c.name;
    }
    char events[4096];
    EXPECT_LT(::read(watch, events, sizeof events), 0) << "a file was opened";
    ::close(watch);
}

TEST_F(HelpersFiles, ReadFileTakesOnlyAPlainFileWhole)
{
    const std::string content("k=v\0\nrest", 10);
    write(path("a.txt"), content);
    ::mkdir(path("adir").c_str(), 0755);
    // The two results start out wrong on purpose, so a call that left them untouched would be
    // noticed.
    std::string read = "stale";
    bool broken = true;
    EXPECT_TRUE(Helpers::read_file(path("a.txt").c_str(), read, &broken));
    EXPECT_EQ(read, content);
    EXPECT_FALSE(broken);
    for (const std::string& other : {path("missing"), path("adir")}) {
        read = "stale";
        EXPECT_FALSE(Helpers::read_file(other.c_str(), read, &broken)) << other;
        // A failed read empties the text, so the caller cannot take old content for new. The flag
        // stays false, since a missing file or a folder does not count as a broken read.
        EXPECT_EQ(read, "");
        EXPECT_FALSE(broken);
    }
    EXPECT_FALSE(Helpers::read_file(nullptr, read));
}

// The one atomic writer: a left-over temporary goes, the mode is the one asked
// for, and a failed write leaves the old content and no temporary behind.
TEST_F(HelpersFiles, WriteFileAtomicReplacesWholeOrNotAtAll)
{
    const std::string target = path("state.prf");
    const std::string temporary = target + ".tmp";
    write(target, "old");
    write(temporary, "left over by a killed save");
    Helpers::WriteFailure failure;
    ASSERT_TRUE(Helpers::write_file_atomic(target, temporary, "new", 0640, failure));
    EXPECT_EQ(failure.step, Helpers::WriteFailure::NONE);
    std::string read;
    ASSERT_TRUE(Helpers::read_file(target.c_str(), read));
    EXPECT_EQ(read, "new");
    EXPECT_FALSE(Helpers::file_exists(temporary.c_str()));
    struct stat st {};
    // The mode must be the one passed in, not that of the file replaced.
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // A folder in the target's place cannot be renamed over.
    ::mkdir(path("adir").c_str(), 0755);
    // The temporary can be written here and the failure comes at the last step, so this is the
    // case that shows it being cleaned up.
    EXPECT_FALSE(Helpers::write_file_atomic(path("adir"), path("adir.tmp"), "x", 0600, failure));
    EXPECT_EQ(failure.step, Helpers::WriteFailure::RENAME);
    EXPECT_NE(failure.error, 0);
    EXPECT_FALSE(Helpers::file_exists(path("adir.tmp").c_str()));
    EXPECT_TRUE(Helpers::directory_exists(path("adir").c_str()));

    // With no folder to write in, even the temporary cannot be made, so the failure belongs to the
    // first step. The same failure object serves each call.
    EXPECT_FALSE(Helpers::write_file_atomic(path("nofolder/f"), path("nofolder/f.tmp"), "x", 0600, failure));
    EXPECT_EQ(failure.step, Helpers::WriteFailure::CREATE);
}

TEST_F(HelpersFiles, CopyFileReportsAFullDisk)
{
    if (Helpers::path_kind("/dev/full") == Helpers::PathKind::NOTHING) {
        GTEST_SKIP() << "no /dev/full";
    }
    const std::string source = path("a.bin");
    write(source, std::string(100000, 'q'));
    // /dev/full opens normally and then refuses the data with "no space left". This reaches errors
    // during writing, which the targets in CopyFile that cannot be opened do not.
    EXPECT_FALSE(Helpers::copy_file(source.c_str(), "/dev/full"));
}

TEST_F(HelpersFiles, DeleteFile)
{
    // A file that is already absent counts as deleted, so callers need not ask first.
    EXPECT_EQ(Helpers::delete_file(path("missing").c_str()), 0);
    const std::string p = path("gone.txt");
    write(p, "1");
    EXPECT_EQ(Helpers::delete_file(p.c_str()), 0);
    EXPECT_FALSE(Helpers::file_exists(p.c_str()));
    // A file that cannot be read is still removed.
    write(p, "1");
    ::chmod(p.c_str(), 0);
    // Removing a file needs rights on its folder, not on the file itself, so mode 0 must not
    // matter.
    EXPECT_EQ(Helpers::delete_file(p.c_str()), 0);
    struct stat info {};
    EXPECT_NE(::stat(p.c_str(), &info), 0);
    // A failed removal is reported as one.
    ::mkdir(path("full").c_str(), 0755);
    // The content makes the removal fail, since a folder that is not empty cannot be removed.
    write(path("full/x"), "1");
    EXPECT_EQ(Helpers::delete_file(path("full").c_str()), -1);
}

TEST_F(HelpersFiles, CreateDirectory)
{
    const std::string deep = path("a/b/c");
    // Missing parents are created level by level, and the second call shows that an existing
    // folder counts as success.
    EXPECT_TRUE(Helpers::create_directory(deep.c_str(), "/"));
    EXPECT_TRUE(Helpers::directory_exists(deep.c_str()));
    EXPECT_TRUE(Helpers::create_directory(deep.c_str(), "/"));
    write(path("file"), "1");
    // A plain file under the wanted name is a failure, whether it stands at the end of the path or
    // in place of a parent.
    EXPECT_FALSE(Helpers::create_directory(path("file").c_str(), "/"));
    EXPECT_FALSE(Helpers::create_directory(path("file/sub").c_str(), "/"));
    EXPECT_FALSE(Helpers::create_directory("", "/"));
}

TEST_F(HelpersFiles, CreateDirectoryLogsTheFailedCreation)
{
    struct Sink : ILogger {
        // Mutable because log is a const method and still has to collect the text.
        mutable std::string text;
        void log(const char* t) const override { text += t; }
    } sink;
    Log::set_logger(sink);
    // The line feed goes out first and is cleared again, so the captured text begins at the start
    // of a line, where the "[ZYR " prefix is expected.
    Log::log("\n");
    sink.text.clear();
    write(path("file"), "1");
    EXPECT_FALSE(Helpers::create_directory(path("file").c_str(), "/"));
    const std::string failed = sink.text;
    // Folders under a parent that cannot be made fail without lines of their own.
    sink.text.clear();
    EXPECT_FALSE(Helpers::create_directory(path("file/a/b").c_str(), "/"));
    const std::string nested = sink.text;
    // The sink is local to this test, so it is taken out of the log before a check can leave the
    // function.
    Log::unset_logger();
    const std::string line = "] Cannot create directory " + path("file") + " - Error -1\n";
    EXPECT_NE(failed.find(line), std::string::npos) << failed;
    EXPECT_EQ(failed.rfind("[ZYR ", 0), 0u) << failed;
    // Only the level where the folder creation itself failed logs.
    EXPECT_NE(nested.find(line), std::string::npos) << nested;
    // For "file/a/b" the failure arises at "file", and the deeper levels must not add lines of
    // their own.
    EXPECT_EQ(nested.find("file/a"), std::string::npos) << nested;
}

TEST_F(HelpersFiles, DeleteFileRemovesWhatCannotBeOpened)
{
    // A link whose target is gone cannot be opened for reading, whoever runs
    // the test, yet it is there and must go.
    const std::string link = path("dangling");
    ASSERT_EQ(::symlink(path("nowhere").c_str(), link.c_str()), 0);
    EXPECT_EQ(Helpers::delete_file(link.c_str()), 0);
    struct stat info {};
    // lstat looks at the link itself. stat would follow it and fail even if the link were still
    // there, so it would prove nothing.
    EXPECT_NE(::lstat(link.c_str(), &info), 0);
}

TEST(HelpersHost, OnGroundSafe)
{
    ZYR::FakeSimAdapter sim;
    sim.set_value(DataId::aircraft_engine_acf_num_engines, 2);
    sim.set_array(DataId::flightmodel_engine_engn_running, {0, 1});
    sim.set_value(DataId::flightmodel_failures_onground_any, 1);
    sim.set_value(DataId::flightmodel_position_groundspeed, 1.5);
    // The second engine still runs, and one running engine is enough for a no, although the
    // aircraft is slow and on the ground.
    EXPECT_FALSE(Helpers::on_ground_safe(sim));
    // Stops the engine at index 1, which leaves none running.
    sim.set_value(DataId::flightmodel_engine_engn_running, 1, 0);
    EXPECT_TRUE(Helpers::on_ground_safe(sim));
    // The speed limit lies above 1.5 and not above 2.0, so 2.0 is already too fast.
    sim.set_value(DataId::flightmodel_position_groundspeed, 2.0);
    EXPECT_FALSE(Helpers::on_ground_safe(sim));
    sim.set_value(DataId::flightmodel_position_groundspeed, 0.0);
    // Standing still with the engines off is not enough without contact with the ground.
    sim.set_value(DataId::flightmodel_failures_onground_any, 0);
    EXPECT_FALSE(Helpers::on_ground_safe(sim));
}
