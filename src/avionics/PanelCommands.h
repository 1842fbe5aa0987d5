#pragma once

#include <vector>

#include "host/ISimAdapter.h"

namespace ZYR {

// The command handlers a panel unit registers, withdrawn when it is destroyed.
class PanelCommands
{
public:
    explicit PanelCommands(ISimAdapter& adapter);
    ~PanelCommands();
    PanelCommands(const PanelCommands&) = delete;
    PanelCommands& operator=(const PanelCommands&) = delete;

    void on_command(CommandId id, ISimAdapter::CommandHandler handler);

private:
    ISimAdapter& mSimAdapter;
    std::vector<unsigned> mHandles;
};

} // namespace ZYR
