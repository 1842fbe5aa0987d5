/*
 * Holds the simulator adapter by reference for derived power sources, which must not outlive it.
 */
#include "engine/PowerProvider.h"

namespace ZYR {

PowerProvider::PowerProvider(ISimAdapter& adapter)
    : mAdapter(adapter)
{
}

PowerProvider::~PowerProvider() = default;

void PowerProvider::update(float) {}

ISimAdapter& PowerProvider::get_adapter() const
{
    return mAdapter;
}

} // namespace ZYR
