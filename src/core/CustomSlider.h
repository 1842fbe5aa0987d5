#pragma once

#include <string>

#include "core/IRatioProvider.h"
#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"
#include "core/IValueProvider.h"

namespace ZYR {

// A named value that follows its target with a first-order lag, published under its name.
class CustomSlider : public IRatioProvider, public IValueProvider, public IUpdate, public ISystemVisitable
{
public:
    explicit CustomSlider(const char* name);
    ~CustomSlider() override;

    float get_ratioprovider_value() const override;
    void update(float dt) override;
    float get_valueprovider_value() const override;
    void accept(ISystemVisitor& visitor) override;

    void set_target_value(float target);
    // Value and target at once, without lag.
    void set_value(float value);
    // The lag constant, per second.
    void set_t_constant(float k);
    const char* get_name() const;

private:
    float m_value = 0.0f;
    float m_target = 0.0f;
    float m_k = 4.0f;
    std::string m_name;
};

} // namespace ZYR
