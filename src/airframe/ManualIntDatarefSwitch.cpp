/*
 * Keeps a list of named integer choices and an index to the current one. Entries are added first;
 * next() and load_state() then move the index and report it with its value through the callback.
 * Readers go through the index with a bounds check, so an empty list or an index past the end
 * yields fallbacks instead of a bad access.
 */
#include "airframe/ManualIntDatarefSwitch.h"

#include <algorithm>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"

namespace ZYR {

ManualIntDatarefSwitch::ManualIntDatarefSwitch(ISimAdapter& adapter, const char* label, const char* state_key,
                                               const char* custom_dataref)
    : System(adapter)
    , mLabel(label ? label : "")
    , mStateKey(state_key ? state_key : "")
    , mCustomDataref(custom_dataref ? custom_dataref : "")
{
}

ManualIntDatarefSwitch::~ManualIntDatarefSwitch() = default;

void ManualIntDatarefSwitch::add_name_value(const char* name, int value)
{
    add_name_value(name, value, 0.0f, 1.0f);
}

void ManualIntDatarefSwitch::add_name_value(const char* name, int value, float off_value, float on_value)
{
    // The four lists share one index, so they must always grow together.
    mNames.push_back(name ? name : "");
    mValues.push_back(value);
    mOffValues.push_back(off_value);
    mOnValues.push_back(on_value);
}

void ManualIntDatarefSwitch::next()
{
    ++mIndex;
    // Wraps to the first entry after the last. With no entries the index stays 0 and the callback
    // receives 0 and 0.
    if (mIndex >= mValues.size()) {
        mIndex = 0;
    }
    mOnChange(static_cast<int>(mIndex), get_current_value());
}

void ManualIntDatarefSwitch::set_onchange_callback(ChangeCallback callback)
{
    // An empty std::function throws when called, so it is replaced by one that does nothing; the
    // callers can then invoke mOnChange unchecked.
    mOnChange = callback ? std::move(callback) : [](int, int) {};
}

int ManualIntDatarefSwitch::get_current_value() const
{
    return mIndex < mValues.size() ? mValues[mIndex] : 0;
}
const char* ManualIntDatarefSwitch::get_current_name() const
{
    return mIndex < mNames.size() ? mNames[mIndex] : "";
}
const char* ManualIntDatarefSwitch::get_lable() const
{
    return mLabel.c_str();
}
const char* ManualIntDatarefSwitch::get_custom_dataref() const
{
    return mCustomDataref.c_str();
}

float ManualIntDatarefSwitch::get_current_float_value(unsigned value) const
{
    const bool chosen = static_cast<int>(value) == get_current_value();
    // With values 10, 20 and 30, default off and on values and 20 current, asking for 20 gives 1,
    // for 10 gives 0, and for the unlisted 99 gives 0. If a value was added twice, the first entry
    // supplies the result.
    for (std::size_t i = 0; i < mValues.size(); ++i) {
        if (mValues[i] == static_cast<int>(value)) {
            return chosen ? mOnValues[i] : mOffValues[i];
        }
    }
    return 0.0f;
}

int ManualIntDatarefSwitch::get_max_value() const
{
    // An empty list has no maximum to dereference, so a fixed negative number is returned.
    return mValues.empty() ? -100000 : *std::max_element(mValues.begin(), mValues.end());
}

void ManualIntDatarefSwitch::set_visible_in_ui(bool visible)
{
    mVisibleInUi = visible;
}
bool ManualIntDatarefSwitch::get_visible_in_ui() const
{
    return mVisibleInUi;
}
void ManualIntDatarefSwitch::set_visible_in_datarefs(bool visible)
{
    mVisibleInDatarefs = visible;
}
bool ManualIntDatarefSwitch::get_visible_in_datarefs() const
{
    return mVisibleInDatarefs;
}
void ManualIntDatarefSwitch::set_save_state(bool save)
{
    mSaveState = save;
}
void ManualIntDatarefSwitch::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}
void ManualIntDatarefSwitch::update(float dt)
{
    System::update(dt);
}
bool ManualIntDatarefSwitch::is_running() const
{
    return true;
}

void ManualIntDatarefSwitch::save_state(IDataReceiver& receiver) const
{
    if (mSaveState) {
        System::save_state(receiver);
        // The position is stored, not the value, so reordering the entries changes what an
        // existing save selects.
        receiver.set_int(mStateKey.c_str(), static_cast<int>(mIndex));
    }
}

void ManualIntDatarefSwitch::load_state(const IDataProvider& provider)
{
    if (mSaveState && provider.has_number(mStateKey.c_str())) {
        const int index = provider.get_int(mStateKey.c_str());
        // A negative index becomes 0. One past the end is kept: it reads as value 0 with an empty
        // name until next() wraps it to the first entry.
        mIndex = index < 0 ? 0 : static_cast<unsigned>(index);
        // Reports the restored choice just as next() does, so the callback should be set before
        // loading.
        mOnChange(static_cast<int>(mIndex), get_current_value());
    }
}

} // namespace ZYR
