#pragma once

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace ZYRTest {

// How far the constant-speed propellers of a flight run over their levers' speed once a
// profile's one-frame steps have had their time to settle: a step of a throttle, a propeller
// lever or the airspeed (which loads or unloads the blades at once) starts a settling time in
// which the speed is not held to the lever. Fed one engine's frame at a time.
class GovernedSpeed
{
public:
    explicit GovernedSpeed(const std::string& scenario, double settle_s = 2.0)
        : mSettleS(settle_s)
    {
        static const char* const stepped[] = {"sim/flightmodel/engine/ENGN_thro",
                                              "sim/cockpit2/engine/actuators/prop_rotation_speed_rad_sec",
                                              "sim/flightmodel/position/indicated_airspeed"};
        std::istringstream lines(scenario);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string at, verb, name;
            double time = 0.0;
            if (words >> at >> time >> verb >> name && at == "at" && verb == "set" &&
                std::find(std::begin(stepped), std::end(stepped), name) != std::end(stepped)) {
                mSteps.push_back(time);
            }
        }
        std::sort(mSteps.begin(), mSteps.end());
    }

    // One frame of one engine: the time, the lever's and the propeller's speed (rad/s). Only a
    // propeller the plug-in governs counts: a variable-pitch one on an engine it holds.
    void add(double time_s, int engine, float lever_rads, float speed_rads, bool governed)
    {
        const auto next = std::upper_bound(mSteps.begin(), mSteps.end(), time_s);
        if (!governed || !(lever_rads > 0.0f) || next == mSteps.begin() || time_s < *(next - 1) + mSettleS) {
            return;
        }
        ++mChecked;
        const double ratio = speed_rads / lever_rads;
        if (ratio > mWorstRatio) {
            mWorstRatio = ratio;
            std::ostringstream where;
            where << "engine " << engine + 1 << " at " << time_s << " s: " << std::lround(speed_rads * 30.0 / M_PI)
                  << " rpm against the lever's " << std::lround(lever_rads * 30.0 / M_PI);
            mWorst = where.str();
        }
    }

    bool has_steps() const { return !mSteps.empty(); }
    int checked() const { return mChecked; }
    double worst_ratio() const { return mWorstRatio; }
    const std::string& worst() const { return mWorst; }

private:
    double mSettleS;
    std::vector<double> mSteps;
    int mChecked = 0;
    double mWorstRatio = 0.0;
    std::string mWorst;
};

} // namespace ZYRTest
