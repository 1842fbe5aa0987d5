#pragma once

#include <string>

#include "core/IDamage.h"
#include "host/DataId.h"

namespace ZYR {

class ISimAdapter;

// Damages a system while a host item holds a given value: the whole status in `seconds`.
class IntDatarefBasedDamage : public IDamage
{
public:
    IntDatarefBasedDamage(const ISimAdapter& adapter, DataId id, int value, float seconds, const char* description);
    ~IntDatarefBasedDamage() override;

    double get_value_diff(float dt) const override;
    const char* get_description() const override;

private:
    const ISimAdapter& m_adapter;
    int m_value;
    float m_seconds;
    DataId m_id;
    std::string m_description;
};

} // namespace ZYR
