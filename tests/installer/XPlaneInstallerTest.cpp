/*
 * Runs lists of installer commands against a temporary aircraft folder and checks that removal
 * brings back what was there. Most tests write files, add numbered commands to store, take a
 * snapshot, install, look at single files and compare the folder with the snapshot after
 * uninstall(). A replaced file is kept beside the new one with .backup added to its name, and
 * rewrites go through a temporary file ending in _new; many cases put a link, a folder or old
 * content at one of those two names. Loops start each pass with an empty MapStore and write their
 * files again, since earlier passes leave both changed.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <new>
#include <stdexcept>
#include <sys/resource.h>
#include <unistd.h>

#include "InstallerFixture.h"

namespace ZYR {
namespace {

using InstallerTest::MapStore;
using InstallerTest::TempAircraft;

using XPlaneInstallerTest = InstallerTest::InstallerRunTest;

// Covers copy and move, each onto a file that exists and onto a name that is free. An existing
// file must get a backup. A free name must get none, so removal takes the new file away instead of
// restoring something.
TEST_F(XPlaneInstallerTest, CopyAndMoveInstallAndRemoveByteForByte)
{
    aircraft.write("pkg/a.txt", "package a\n");
    aircraft.write("pkg/b.txt", "package b\n");
    aircraft.write("pkg/c.txt", "package c\n");
    aircraft.write("pkg/d.txt", "package d\n");
    // The length is given because the text holds a zero byte: 14 characters, the zero and 4 more
    // make 19. Without it the string would end at the zero and the test would not show that binary
    // content survives.
    aircraft.write("own/existing_copy.txt", std::string("aircraft's own\0copy", 19));
    // The carriage return shows that a move and its backup do not translate line ends.
    aircraft.write("own/existing_move.txt", "aircraft's own move\r\n");
    add(0, "copy", {{"src", "pkg/a.txt"}, {"dest", "own/existing_copy.txt"}});
    add(1, "copy", {{"src", "pkg/b.txt"}, {"dest", "own/new_copy.txt"}});
    add(2, "move", {{"src", "pkg/c.txt"}, {"dest", "own/existing_move.txt"}});
    add(3, "move", {{"src", "pkg/d.txt"}, {"dest", "own/new_move.txt"}});
    const auto before = aircraft.snapshot();

    ASSERT_TRUE(install());
    EXPECT_EQ(aircraft.read("own/existing_copy.txt"), "package a\n");
    EXPECT_EQ(aircraft.read("own/existing_copy.txt.backup"), before.at("own/existing_copy.txt"));
    EXPECT_EQ(aircraft.read("own/new_copy.txt"), "package b\n");
    EXPECT_FALSE(aircraft.exists("own/new_copy.txt.backup"));
    EXPECT_EQ(aircraft.read("own/existing_move.txt"), "package c\n");
    EXPECT_EQ(aircraft.read("own/existing_move.txt.backup"), before.at("own/existing_move.txt"));
    // A move takes the file out of the package folder, so removal has to put it back there as
    // well. The snapshot comparison at the end covers that.
    EXPECT_FALSE(aircraft.exists("pkg/c.txt"));
    EXPECT_EQ(aircraft.read("own/new_move.txt"), "package d\n");
    EXPECT_FALSE(aircraft.exists("pkg/d.txt"));

    ASSERT_TRUE(uninstall());
    // Equal snapshots mean more than restored contents: no .backup and no temporary file may be
    // left behind either.
    EXPECT_EQ(aircraft.snapshot(), before);
}

TEST_F(XPlaneInstallerTest, UpdateRestoresFirstSoBackupsKeepTheAircraftsOwnFiles)
{
    aircraft.write("pkg/a.txt", "package a\n");
    aircraft.write("own/file.txt", "own\n");
    add(0, "copy", {{"src", "pkg/a.txt"}, {"dest", "own/file.txt"}});
    const auto before = aircraft.snapshot();

    ASSERT_TRUE(install());
    // An update undoes the installed commands before it runs them again. If it only installed
    // again with a new backup, the backup would hold "package a" and the aircraft's own text would
    // be lost.
    ASSERT_TRUE(update());
    EXPECT_EQ(aircraft.read("own/file.txt"), "package a\n");
    EXPECT_EQ(aircraft.read("own/file.txt.backup"), "own\n");
    // A second installation without removal keeps the first backup.
    ASSERT_TRUE(install());
    EXPECT_EQ(aircraft.read("own/file.txt.backup"), "own\n");
    EXPECT_TRUE(log.contains("Backup kept"));
    ASSERT_TRUE(uninstall());
    EXPECT_EQ(aircraft.snapshot(), before);
}

TEST_F(XPlaneInstallerTest, OptionalMoveAndMoveFailures)
{
    aircraft.write("pkg/c.txt", "package c\n");
    // Just the exact text "true" lets a move pass without its source; "1", "yes" and "TRUE" do
    // not. The last row has a source but no destination folder: it must fail with pkg/c.txt still
    // in the package.
    const struct {
        const char* optional;
        const char* source;
        const char* destination;
        bool installs;
    } cases[] = {
        {"true", "pkg/missing.txt", "own/x.txt", true},        {"1", "pkg/missing.txt", "own/x.txt", false},
        {"yes", "pkg/missing.txt", "own/x.txt", false},        {"TRUE", "pkg/missing.txt", "own/x.txt", false},
        {nullptr, "pkg/c.txt", "no/such/folder/x.txt", false},
    };
    for (const auto& c : cases) {
        store = MapStore();
        std::map<std::string, std::string> keys{{"src", c.source}, {"dest", c.destination}};
        // A null stands for a list without the optional key, which is not the same input as an
        // empty value.
        if (c.optional != nullptr) {
            keys["optional"] = c.optional;
        }
        add(0, "move", keys);
        const auto before = aircraft.snapshot();
        EXPECT_EQ(install(), c.installs) << c.optional << " " << c.destination;
        EXPECT_EQ(aircraft.snapshot(), before);
        // Removing after a failed or skipped move succeeds and has nothing to change, so the same
        // snapshot holds for both steps.
        EXPECT_TRUE(uninstall());
        EXPECT_EQ(aircraft.snapshot(), before);
    }
}

TEST_F(XPlaneInstallerTest, ListShapeAndBackupFlag)
{
    aircraft.write("pkg/a.txt", "package a\n");
    for (const char* name : {"own/0.txt", "own/1.txt", "own/2.txt", "own/3.txt"}) {
        aircraft.write(name, std::string("own ") + name);
    }
    add(0, "copy", {{"src", "pkg/a.txt"}, {"dest", "own/0.txt"}});
    // With backup set to "true" the file is still replaced, but no backup is made, as the check
    // after the installation shows.
    add(1, "copy", {{"src", "pkg/a.txt"}, {"dest", "own/1.txt"}, {"backup", "true"}});
    // Index 2 is left out on purpose: the list ends at the first missing number, so this command
    // does not run and own/3.txt keeps its text, yet the run counts as complete.
    add(3, "copy", {{"src", "pkg/a.txt"}, {"dest", "own/3.txt"}});

    ASSERT_TRUE(install());
    EXPECT_EQ(aircraft.read("own/0.txt"), "package a\n");
    EXPECT_EQ(aircraft.read("own/1.txt"), "package a\n");
    EXPECT_FALSE(aircraft.exists("own/1.txt.backup"));
    EXPECT_EQ(aircraft.read("own/3.txt"), "own own/3.txt");
    EXPECT_TRUE(log.contains("Installation started\n"));
    EXPECT_TRUE(log.contains("Installation completed!\n"));

    // An empty list is valid: both installing and removing it succeed.
    store = MapStore();
    EXPECT_TRUE(install());
    EXPECT_TRUE(uninstall());
}

// Whatever is wrong in the list, nothing at all changes on disk.
TEST_F(XPlaneInstallerTest, AnyBadEntryStopsTheRunBeforeAnythingChanges)
{
    TempAircraft outside;
    outside.write("victim.txt", "outside\n");
    aircraft.write("pkg/a.txt", "package a\n");
    aircraft.write("own/0.txt", "own 0\n");
    // A link inside the aircraft that leads out of it. out/victim.txt is a relative path with no
    // parent component, so it can be refused only by looking at where the link goes.
    ASSERT_EQ(::symlink(outside.base.c_str(), aircraft.path("out").c_str()), 0);

    // The refused paths use a parent component, the link, an absolute path, and, in the last row,
    // another spelling of the source itself: pkg/./a.txt is pkg/a.txt, so the move would be onto
    // its own file. The command words are matched with their case, so Copy is unknown.
    const struct {
        const char* word;
        std::map<std::string, std::string> keys;
        const char* error;
    } cases[] = {
        {"remove", {}, "Unknown command remove"},
        {"Copy", {}, "Unknown command Copy"},
        {"copy", {{"src", "pkg/a.txt"}}, "ZYR Installation: Key not foundact.5.dest"},
        {"move", {{"dest", "own/x.txt"}}, "ZYR Installation: Key not foundact.5.src"},
        {"copy", {{"src", "pkg/a.txt"}, {"dest", "../victim.txt"}}, "act.5.dest"},
        {"copy", {{"src", "pkg/a.txt"}, {"dest", "out/victim.txt"}}, "act.5.dest"},
        {"copy", {{"src", "out/victim.txt"}, {"dest", "own/y.txt"}}, "act.5.src"},
        {"copy", {{"src", "pkg/a.txt"}, {"dest", outside.folder + "victim.txt"}}, "act.5.dest"},
        {"move", {{"src", "pkg/a.txt"}, {"dest", "pkg/./a.txt"}}, "act.5.dest"},
    };
    for (const auto& c : cases) {
        store = MapStore();
        // Five good copies stand before the bad entry, which is why the messages say act.5. If the
        // commands ran while the list was being read, own/0.txt would already hold the package's
        // text when the fault is found, and the snapshot would differ.
        for (unsigned i = 0; i < 5; ++i) {
            add(i, "copy", {{"src", "pkg/a.txt"}, {"dest", "own/0.txt"}});
        }
        add(5, c.word, c.keys);
        const auto before = aircraft.snapshot();
        log.clear();
        EXPECT_FALSE(install()) << c.error;
        EXPECT_TRUE(log.contains("Installation error!\n")) << c.error;
        EXPECT_TRUE(log.contains(c.error)) << log.text();
        EXPECT_EQ(aircraft.snapshot(), before) << c.error;
        EXPECT_EQ(outside.read("victim.txt"), "outside\n");
        // Removal checks the same list in the same way and refuses it too, so nothing is undone on
        // the strength of a faulty list.
        EXPECT_FALSE(uninstall());
        EXPECT_EQ(aircraft.snapshot(), before) << c.error;
    }
}

// A file system that takes no more bytes: the command fails, nothing is half-written.
TEST_F(XPlaneInstallerTest, WriteFailureLeavesEveryFileWholeAndRecoverable)
{
    // The sizes fit around the limit of 3500 bytes set below: the 3000-byte own/1.txt can still be
    // backed up, while the 4096-byte package file cannot be written whole. The failure therefore
    // comes after the backup and in the middle of the copy.
    const std::string big(4096, 'p');
    aircraft.write("pkg/small.txt", "small\n");
    aircraft.write("pkg/big.txt", big);
    aircraft.write("own/0.txt", "own 0\n");
    aircraft.write("own/1.txt", std::string(3000, 'o'));
    add(0, "copy", {{"src", "pkg/small.txt"}, {"dest", "own/0.txt"}});
    add(1, "copy", {{"src", "pkg/big.txt"}, {"dest", "own/1.txt"}});
    const auto before = aircraft.snapshot();

    // Going over the file size limit raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write fails with an error that the installer can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit old_limit;
    ::getrlimit(RLIMIT_FSIZE, &old_limit);
    // Only the soft limit is lowered. The hard limit stays as it was, so the old value can be set
    // again without special rights.
    struct rlimit limit = old_limit;
    limit.rlim_cur = 3500;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    // The result is kept and checked after the limit is back. A failing assertion in between would
    // leave the low limit in force for later tests and for the framework's own output.
    const bool installed = install();
    ::setrlimit(RLIMIT_FSIZE, &old_limit);

    EXPECT_FALSE(installed);
    EXPECT_TRUE(log.contains("Cannot copy file"));
    // A failed run does not roll back by itself: command 0 stays installed until uninstall() is
    // called. Command 1 leaves own/1.txt whole, because the new content goes to own/1.txt_new
    // first, and that partial file is gone.
    EXPECT_EQ(aircraft.read("own/0.txt"), "small\n");
    EXPECT_EQ(aircraft.read("own/1.txt"), before.at("own/1.txt"));
    EXPECT_EQ(aircraft.read("own/1.txt.backup"), before.at("own/1.txt"));
    EXPECT_FALSE(aircraft.exists("own/1.txt_new"));

    ASSERT_TRUE(uninstall());
    EXPECT_EQ(aircraft.snapshot(), before);
}

// The backup has to exist before the destination is touched. In the other order a failed backup
// would leave the aircraft with the package's file and no copy of its own.
TEST_F(XPlaneInstallerTest, BackupThatCannotBeMadeStopsTheCommandBeforeItChangesTheFile)
{
    aircraft.write("pkg/a.txt", "package a\n");
    aircraft.write("own/file.txt", "own\n");
    // A folder in the backup's place: the copy cannot be renamed onto it.
    aircraft.write("own/file.txt.backup/keep", "k");
    add(0, "copy", {{"src", "pkg/a.txt"}, {"dest", "own/file.txt"}});
    EXPECT_FALSE(install());
    EXPECT_TRUE(log.contains("Cannot create backup"));
    EXPECT_EQ(aircraft.read("own/file.txt"), "own\n");
}

} // namespace
} // namespace ZYR

namespace ZYR {
namespace {

using UndoTest = InstallerTest::InstallerRunTest;

// A restore that fails must keep the .backup file, since that is the one remaining copy of the
// aircraft's own content, and must make uninstall() return false.
TEST_F(UndoTest, BackupThatCannotBePutBackSurvivesAndTheRemovalFails)
{
    aircraft.write("pkg/a.txt", "package a\n");
    aircraft.write("own/a.txt", "own a\n");
    aircraft.write("own/b.txt", "own b\n");
    add(0, "copy", {{"src", "pkg/a.txt"}, {"dest", "own/a.txt"}});
    // Commands are undone from the last to the first, so own/b.txt is put back before the restore
    // of own/a.txt fails.
    add(1, "copy", {{"src", "pkg/a.txt"}, {"dest", "own/b.txt"}});
    ASSERT_TRUE(install());
    // A folder where the restore's temporary file must go.
    aircraft.write("own/a.txt_new/keep", "k");
    EXPECT_FALSE(uninstall());
    EXPECT_TRUE(log.contains("Cannot restore backup "));
    EXPECT_EQ(aircraft.read("own/a.txt.backup"), "own a\n");
    EXPECT_EQ(aircraft.read("own/a.txt"), "package a\n");
    // The other command was still undone.
    EXPECT_EQ(aircraft.read("own/b.txt"), "own b\n");
    EXPECT_FALSE(aircraft.exists("own/b.txt.backup"));
}

// Without a backup, removal decides by content: the destination is deleted if it still equals the
// package file, and left alone if it was changed after the installation.
TEST_F(UndoTest, CopyUndoRemovesOnlyItsOwnCopy)
{
    aircraft.write("pkg/a.txt", "package a\n");
    // Puts the own folder in place, while own/new.txt itself does not exist and so gets no backup.
    aircraft.write("own/other.txt", "");
    const struct {
        const char* after_install;
        bool removed;
    } cases[] = {{nullptr, true}, {"edited by the user\n", false}};
    for (const auto& c : cases) {
        store = InstallerTest::MapStore();
        add(0, "copy", {{"src", "pkg/a.txt"}, {"dest", "own/new.txt"}});
        ASSERT_TRUE(install());
        if (c.after_install != nullptr) {
            aircraft.write("own/new.txt", c.after_install);
        }
        // Leaving an edited file behind is not an error; removal returns true in both cases.
        ASSERT_TRUE(uninstall());
        EXPECT_EQ(aircraft.exists("own/new.txt"), !c.removed);
        ::unlink(aircraft.path("own/new.txt").c_str());
    }
}

} // namespace
} // namespace ZYR

namespace ZYR {
namespace {

using UnsafeFilesTest = InstallerTest::InstallerRunTest;

// A link where the backup goes is not a backup: the aircraft's file is backed
// up for real, the link's target is never read back nor written.
TEST_F(UnsafeFilesTest, LinkInTheBackupsPlaceIsReplacedByARealBackup)
{
    // Three kinds of target are tried: a file outside, a name outside that does not exist, and the
    // package's own source file.
    TempAircraft outside;
    outside.write("victim.txt", "outside\n");
    aircraft.write("pkg/a.txt", "package a\n");
    for (const std::string& target :
         {outside.folder + "victim.txt", outside.folder + "missing.txt", aircraft.path("pkg/a.txt")}) {
        store = InstallerTest::MapStore();
        // Written again in each pass so that "own" is what the backup must hold, whatever the
        // previous pass left.
        aircraft.write("own/file.txt", "own\n");
        ::unlink(aircraft.path("own/file.txt.backup").c_str());
        // symlink() does not replace an existing name, so whatever is at the backup's name is
        // unlinked just before.
        ASSERT_EQ(::symlink(target.c_str(), aircraft.path("own/file.txt.backup").c_str()), 0);
        add(0, "copy", {{"src", "pkg/a.txt"}, {"dest", "own/file.txt"}});
        ASSERT_TRUE(install()) << target;
        EXPECT_EQ(aircraft.read("own/file.txt"), "package a\n");
        EXPECT_EQ(aircraft.read("own/file.txt.backup"), "own\n") << target;
        ASSERT_TRUE(uninstall());
        EXPECT_EQ(aircraft.read("own/file.txt"), "own\n") << target;
        EXPECT_FALSE(aircraft.exists("own/file.txt.backup"));
        EXPECT_EQ(outside.read("victim.txt"), "outside\n");
        // Opening the dangling link for writing would create its target, so this file's absence
        // shows that the backup was not written through the link.
        EXPECT_FALSE(outside.exists("missing.txt"));
        // In the third case, a backup written through the link would have put "own" into the
        // package file that is about to be copied.
        EXPECT_EQ(aircraft.read("pkg/a.txt"), "package a\n");
    }
}

// A temporary file left by an earlier run, or a link in its place, is removed
// (never followed) before the rewrite.
TEST_F(UnsafeFilesTest, LeftOverTemporaryIsReplacedNotFollowed)
{
    TempAircraft outside;
    // The three commands that rewrite a text file in place. replacetext and lua take their texts
    // scrambled, while the rpl.0.c of replaceline is given as plain text.
    const struct {
        const char* word;
        std::map<std::string, std::string> keys;
        const char* expected;
    } cases[] = {
        {"replacetext",
         {{"rpl.0.f", InstallerTest::scrambled("x = 1")}, {"rpl.0.c", InstallerTest::scrambled("x = 2")}},
         "x = 2\n"},
        {"lua",
         {{"rpl.0.f", InstallerTest::scrambled("x = 1")}, {"rpl.0.c", InstallerTest::scrambled("x = 3")}},
         "x = 3\n"},
        {"replaceline", {{"rpl.0.from", "1"}, {"rpl.0.to", "1"}, {"rpl.0.c", "x = 4"}}, "x = 4\n"},
    };
    for (const auto& c : cases) {
        // Each command runs twice: first with an ordinary leftover file at the temporary's name,
        // then with a link there that leads out of the aircraft.
        for (const bool link : {false, true}) {
            store = InstallerTest::MapStore();
            outside.write("victim.txt", "outside\n");
            aircraft.write("file.txt", "x = 1\n");
            ::unlink(aircraft.path("file.txt_new").c_str());
            if (link) {
                ASSERT_EQ(::symlink((outside.folder + "victim.txt").c_str(), aircraft.path("file.txt_new").c_str()), 0);
            } else {
                aircraft.write("file.txt_new", "left over\n");
            }
            std::map<std::string, std::string> keys = c.keys;
            // The source is the same for every command, so it is added to a copy of the case's
            // keys and not repeated in the table.
            keys["src"] = "file.txt";
            add(0, c.word, keys);
            ASSERT_TRUE(install()) << c.word << link;
            EXPECT_EQ(aircraft.read("file.txt"), c.expected) << c.word << link;
            EXPECT_FALSE(aircraft.exists("file.txt_new")) << c.word << link;
            // A temporary opened through the link would have written the new text into this file.
            EXPECT_EQ(outside.read("victim.txt"), "outside\n") << c.word << link;
            ASSERT_TRUE(uninstall());
            EXPECT_EQ(aircraft.read("file.txt"), "x = 1\n");
        }
    }
}

// An optional move that finds no package file leaves the aircraft's own file
// alone, and so does its removal, whatever the backup flag says.
TEST_F(UnsafeFilesTest, OptionalMoveWithoutItsFileKeepsTheAircraftsOwnInPlace)
{
    aircraft.write("own/file.txt", "own\n");
    // Makes the pkg folder exist, so that only the file itself is missing and not its folder.
    aircraft.write("pkg/other.txt", "other\n");
    // The cast gives all three items the type const char*. A bare nullptr has a type of its own,
    // and the element type of the list could not be deduced. The null stands for a list without
    // the backup key.
    for (const char* backup : {"1", "0", static_cast<const char*>(nullptr)}) {
        store = InstallerTest::MapStore();
        std::map<std::string, std::string> keys{{"src", "pkg/missing.txt"},
                                                {"dest", "own/file.txt"},
                                                {"optional", "true"}};
        if (backup != nullptr) {
            keys["backup"] = backup;
        }
        add(0, "move", keys);
        const auto before = aircraft.snapshot();
        ASSERT_TRUE(install());
        EXPECT_EQ(aircraft.read("own/file.txt"), "own\n");
        // There may be no backup here, and the destination exists. Removal must not take that file
        // for one the move brought in and carry it off to the package folder.
        ASSERT_TRUE(uninstall());
        EXPECT_EQ(aircraft.snapshot(), before) << (backup ? backup : "absent");
    }
}

// A file the package copies in and then edits: the edit is undone first, so
// the copy is recognised as ours and removed.
TEST_F(UnsafeFilesTest, RemovalUndoesTheCommandsLastFirst)
{
    aircraft.write("pkg/a.txt", "x = 1\n");
    add(0, "copy", {{"src", "pkg/a.txt"}, {"dest", "new.txt"}});
    add(1, "replacetext",
        {{"src", "new.txt"},
         {"rpl.0.f", InstallerTest::scrambled("x = 1")},
         {"rpl.0.c", InstallerTest::scrambled("x = 2")}});
    add(2, "replaceline", {{"src", "new.txt"}, {"rpl.0.from", "2"}, {"rpl.0.to", "2"}, {"rpl.0.c", "y = 3"}});
    const auto before = aircraft.snapshot();
    ASSERT_TRUE(install());
    EXPECT_EQ(aircraft.read("new.txt"), "x = 2\ny = 3\n");
    ASSERT_TRUE(uninstall());
    EXPECT_EQ(aircraft.snapshot(), before);
}

// Makes the vrconfig command fail from inside, with a different type of exception for each kind: 0
// is a standard one without a text of its own choosing, 1 carries a message, and other values
// throw an int.
class ThrowingHotSpots : public IHotSpotsProvider
{
public:
    explicit ThrowingHotSpots(int kind)
        : which(kind)
    {
    }
    std::list<Position3D*> get_hotspot_positions_list() const override
    {
        if (which == 0) {
            throw std::bad_alloc();
        }
        if (which == 1) {
            throw std::runtime_error("no hot spots");
        }
        // An int does not derive from std::exception, so a handler for that class would miss it.
        // The runner needs a catch-all for this case.
        throw 42;
    }
    int which;
};

// Whatever a command throws becomes the run's error text.
TEST_F(UnsafeFilesTest, NoExceptionLeavesTheRunner)
{
    aircraft.write("vr.txt", "A\n1100\nVRCONFIG\n");
    // The position in this array is the kind given to ThrowingHotSpots, so the two must stay in
    // the same order.
    const char* texts[] = {"Out of memory", "no hot spots", "Unknown failure"};
    for (int kind = 0; kind < 3; ++kind) {
        ThrowingHotSpots throwing(kind);
        hotspots = &throwing;
        store = InstallerTest::MapStore();
        add(0, "vrconfig", {{"dest", "vr.txt"}});
        log.clear();
        // Starts as true so that an exception escaping from install() would leave it true and fail
        // the next check as well.
        bool result = true;
        EXPECT_NO_THROW(result = install());
        EXPECT_FALSE(result);
        EXPECT_TRUE(log.contains("Installation error!\n")) << log.text();
        // The bracket closes the prefix of the log line and the newline ends it, so the error text
        // must be the whole message and not part of a longer one.
        EXPECT_TRUE(log.contains(std::string("] ") + texts[kind] + "\n")) << log.text();
        EXPECT_EQ(aircraft.read("vr.txt"), "A\n1100\nVRCONFIG\n");
        EXPECT_NO_THROW(result = update());
        EXPECT_FALSE(result);
        // Removal succeeds with the same throwing provider still set, and clears the backup if one
        // was made.
        EXPECT_TRUE(uninstall());
        EXPECT_FALSE(aircraft.exists("vr.txt.backup"));
        // throwing is destroyed at the end of this pass. Without this line hotspots would point at
        // a dead object.
        hotspots = &no_hotspots;
    }
}

} // namespace
} // namespace ZYR
