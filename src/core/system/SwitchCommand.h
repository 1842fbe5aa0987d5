#pragma once

#include <string>
#include <vector>

#include "core/IMessenger.h"
#include "host/CommandId.h"
#include "host/DataId.h"

namespace ZYR {

class ISimAdapter;

// Each press of a host command moves an integer host item to the next value of a cycle,
// with an information message for a few seconds.
class SwitchCommand : public IMessenger
{
public:
    SwitchCommand(ISimAdapter& adapter, DataId id, CommandId command);
    ~SwitchCommand() override;

    SwitchCommand(const SwitchCommand&) = delete;
    SwitchCommand& operator=(const SwitchCommand&) = delete;

    int get_message(char* buffer) const override;
    int get_message_type() const override;

    void add_value(int value);
    // A printf format with one integer conversion, such as "DME Source switched to NAV%d".
    void set_message(const char* format);
    void next_index();

private:
    ISimAdapter& m_adapter;
    DataId m_id;
    int m_index = 0;
    unsigned m_handle = 0;
    float m_last_change = 0.0f;
    std::vector<int> m_values;
    std::string m_format;
    bool m_has_format = false;
};

} // namespace ZYR
