/*
 * Turns loaded engine data into checked numbers once, in the constructor, after which the getters
 * just return what was stored. A caller normally runs load first and hands the filled container to
 * the constructor, which also works when load returned false. The order of the reads matters for
 * the oil quantities, because the maximum is judged against the minimum already accepted.
 */
#include "engine_models/TitanXEngineData.h"

#include "core/FileDataContainer.h"
#include "core/IDataProvider.h"
#include "core/Log.h"
#include "engine/FiniteValues.h"

namespace ZYR::Lycoming {

namespace {

// NaN fails this test as well, since any comparison with it is false.
bool positive(float value)
{
    return value > 0.0f;
}

} // namespace

TitanXEngineData::TitanXEngineData(const IDataProvider& data)
{
    FiniteValues::load_checked_float(data, "maxhp", mMaxHp, positive, "above 0");
    if (data.has_key("model")) {
        data.get_string("model", mModel);
        // A longer text such as "320-A" becomes "320"; a shorter one, even an empty one, is kept
        // whole without an exception.
        mModel = mModel.substr(0, 3);
    }
    FiniteValues::load_checked_float(data, "oilsystem.oiltboh", mOilTboH, positive, "above 0");
    FiniteValues::load_checked_float(data, "oilsystem.filtertboh", mFilterTboH, positive, "above 0");
    FiniteValues::load_checked_float(
        data, "oilsystem.minusg", mMinUsg, [](float usg) { return usg >= 0.0f; }, "0 or more");
    // Taken after the minimum has been read, so the check below compares with the accepted value
    // and not the raw text.
    const float min_usg = mMinUsg;
    FiniteValues::load_checked_float(
        data, "oilsystem.maxusg", mMaxUsg, [min_usg](float usg) { return usg > min_usg; }, "above oilsystem.minusg");
    // A minimum at or above the default full quantity cannot stand either.
    if (mMaxUsg <= mMinUsg) {
        Log::log() << "Engine data value oilsystem.minusg=" << mMinUsg << " must be below oilsystem.maxusg=" << mMaxUsg
                   << "; " << DEFAULT_MIN_USG << " is used instead" << std::endl;
        // An accepted maximum exceeds the minimum, so the maximum here is still the default 3.
        // With minusg=5 and no maxusg, 3 <= 5 leads here and the range becomes 2 to 3.
        mMinUsg = DEFAULT_MIN_USG;
    }
}

bool TitanXEngineData::load(const char* path, FileDataContainer& data)
{
    if (data.load(path)) {
        return true;
    }
    Log::log() << "Cannot read the engine data file " << path << "; the engine uses its built-in values" << std::endl;
    return false;
}

float TitanXEngineData::get_max_hp() const
{
    return mMaxHp;
}

const std::string& TitanXEngineData::get_model() const
{
    return mModel;
}

float TitanXEngineData::get_oil_tbo_h() const
{
    return mOilTboH;
}

float TitanXEngineData::get_min_quantity_usg() const
{
    return mMinUsg;
}

float TitanXEngineData::get_max_quantity_usg() const
{
    return mMaxUsg;
}

float TitanXEngineData::get_filter_tbo_h() const
{
    return mFilterTboH;
}

} // namespace ZYR::Lycoming
