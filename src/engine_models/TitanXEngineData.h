#pragma once

#include <string>

namespace ZYR {

class FileDataContainer;
class IDataProvider;

namespace Lycoming {

// The rating, designation and oil intervals of a Titan X engine data file. The file is
// the user's to edit: a missing key takes its default, a value out of range keeps it
// with one log line naming the key, so nothing here can divide by zero.
class TitanXEngineData
{
public:
    static constexpr float DEFAULT_MAX_HP = 180.0f;
    static constexpr const char* DEFAULT_MODEL = "320";
    static constexpr float DEFAULT_OIL_TBO_H = 50.0f;
    static constexpr float DEFAULT_MIN_USG = 2.0f;
    static constexpr float DEFAULT_MAX_USG = 3.0f;
    static constexpr float DEFAULT_FILTER_TBO_H = 100.0f;

    explicit TitanXEngineData(const IDataProvider& data);

    // Loads the file into data; a file that cannot be read leaves data empty, with a
    // log line, so that every value takes its default.
    static bool load(const char* path, FileDataContainer& data);

    float get_max_hp() const;
    // At most the first three characters of "model".
    const std::string& get_model() const;
    float get_oil_tbo_h() const;
    float get_min_quantity_usg() const;
    float get_max_quantity_usg() const;
    float get_filter_tbo_h() const;

private:
    float mMaxHp = DEFAULT_MAX_HP;
    std::string mModel = DEFAULT_MODEL;
    float mOilTboH = DEFAULT_OIL_TBO_H;
    float mMinUsg = DEFAULT_MIN_USG;
    float mMaxUsg = DEFAULT_MAX_USG;
    float mFilterTboH = DEFAULT_FILTER_TBO_H;
};

} // namespace Lycoming
} // namespace ZYR
