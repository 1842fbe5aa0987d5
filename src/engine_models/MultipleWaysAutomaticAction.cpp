/*
 * Rewinds itself at each get_next, asks the chooser for an index and returns the successor added
 * at that place; successors are kept as bare pointers and must still exist then.
 */
#include "engine_models/MultipleWaysAutomaticAction.h"

#include <utility>

namespace ZYR {

MultipleWaysAutomaticAction::MultipleWaysAutomaticAction(std::function<unsigned()> chooser)
    : mChooser(std::move(chooser))
{
}

MultipleWaysAutomaticAction::~MultipleWaysAutomaticAction() = default;

AutomaticAction* MultipleWaysAutomaticAction::get_next()
{
    rewind();
    const unsigned index = mChooser();
    return index < mNext.size() ? mNext[index] : nullptr;
}

void MultipleWaysAutomaticAction::add_next(AutomaticAction& step)
{
    mNext.push_back(&step);
}

} // namespace ZYR
