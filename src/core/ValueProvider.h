/*
 * Lets a plain number stand wherever an IValueProvider is expected, with a setter to change it
 * later.
 */
#pragma once

#include "core/IValueProvider.h"

namespace ZYR {

// A settable constant value.
class ValueProvider : public IValueProvider
{
public:
    ValueProvider();
    explicit ValueProvider(float value);
    ~ValueProvider() override;

    void set_value(float value);
    float get_valueprovider_value() const override;

private:
    float m_value;
};

} // namespace ZYR
