#pragma once

#include <string>

#include "core/IFailure.h"
#include "core/IStateful.h"

namespace ZYR {

class System;

// A mechanical failure at a point drawn between two running times since the last overhaul.
class RandomFailure : public IFailure, public IStateful
{
public:
    RandomFailure(const System& system, unsigned min_minutes, unsigned max_minutes);
    ~RandomFailure() override;

    void set_custom_id(const char* suffix);

    bool is_failing() const override;
    const char* get_message() const override;
    const char* get_description() const override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;

    // Hours of use since the last overhaul at which the part fails.
    float get_expected_failure_h() const;
    const std::string& get_state_key() const;

private:
    std::string m_key;
    const System& m_system;
    float m_expected_h;
    std::string m_message;
    std::string m_description;
};

} // namespace ZYR
