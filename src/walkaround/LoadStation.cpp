/*
 * Holds the weight of each stowage in kilograms and sums them anew at every query, so weight,
 * moment and head count cannot drift from the single entries. Pounds are converted on the way in
 * and out. Saving writes one key per stowage and then the chosen option, all under the station
 * index, so set_index has to run before the state is saved or loaded.
 */
#include "walkaround/LoadStation.h"

#include <cctype>
#include <cstdio>
#include <limits>

#include "airframe/StateValue.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "helpers/Units.h"

namespace ZYR {

namespace {
std::string stowage_key(unsigned station, unsigned stowage)
{
    char key[96];
    std::snprintf(key, sizeof key, "weightandbalance.loadstations[%d].stowage[%d].loadkg", static_cast<int>(station),
                  static_cast<int>(stowage));
    return key;
}
} // namespace

LoadStation::LoadStation(const std::string& name, float arm_m, float max_kg, unsigned stowages, LoadStationType type)
    : mType(type)
    , mName(name)
    , mArm(arm_m)
    , mMax(max_kg)
    , mStowages(stowages, 0.0f)
{
    mId = name;
    for (char& c : mId) {
        // Makes an identifier from the name, "Front Seats" becoming "front_seats". The cast to
        // unsigned char is needed because tolower is undefined for negative char values.
        c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
}

void LoadStation::set_index(unsigned index)
{
    mIndex = index;
    // The options build their own key from this index; without passing it on, the choice would be
    // saved under another station's number.
    mOptions.set_index(index);
}

void LoadStation::set_stowage_weight_kg(unsigned index, float kg)
{
    // An index past the last stowage is ignored here and reads as 0 in the getter, so callers
    // cannot grow the list.
    if (index < mStowages.size()) {
        mStowages[index] = kg;
    }
}

void LoadStation::set_stowage_weight_lbs(unsigned index, float lbs)
{
    set_stowage_weight_kg(index, Helpers::lbs_to_kg(lbs));
}

float LoadStation::get_stowage_weight_kg(unsigned index) const
{
    return index < mStowages.size() ? mStowages[index] : 0.0f;
}

float LoadStation::get_stowage_weight_lbs(unsigned index) const
{
    return Helpers::kg_to_lbs(get_stowage_weight_kg(index));
}

float LoadStation::get_weight_kg() const
{
    float sum = 0.0f;
    for (float w : mStowages) {
        sum += w;
    }
    return sum;
}

float LoadStation::get_weight_lbs() const
{
    return Helpers::kg_to_lbs(get_weight_kg());
}

float LoadStation::get_moment_kgm() const
{
    return get_weight_kg() * mArm;
}

// Each stowage with a weight above zero is one person, whatever the weight: 80, 0 and 35 kg give
// two.
unsigned LoadStation::get_people_count() const
{
    if (mType == LoadStationType::Baggage) {
        return 0;
    }
    unsigned count = 0;
    for (float w : mStowages) {
        count += w > 0.0f ? 1u : 0u;
    }
    return count;
}

bool LoadStation::is_overweight() const
{
    // A maximum of zero, within a small tolerance, means that no limit is set, so the station is
    // not reported as overweight.
    if (mMax > -0.0001f && mMax < 0.0001f) {
        return false;
    }
    return get_weight_kg() > mMax;
}

void LoadStation::save_state(IDataReceiver& receiver) const
{
    for (unsigned i = 0; i < mStowages.size(); ++i) {
        receiver.set_float(stowage_key(mIndex, i).c_str(), mStowages[i]);
    }
    mOptions.save_state(receiver);
}

void LoadStation::load_state(const IDataProvider& provider)
{
    // A stowage reaches the host as payload: only finite, non-negative masses.
    for (unsigned i = 0; i < mStowages.size(); ++i) {
        StateValue::load_float(provider, stowage_key(mIndex, i), 0.0f, std::numeric_limits<float>::max(), mStowages[i]);
    }
    mOptions.load_state(provider);
}

void LoadStation::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

LoadStation* LoadStation::clone() const
{
    auto* copy = new LoadStation(mName, mArm, mMax, stowages_number(), mType);
    for (unsigned i = 0; i < mStowages.size(); ++i) {
        if (mStowages[i] > 0.0f) {
            copy->mStowages[i] = mStowages[i];
        }
    }
    copy->mOptions = mOptions;
    // Comes after the options are copied and sets both indices, so the copy saves under the same
    // keys as its source.
    copy->set_index(mIndex);
    return copy;
}

} // namespace ZYR
