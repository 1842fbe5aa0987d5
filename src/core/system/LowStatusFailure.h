#pragma once

#include <string>

#include "core/IFailure.h"

namespace ZYR {

class System;

// Fails once the system's status has fallen to a level (only with damages on).
class LowStatusFailure : public IFailure
{
public:
    LowStatusFailure(const System& system, float level);
    ~LowStatusFailure() override;

    bool is_failing() const override;
    const char* get_message() const override;
    const char* get_description() const override;

private:
    const System& m_system;
    float m_level;
    std::string m_message;
    std::string m_description;
};

} // namespace ZYR
