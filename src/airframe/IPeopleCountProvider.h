#pragma once

namespace ZYR {

// How many people are aboard; the loading model answers it.
class IPeopleCountProvider
{
public:
    virtual unsigned get_people_count() const = 0;
    virtual ~IPeopleCountProvider() = default;
};

} // namespace ZYR
