#pragma once
#include <memory>

#include "core/IStateful.h"
#include "core/IUpdate.h"

namespace ZYR {

class AnyEngineRunningTimeUpdater;
class ISimAdapter;
class TouchDownDataProvider;

// The pilot's records: the last and best touchdown and the engine time.
class EconomyRecords : public IUpdate, public IStateful
{
public:
    static constexpr const char* KEY_LAST_FPM = "economy.records.lastfpm";
    static constexpr const char* KEY_BEST_FPM = "economy.records.bestfpm";
    static constexpr const char* KEY_RECORD_TIME = "economy.records.recordtime";
    static constexpr const char* KEY_ELAPSED_TIME = "economy.records.elapsedtime";

    explicit EconomyRecords(const ISimAdapter& adapter);
    ~EconomyRecords() override;
    EconomyRecords(const EconomyRecords&) = delete;
    EconomyRecords& operator=(const EconomyRecords&) = delete;

    // Nothing while paused or in replay.
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    // A missing key reads 0.
    void load_state(const IDataProvider& provider) override;
    // The engine time since the last reset starts again; the record stays.
    void reset_max_time();

    double get_last_fpm() const;
    double get_best_fpm() const;
    double get_record_time_s() const;
    double get_elapsed_time_s() const;

private:
    const ISimAdapter& mSimAdapter;
    std::unique_ptr<AnyEngineRunningTimeUpdater> mEngineTime;
    std::unique_ptr<TouchDownDataProvider> mTouchdown;
    double mLastFpm = 0.0;
    double mBestFpm = 0.0;
    double mRecordTime = 0.0;
    double mElapsedTime = 0.0;
};

} // namespace ZYR
