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

// The host's name of a host item, null for the items of aircraft packages.
inline const char* host_dataref_name(ZYR::DataId id)
{
    for (std::size_t i = 0; i < ZYR::mHostDataRefCount; ++i) {
        if (ZYR::mHostDataRefs[i].id == id) {
            return ZYR::mHostDataRefs[i].name;
        }
    }
    return nullptr;
}

} // namespace ZYRTest
