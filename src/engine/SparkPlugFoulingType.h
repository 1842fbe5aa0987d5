#pragma once

#include <string>

namespace ZYR {

// One kind of spark plug with its fouling model: plugs foul while the engine turns
// slowly on a rich mixture and clean themselves at high rpm on a lean one.
class SparkPlugFoulingType
{
public:
    SparkPlugFoulingType(const char* name, const char* info, float unit_price);

    void set_fouling_params(float fouling_time_s, float non_fouling_min_rpm, float fouling_max_rpm,
                            float fouling_delay_s);
    void set_cleaning_params(float cleaning_time_s, float cleaning_min_rpm, float cleaning_max_rpm);

    const char* get_name() const;
    const char* get_info() const;
    float get_unit_price() const;
    float get_non_fouling_min_rpm() const;

    float get_fouling_ratio(float rpm) const;
    float get_cleaning_ratio(float rpm) const;
    // The change of fouling for this frame, positive fouls; advances the time spent in
    // fouling conditions.
    float get_fouling_ratio_diff(float rpm, float mixture, float dt);

private:
    std::string mName;
    std::string mInfo;
    float mUnitPrice;
    float mFoulingTimeS = 60.0f;
    float mNonFoulingMinRpm = 500.0f;
    float mFoulingMaxRpm = 900.0f;
    float mFoulingDelayS = 0.0f;
    float mFoulingElapsedS = 0.0f;
    float mCleaningTimeS = 60.0f;
    float mCleaningMinRpm = 1200.0f;
    float mCleaningMaxRpm = 2000.0f;
};

} // namespace ZYR
