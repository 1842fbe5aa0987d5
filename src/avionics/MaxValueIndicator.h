#pragma once

#include <string>
#include <vector>

#include "avionics/Indicator.h"

namespace ZYR {

class IValueProvider;

// Shows the largest of several values, without wear or vibration.
class MaxValueIndicator : public Indicator
{
public:
    MaxValueIndicator(ISimAdapter& adapter, const char* text, std::vector<const IValueProvider*> providers);
    ~MaxValueIndicator() override;

    void accept(ISystemVisitor& visitor) override;

    // -1,000,000 without providers.
    float get_value() const;
    // The name its published item carries.
    const char* get_id() const;

private:
    std::string mText;
    std::vector<const IValueProvider*> mProviders;
};

} // namespace ZYR
