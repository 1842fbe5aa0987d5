/*
 * Steps a host integer through a list of values whenever its command begins, and offers a message
 * about the current value for 5 seconds after a change. The command handler and direct calls share
 * next_index, which writes the value and notes the time that get_message tests.
 */
#include "core/system/SwitchCommand.h"

#include <cstring>

#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

SwitchCommand::SwitchCommand(ISimAdapter& adapter, DataId id, CommandId command)
    : m_adapter(adapter)
    , m_id(id)
{
    // The handler captures this, so the destructor must unregister it and the object cannot be
    // copied.
    m_handle = adapter.on_command(command, [this](ISimAdapter::CommandPhase phase) {
        if (phase == ISimAdapter::COMMAND_BEGIN && !m_values.empty()) {
            next_index();
        }
        return ISimAdapter::COMMAND_HANDLED;
    });
}

SwitchCommand::~SwitchCommand()
{
    if (m_handle != 0) {
        m_adapter.unregister_command(m_handle);
    }
}

void SwitchCommand::add_value(int value)
{
    m_values.push_back(value);
}

void SwitchCommand::set_message(const char* format)
{
    m_has_format = format != nullptr;
    m_format = format ? format : "";
}

void SwitchCommand::next_index()
{
    if (m_values.empty()) {
        return;
    }
    // The index starts at 0, so with values 1 and 2 the first press writes 2 and the next wraps
    // round to 1.
    m_index = m_index + 1 < static_cast<int>(m_values.size()) ? m_index + 1 : 0;
    m_adapter.set_int(m_id, m_values[m_index]);
    m_last_change = static_cast<float>(m_adapter.get_elapsed_time());
}

// Returns the text's length, or 0 with the buffer untouched when there is nothing to show. The
// buffer must hold IMessenger::BUFFER_SIZE characters.
int SwitchCommand::get_message(char* buffer) const
{
    if (!m_has_format || m_values.empty()) {
        return 0;
    }
    const float shown_until = m_last_change + 5.0f;
    if (!(m_adapter.get_elapsed_time() < static_cast<double>(shown_until))) {
        return 0;
    }
    // The format is the definition's own, with one integer conversion.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const std::string text = Helpers::format(m_format.c_str(), m_values[m_index]);
#pragma GCC diagnostic pop
    Helpers::copy_text(buffer, IMessenger::BUFFER_SIZE, text.c_str()); // a longer text is cut
    return static_cast<int>(std::strlen(buffer));
}

int SwitchCommand::get_message_type() const
{
    return 1;
}

} // namespace ZYR
