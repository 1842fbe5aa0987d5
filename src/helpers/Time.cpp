/*
 * Reads the system clock as fractional seconds and renders times of day and durations as short
 * texts in buffers the caller owns.
 */
#include "helpers/Time.h"

#include <chrono>
#include <cstdio>
#include <cmath>
#include <ctime>
#include <string>

#include "helpers/Strings.h"

namespace ZYR {

double Helpers::curtime()
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<double>(ms) / 1000.0;
}

void Helpers::scurtime(char* out)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string text = format("%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    copy_text(out, 9, text.c_str());
}

int Helpers::float_to_hm(float hours, char* out, std::size_t size)
{
    const float whole = std::floor(hours);
    // Both parts are floored, so 1.999 hours gives "1h 59m" where rounding would reach 60 minutes;
    // 1.75 hours gives "1h 45m".
    const float minutes = std::floor((hours - whole) * 60.0f);
    const std::string text = format("%.0fh %02.0fm", whole, minutes);
    copy_text(out, size, text.c_str());
    return static_cast<int>(text.size());
}

} // namespace ZYR
