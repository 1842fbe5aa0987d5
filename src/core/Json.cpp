#include "core/Json.h"

#include <stdexcept>
#include <string>

namespace ZYR {

// Not inline and not marked noreturn: the few checks inside the library's
// noexcept functions guard its own invariants, which input cannot break.
void json_assertion_failed(const char* condition)
{
    throw std::logic_error(std::string("JSON library assertion failed: ") + condition);
}

} // namespace ZYR
