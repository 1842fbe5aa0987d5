#pragma once
#include <string>
#include <vector>

#include "core/system/System.h"
#include "host/DataId.h"

namespace ZYR {

// A named choice among integer values of one host item, cycled from the menu
// and written to the host every frame.
class IntDatarefSwitch : public System
{
public:
    IntDatarefSwitch(ISimAdapter& adapter, const char* label, const char* state_key, DataId dataref);
    ~IntDatarefSwitch() override;

    // The name is kept by pointer: a text that outlives the switch.
    void add_name_value(const char* name, int value);
    void next();
    int get_current_value() const;
    const char* get_lable() const;
    const char* get_current_name() const;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;

private:
    DataId mDataref;
    std::string mLabel;
    std::string mStateKey;
    int mIndex = 0;
    std::vector<int> mValues;
    std::vector<const char*> mNames;
};

} // namespace ZYR
