#include "core/CLocaleScope.h"

#ifdef __APPLE__
#include <xlocale.h>
#endif

namespace ZYR {

namespace {

locale_t c_locale()
{
    static const locale_t mCLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return mCLocale;
}

} // namespace

CLocaleScope::CLocaleScope()
    : mPrevious(static_cast<locale_t>(0))
{
    const locale_t c = c_locale();
    if (c != static_cast<locale_t>(0)) {
        mPrevious = uselocale(c);
    }
}

CLocaleScope::~CLocaleScope()
{
    if (mPrevious != static_cast<locale_t>(0)) {
        uselocale(mPrevious);
    }
}

} // namespace ZYR
