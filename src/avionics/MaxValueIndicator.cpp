/*
 * Works out the largest provider value afresh on each call, with the given text as its id. The
 * providers are held as pointers and must outlive the indicator.
 */
#include "avionics/MaxValueIndicator.h"

#include <algorithm>
#include <utility>

#include "core/IValueProvider.h"

namespace ZYR {

MaxValueIndicator::MaxValueIndicator(ISimAdapter& adapter, const char* text,
                                     std::vector<const IValueProvider*> providers)
    : Indicator(adapter)
    , mText(text)
    , mProviders(std::move(providers))
{
}

MaxValueIndicator::~MaxValueIndicator() = default;

void MaxValueIndicator::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

float MaxValueIndicator::get_value() const
{
    float largest = -1000000.0f;
    for (const IValueProvider* provider : mProviders) {
        // With the running maximum as first argument, a NaN from a provider is skipped rather than
        // kept.
        largest = std::max(largest, provider->get_valueprovider_value());
    }
    return largest;
}

const char* MaxValueIndicator::get_id() const
{
    return mText.c_str();
}

} // namespace ZYR
