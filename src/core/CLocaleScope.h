#pragma once
#include <locale.h>

namespace ZYR {

// Switches the calling thread to the C locale while it lives, so that numbers
// and dates in stored files read and write the same whatever the host set.
class CLocaleScope
{
public:
    CLocaleScope();
    ~CLocaleScope();
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t mPrevious;
};

} // namespace ZYR
