#pragma once

namespace ZYR {

// The aircraft's parameters of the stand-alone economy. The destructor comes first here.
class IRewardDataProvider
{
public:
    virtual ~IRewardDataProvider() = default;
    virtual float get_bank_account_initial_amount() const = 0;
    virtual float get_flight_hour_max_reward() const = 0;
    virtual float get_landing_max_reward() const = 0;
};

} // namespace ZYR
