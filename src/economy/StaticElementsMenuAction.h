#pragma once

#include "economy/MenuAction.h"

namespace ZYR {

class StaticElementsManager;

// The menu entry that shows every static element when none is in place and
// removes them all otherwise.
class StaticElementsMenuAction : public MenuAction
{
public:
    explicit StaticElementsMenuAction(StaticElementsManager& statics);

    bool execute() override;

private:
    StaticElementsManager& mStatics;
};

} // namespace ZYR
