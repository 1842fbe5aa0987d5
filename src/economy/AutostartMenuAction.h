#pragma once

#include <memory>

#include "economy/MenuAction.h"

namespace ZYR {

class AircraftConfiguration;
class AircraftConfigurationAutostart;
class ISimAdapter;

// The menu entry that starts the engines of an aircraft whose engine models are ours once
// the pre-start check passes, and otherwise shows the check's reasons.
class AutostartMenuAction : public MenuAction
{
public:
    AutostartMenuAction(ISimAdapter& adapter, AircraftConfiguration& configuration);
    ~AutostartMenuAction() override;
    AutostartMenuAction(const AutostartMenuAction&) = delete;
    AutostartMenuAction& operator=(const AutostartMenuAction&) = delete;

    // False when the check refused the start.
    bool execute() override;

private:
    ISimAdapter& mSimAdapter;
    AircraftConfiguration& mConfiguration;
    // The last check, kept while its box of reasons is shown.
    std::unique_ptr<AircraftConfigurationAutostart> mCheck;
};

} // namespace ZYR
