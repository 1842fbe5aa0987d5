#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/IRatioProvider.h"
#include "core/system/System.h"
#include "core/ValueOscillator.h"

namespace ZYR {

class Cylinders;
class IDataProvider;
class IMixtureDataProvider;
class MaintenanceAction;
class SparkPlugFoulingType;

// The spark plugs of one piston engine: how fouled the plugs of each magneto are, the
// power lost for it by magneto selection, the pilot's tips, and the hangar's cleaning
// and change of plug type.
class SparkPlugs : public System, public IRatioProvider
{
public:
    SparkPlugs(ISimAdapter& adapter, const Cylinders& cylinders, const IMixtureDataProvider& mixture_provider);
    ~SparkPlugs() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    int get_message(char* buffer) const override;
    int get_message_type() const override;
    bool is_running() const override;
    void overhaul() override;
    float get_ratioprovider_value() const override;

    // The first type added becomes current. A name never carries line breaks or a
    // leading "#" into the state file.
    SparkPlugFoulingType& add_sparkplugs_type(const char* name, const char* info, float unit_price);
    static constexpr unsigned MAX_FILE_TYPES = 16;
    static constexpr std::size_t MAX_NAME_LENGTH = 64;

    // The types of an engine data file ("sparkplugs[i].name" and its fouling and cleaning
    // keys), in order up to the first missing name and at most MAX_FILE_TYPES; a longer
    // name is cut, a time that is not above 0 (a delay below 0) keeps its default, each
    // with a log line naming the key. Answers how many were added.
    unsigned add_sparkplugs_types(const IDataProvider& data);
    // Only safely on the ground; answer whether the type was changed.
    bool set_sparkplug_type(const char* name);
    bool set_sparkplug_type_index(unsigned index);

    std::vector<std::string> get_available_sparkplug_types() const;
    unsigned get_available_sparkplug_types_count() const;
    const char* get_current_sparkplug_name() const;
    const char* get_current_sparkplug_info() const;
    unsigned get_current_sparkplug_index() const;

    void set_count(unsigned count);
    void set_fouling_balance(float balance);
    void set_loosing_gearing_ratio(float ratio);
    float get_left_fouling_ratio() const;
    float get_right_fouling_ratio() const;
    float get_fouling_rate() const;
    MaintenanceAction* get_switch_action() const;
    unsigned get_engine_number() const;

private:
    float engine_rpm() const;
    float average_fouling() const;
    const SparkPlugFoulingType* next_type() const;
    int index_of(const char* name) const;
    bool select(int index);

    const Cylinders& mCylinders;
    const IMixtureDataProvider& mMixtureProvider;
    std::vector<std::unique_ptr<SparkPlugFoulingType>> mPlugTypes;
    SparkPlugFoulingType* mCurrentType = nullptr;
    float mLeftFoulingRatio = 0.0f;
    float mRightFoulingRatio = 0.0f;
    float mFoulingRate = 0.0f;
    float mFoulingBalance = 0.5f;
    float mLoosingGearingRatio = 0.1f;
    float mBothLossMinRpm = 2300.0f;
    float mBothLossMaxRpm = 2700.0f;
    unsigned mCount = 8;
    ValueOscillator mOscillator;
    std::unique_ptr<MaintenanceAction> mSwitchAction;
};

} // namespace ZYR
