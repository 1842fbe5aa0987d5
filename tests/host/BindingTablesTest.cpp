/*
 * Checks the tables that bind ids to dataref and command names, against themselves and against the
 * host's catalogue files. Two loaders parse the tab-separated files, report each malformed or
 * repeated line as a failure and go on, so one run shows them all. The tests then check that ids
 * and names are unique, that the host's names are in the catalogue and those of packages and other
 * plug-ins are not, and that a few items have the type and size expected of them. The counts are
 * written out, so adding or removing a binding means changing them here too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "host/CommandTable.h"
#include "host/DataRefTable.h"

namespace ZYR {
namespace {

struct CatalogueItem {
    std::string type;
    int size;
    // Kept as text, since it may be a flag, "<12" or the name of an override item.
    std::string writable;
};

std::map<std::string, CatalogueItem> load_datarefs()
{
    std::map<std::string, CatalogueItem> items;
    std::ifstream in(ZYR_SOURCE_DIR "/sdk/catalogue/datarefs.tsv");
    EXPECT_TRUE(in.good());
    const std::set<std::string> types = {"int", "float", "double", "int[]", "float[]", "byte[]"};
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string name;
        CatalogueItem item{};
        std::string older;
        std::string rest;
        // Name and type end at a tab, the other fields at white space. The last part allows one
        // extra column at most: with none the read of older fails, with one the read of rest
        // fails, and with two both succeed and the line counts as badly formed.
        const bool parsed = std::getline(fields, name, '\t') && std::getline(fields, item.type, '\t') &&
            (fields >> item.size >> item.writable) && (!(fields >> older) || !(fields >> rest));
        EXPECT_TRUE(parsed) << line;
        // How a host before 11 has it, where it differs: lacking, read-only or writable.
        EXPECT_TRUE(older.empty() || older == "-" || older == "0" || older == "1") << line;
        EXPECT_EQ(1u, types.count(item.type)) << line;
        // Array types are told by their closing bracket. They need at least one element, while a
        // plain item has a size of exactly 1.
        const bool array = item.type.back() == ']';
        EXPECT_TRUE(array ? item.size >= 1 : item.size == 1) << line;
        // Or the override a plug-in's writes need.
        EXPECT_TRUE(item.writable == "0" || item.writable == "1" || item.writable == "<12" ||
                    item.writable.rfind("sim/", 0) == 0)
            << line;
        // The first entry of a repeated name stays in the map; the second is reported.
        EXPECT_TRUE(items.emplace(name, item).second) << "twice: " << name;
    }
    return items;
}

std::set<std::string> load_commands()
{
    std::set<std::string> names;
    std::ifstream in(ZYR_SOURCE_DIR "/sdk/catalogue/commands.tsv");
    EXPECT_TRUE(in.good());
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // The name is what stands before the first tab, and some description has to follow it. A
        // line without a tab is reported and then taken whole as the name.
        const auto tab = line.find('\t');
        EXPECT_NE(std::string::npos, tab) << line;
        EXPECT_LT(tab + 1, line.size()) << "no description: " << line;
        EXPECT_TRUE(names.insert(line.substr(0, tab)).second) << line;
    }
    return names;
}

// True for names that begin with this prefix, not for those that merely contain it: the search is
// held to position 0.
bool of_camera_shake_plugin(const std::string& name)
{
    return name.rfind("tavermond/kelvorth/", 0) == 0;
}

TEST(BindingTables, DataIdsAreBoundOnceInTwoPasses)
{
    EXPECT_EQ(537u, mHostDataRefCount);
    EXPECT_EQ(50u, mCustomDataRefCount);
    // One set for both tables, so an id bound twice fails whether the two bindings are in one
    // table or spread over both.
    std::set<int> ids;
    for (std::size_t i = 0; i < mHostDataRefCount; ++i) {
        EXPECT_TRUE(ids.insert(mHostDataRefs[i].id).second) << mHostDataRefs[i].name;
    }
    for (std::size_t i = 0; i < mCustomDataRefCount; ++i) {
        EXPECT_TRUE(ids.insert(mCustomDataRefs[i].id).second) << mCustomDataRefs[i].name;
    }
    // Every number from 4 to 591 but 283.
    EXPECT_EQ(587u, ids.size());
    EXPECT_EQ(4, *ids.begin());
    EXPECT_EQ(591, *ids.rbegin());
    // The numbers agree: 4 to 591 are 588 ids, less the unused 283 makes 587, which is 537 of the
    // host table and 50 of the custom one.
    EXPECT_EQ(0u, ids.count(283));
    // The package items that a plain host also has a place for come in the second pass.
    for (int id : {259, 260, 543, 590}) {
        bool custom = false;
        for (std::size_t i = 0; i < mCustomDataRefCount; ++i) {
            custom = custom || mCustomDataRefs[i].id == id;
        }
        // As no id is in both tables, being in the custom one also means that the host table lacks
        // it.
        EXPECT_TRUE(custom) << id;
    }
}

TEST(BindingTables, CommandIdsAndTheOwnCommands)
{
    EXPECT_EQ(27u, mOwnCommandCount);
    EXPECT_EQ(243u, mHostCommandCount);
    EXPECT_EQ(3u, mCustomCommandCount);
    // Names are unique in this map and ids in the set below, so host commands pair one name with
    // one id.
    std::map<std::string, int> looked_up;
    for (std::size_t i = 0; i < mHostCommandCount; ++i) {
        EXPECT_TRUE(looked_up.emplace(mHostCommands[i].name, mHostCommands[i].id).second) << mHostCommands[i].name;
    }
    std::set<int> ids;
    for (const auto& entry : looked_up) {
        EXPECT_TRUE(ids.insert(entry.second).second) << entry.first;
    }
    for (std::size_t i = 0; i < mOwnCommandCount; ++i) {
        const OwnCommand& own = mOwnCommands[i];
        EXPECT_EQ(0, std::string(own.name).rfind("tavermond/zyr/", 0)) << own.name;
        EXPECT_NE('\0', own.description[0]) << own.name;
        // Created first, then found by the same look-up as the host's.
        ASSERT_EQ(1u, looked_up.count(own.name)) << own.name;
        // The assertion before this matters: indexing the map with an absent name would insert it
        // with id 0.
        EXPECT_EQ(own.id, looked_up[own.name]);
    }
    for (std::size_t i = 0; i < mCustomCommandCount; ++i) {
        // Custom commands may share neither an id nor a name with the host table.
        EXPECT_EQ(0u, ids.count(mCustomCommands[i].id)) << mCustomCommands[i].name;
        EXPECT_EQ(0u, looked_up.count(mCustomCommands[i].name)) << mCustomCommands[i].name;
    }
    // The set holds the ids of the host table, so it is there that these two must be free.
    for (int unbound : {68, 96}) {
        EXPECT_EQ(0u, ids.count(unbound));
    }
}

// The stand-in host has the host's own items; packages and other plug-ins bring theirs.
TEST(BindingTables, TheHostCatalogueHasEveryHostName)
{
    const std::map<std::string, CatalogueItem> datarefs = load_datarefs();
    for (std::size_t i = 0; i < mHostDataRefCount; ++i) {
        const std::string name = mHostDataRefs[i].name;
        // Checked both ways: a name of the other plug-in must be absent from the catalogue, any
        // other name in the host table present.
        EXPECT_EQ(of_camera_shake_plugin(name) ? 0u : 1u, datarefs.count(name)) << name;
    }
    for (std::size_t i = 0; i < mCustomDataRefCount; ++i) {
        EXPECT_EQ(0u, datarefs.count(mCustomDataRefs[i].name)) << mCustomDataRefs[i].name;
    }

    const std::set<std::string> commands = load_commands();
    std::set<std::string> own;
    for (std::size_t i = 0; i < mOwnCommandCount; ++i) {
        own.insert(mOwnCommands[i].name);
    }
    for (std::size_t i = 0; i < mHostCommandCount; ++i) {
        const std::string name = mHostCommands[i].name;
        // The host table also lists commands that the host does not bring itself: the own ones and
        // the one with the id camera_write_position. These must not be in the catalogue.
        const bool outside = own.count(name) != 0 || mHostCommands[i].id == camera_write_position;
        EXPECT_EQ(outside ? 0u : 1u, commands.count(name)) << name;
    }
    for (std::size_t i = 0; i < mCustomCommandCount; ++i) {
        EXPECT_EQ(0u, commands.count(mCustomCommands[i].name)) << mCustomCommands[i].name;
    }
}

// Items the adapter reads in a fixed shape.
TEST(BindingTables, CatalogueShapesMatchTheAdapterReads)
{
    const std::map<std::string, CatalogueItem> datarefs = load_datarefs();
    struct Case {
        const char* name;
        const char* type;
        int size;
    } cases[] = {
        {"sim/flightmodel/engine/ENGN_running", "int[]", 16},
        {"sim/graphics/view/viewport", "int[]", 4},
        {"sim/graphics/view/modelview_matrix", "float[]", 16},
        {"sim/graphics/view/projection_matrix", "float[]", 16},
        {"sim/time/zulu_time_sec", "float", 1},
        {"sim/time/local_time_sec", "float", 1},
        {"sim/time/local_date_days", "int", 1},
        {"sim/time/paused", "int", 1},
        {"sim/time/sim_speed", "int", 1},
    };
    for (const Case& c : cases) {
        const auto found = datarefs.find(c.name);
        // Fatal, because the iterator is used in the next lines and must not be the end of the
        // map.
        ASSERT_NE(datarefs.end(), found) << c.name;
        EXPECT_EQ(c.type, found->second.type) << c.name;
        EXPECT_EQ(c.size, found->second.size) << c.name;
    }
    for (const char* text : {"sim/aircraft/view/acf_notes", "sim/aircraft/view/acf_descrip"}) {
        const auto found = datarefs.find(text);
        ASSERT_NE(datarefs.end(), found) << text;
        EXPECT_EQ("byte[]", found->second.type);
        // For these texts a minimum is enough, unlike the exact sizes above.
        EXPECT_GE(found->second.size, 240);
    }
}

} // namespace
} // namespace ZYR
