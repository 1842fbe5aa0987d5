#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <regex>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/IUpdate.h"

namespace ZYR::EngineTest {

using PartNames = std::vector<std::string>;

// Names each part of a model's frame order by its own type, without namespaces, so that a
// test can write the order out and see a part moved, lost or stepped once too few.
inline PartNames frame_order_names(const std::vector<IUpdate*>& parts)
{
    static const std::regex namespaces("[A-Za-z_][A-Za-z_0-9]*::");
    PartNames names;
    for (IUpdate* part : parts) {
        const char* mangled = typeid(*part).name();
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                         std::free);
        names.push_back(std::regex_replace(status == 0 ? demangled.get() : mangled, namespaces, ""));
    }
    return names;
}

} // namespace ZYR::EngineTest
