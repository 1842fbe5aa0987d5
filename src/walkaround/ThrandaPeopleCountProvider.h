#pragma once

#include "airframe/IPeopleCountProvider.h"

namespace ZYR {

class ISimAdapter;

// Counts the seats an aircraft package's own passenger weights fill.
class ThrandaPeopleCountProvider : public IPeopleCountProvider
{
public:
    ThrandaPeopleCountProvider(const ISimAdapter& adapter, unsigned seats);
    unsigned get_people_count() const override;

private:
    const ISimAdapter& mSimAdapter;
    unsigned mSeats;
};

} // namespace ZYR
