#pragma once
#include <cstddef>
#include <fstream>
#include <set>
#include <string>

#include "host/DataRefTable.h"

namespace ZYRTest {

// The first field of every item line of a catalogue-format file (none when there is no file).
inline std::set<std::string> catalogue_names(const std::string& path)
{
    std::set<std::string> names;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') {
            names.insert(line.substr(0, line.find('\t')));
        }
    }
    return names;
}

inline const char* dataref_name_in(const ZYR::DataRefBinding* table, std::size_t count, ZYR::DataId id)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (table[i].id == id) {
            return table[i].name;
        }
    }
    return nullptr;
}

// The host's name of a host item, null for the items of aircraft packages.
inline const char* host_dataref_name(ZYR::DataId id)
{
    return dataref_name_in(ZYR::mHostDataRefs, ZYR::mHostDataRefCount, id);
}

// The package's name of one of its own items, null for the host's.
inline const char* package_dataref_name(ZYR::DataId id)
{
    return dataref_name_in(ZYR::mCustomDataRefs, ZYR::mCustomDataRefCount, id);
}

} // namespace ZYRTest
