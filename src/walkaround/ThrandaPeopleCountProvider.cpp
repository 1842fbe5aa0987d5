/*
 * Counts occupied seats by asking the host for one passenger weight per seat at each call; a
 * weight above zero is one person.
 */
#include "walkaround/ThrandaPeopleCountProvider.h"

#include <algorithm>

#include "host/ISimAdapter.h"

namespace ZYR {

namespace {
// The package's passenger array ends there.
constexpr unsigned MAX_SEATS = 39;
} // namespace

ThrandaPeopleCountProvider::ThrandaPeopleCountProvider(const ISimAdapter& adapter, unsigned seats)
    : mSimAdapter(adapter)
    , mSeats(std::min(seats, MAX_SEATS))
{
}

unsigned ThrandaPeopleCountProvider::get_people_count() const
{
    unsigned count = 0;
    // Seats are numbered from 1, and the constructor's cap keeps the last index within the array.
    for (unsigned i = 1; i <= mSeats; ++i) {
        count += mSimAdapter.get_float(DataId::thranda_tpax_pax_weight, static_cast<int>(i)) > 0.0f ? 1u : 0u;
    }
    return count;
}

} // namespace ZYR
