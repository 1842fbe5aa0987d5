#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/system/System.h"

namespace ZYR {

// A named choice among integer values kept by the plug-in (published as its
// own dataref); the aircraft reacts to each change through a callback.
class ManualIntDatarefSwitch : public System
{
public:
    using ChangeCallback = std::function<void(int index, int value)>;

    ManualIntDatarefSwitch(ISimAdapter& adapter, const char* label, const char* state_key, const char* custom_dataref);
    ~ManualIntDatarefSwitch() override;

    // Names are kept by pointer: texts that outlive the switch.
    void add_name_value(const char* name, int value);
    void add_name_value(const char* name, int value, float off_value, float on_value);
    void next();
    void set_onchange_callback(ChangeCallback callback);
    int get_current_value() const;
    const char* get_current_name() const;
    const char* get_lable() const;
    const char* get_custom_dataref() const;
    float get_current_float_value(unsigned value) const;
    int get_max_value() const;
    void set_visible_in_ui(bool visible);
    bool get_visible_in_ui() const;
    void set_visible_in_datarefs(bool visible);
    bool get_visible_in_datarefs() const;
    void set_save_state(bool save);

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;

private:
    std::string mLabel;
    std::string mStateKey;
    std::string mCustomDataref;
    unsigned mIndex = 0;
    bool mVisibleInUi = true;
    bool mVisibleInDatarefs = true;
    bool mSaveState = true;
    std::vector<int> mValues;
    std::vector<const char*> mNames;
    std::vector<float> mOffValues;
    std::vector<float> mOnValues;
    ChangeCallback mOnChange = [](int, int) {};
};

} // namespace ZYR
