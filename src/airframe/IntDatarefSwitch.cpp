/*
 * Cycles through name and value pairs and writes the chosen value to one host item in each update,
 * replacing whatever was there. Two parallel lists share one index, which is also what gets saved
 * and restored. An index outside the lists is tolerated: the value reads as 0 and the name as
 * empty.
 */
#include "airframe/IntDatarefSwitch.h"

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "host/ISimAdapter.h"

namespace ZYR {

IntDatarefSwitch::IntDatarefSwitch(ISimAdapter& adapter, const char* label, const char* state_key, DataId dataref)
    : System(adapter)
    , mDataref(dataref)
    , mLabel(label ? label : "")
    , mStateKey(state_key ? state_key : "")
{
}

IntDatarefSwitch::~IntDatarefSwitch() = default;

void IntDatarefSwitch::add_name_value(const char* name, int value)
{
    // Both lists must grow together, as one index serves both.
    mNames.push_back(name ? name : "");
    mValues.push_back(value);
}

void IntDatarefSwitch::next()
{
    ++mIndex;
    // Wraps to the first entry: with three values, index 2 becomes 3 and then 0. An empty list
    // also ends at 0.
    if (mIndex < 0 || mIndex >= static_cast<int>(mValues.size())) {
        mIndex = 0;
    }
}

int IntDatarefSwitch::get_current_value() const
{
    return mIndex >= 0 && mIndex < static_cast<int>(mValues.size()) ? mValues[mIndex] : 0;
}

const char* IntDatarefSwitch::get_lable() const
{
    return mLabel.c_str();
}

const char* IntDatarefSwitch::get_current_name() const
{
    return mIndex >= 0 && mIndex < static_cast<int>(mNames.size()) ? mNames[mIndex] : "";
}

void IntDatarefSwitch::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void IntDatarefSwitch::update(float dt)
{
    System::update(dt);
    get_adapter().set_int(mDataref, get_current_value());
}

void IntDatarefSwitch::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    receiver.set_int(mStateKey.c_str(), mIndex);
}

void IntDatarefSwitch::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    // Without a saved number the present choice stays. The index is taken unchecked, since the
    // getters test its range and next() brings one past the end back to 0.
    if (provider.has_number(mStateKey.c_str())) {
        mIndex = provider.get_int(mStateKey.c_str());
    }
}

bool IntDatarefSwitch::is_running() const
{
    return true;
}

} // namespace ZYR
