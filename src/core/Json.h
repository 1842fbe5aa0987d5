#pragma once
// The JSON library as the plug-in uses it: include this instead of the
// library's header, so that its assertions throw instead of aborting the host.

namespace ZYR {
// Throws std::logic_error naming the failed condition.
void json_assertion_failed(const char* condition);
} // namespace ZYR

#ifndef JSON_ASSERT
#define JSON_ASSERT(condition) ((condition) ? static_cast<void>(0) : ::ZYR::json_assertion_failed(#condition))
#endif
#include <nlohmann/json.hpp>
