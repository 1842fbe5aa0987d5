#pragma once

#include <functional>
#include <vector>

#include "host/ISimAdapter.h"

namespace ZYR {

// What a panel unit registers with the host, its gauge-phase draw function and its command
// handlers, withdrawn when it is destroyed.
class PanelRegistrations
{
public:
    explicit PanelRegistrations(ISimAdapter& adapter);
    ~PanelRegistrations();
    PanelRegistrations(const PanelRegistrations&) = delete;
    PanelRegistrations& operator=(const PanelRegistrations&) = delete;

    // Nothing is drawn by a host without drawing.
    void draw_in_gauge_phase(std::function<void()> draw);
    void on_command(CommandId id, ISimAdapter::CommandHandler handler);

private:
    ISimAdapter& mSimAdapter;
    unsigned mDrawHandle = 0;
    std::vector<unsigned> mCommandHandles;
};

} // namespace ZYR
