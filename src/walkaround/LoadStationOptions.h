#pragma once
#include <string>
#include <vector>

#include "core/IStateful.h"

namespace ZYR {

// The named choices of a load station (a seat fitted or not, a cargo pod).
class LoadStationOptions : public IStateful
{
public:
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;

    void add_option(const char* label);
    const std::vector<std::string>& get_options() const { return mOptions; }
    unsigned length() const { return static_cast<unsigned>(mOptions.size()); }
    void set_current_option_index(unsigned index);
    unsigned get_current_option_index() const { return mCurrent; }
    void set_index(unsigned index) { mStationIndex = index; }

private:
    std::vector<std::string> mOptions;
    unsigned mCurrent = 0;
    unsigned mStationIndex = 0;
};

} // namespace ZYR
