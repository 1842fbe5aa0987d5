/*
 * Declares a loading station whose stowages share a single arm, so its moment is simply the total
 * weight times that arm. The number of stowages is fixed at construction, and the type decides
 * whether occupied stowages count as people.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/IStateful.h"
#include "core/ISystemVisitable.h"
#include "walkaround/LoadStationOptions.h"

namespace ZYR {

// Baggage stations report no people however heavily they are loaded; weight and moment are worked
// out alike for both types.
enum class LoadStationType : std::int32_t {
    People = 0,
    Baggage = 1
};

// A seat row or a baggage place: one weight per stowage at one arm.
class LoadStation : public IStateful, public ISystemVisitable
{
public:
    LoadStation(const std::string& name, float arm_m, float max_kg, unsigned stowages,
                LoadStationType type = LoadStationType::People);

    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    void accept(ISystemVisitor& visitor) override;

    void set_stowage_weight_kg(unsigned index, float kg);
    void set_stowage_weight_lbs(unsigned index, float lbs);
    float get_stowage_weight_kg(unsigned index) const;
    float get_stowage_weight_lbs(unsigned index) const;
    float get_weight_kg() const;
    float get_weight_lbs() const;
    float get_moment_kgm() const;
    unsigned get_people_count() const;
    bool is_overweight() const;

    const std::string& name() const { return mName; }
    const std::string& id() const { return mId; }
    unsigned stowages_number() const { return static_cast<unsigned>(mStowages.size()); }
    LoadStationType type() const { return mType; }
    float arm_m() const { return mArm; }
    float max_kg() const { return mMax; }
    // The writable access lets a caller change the choice directly; the station is not told and
    // reads it when saving.
    LoadStationOptions& get_options() { return mOptions; }
    const LoadStationOptions& get_options() const { return mOptions; }
    unsigned index() const { return mIndex; }
    void set_index(unsigned index);

    LoadStation* clone() const;

private:
    LoadStationType mType;
    LoadStationOptions mOptions;
    // Part of the state keys, so two stations with the same index would overwrite each other's
    // values.
    unsigned mIndex = 0;
    std::string mName;
    std::string mId;
    float mArm;
    // Checked against the sum of the stowages, not against each one.
    float mMax;
    std::vector<float> mStowages;
};

} // namespace ZYR
