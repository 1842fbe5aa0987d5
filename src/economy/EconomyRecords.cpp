/*
 * Keeps the rates of the last and the softest touchdown and the longest engine time between two
 * resets. Each update draws engine seconds from one helper and a finished touchdown from the
 * other, and both helpers read the same adapter. The four numbers pass through save and load
 * unchanged under their fixed keys.
 */
#include "economy/EconomyRecords.h"

#include <cmath>

#include "airframe/TouchDownDataProvider.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "engine/AnyEngineRunningTimeUpdater.h"
#include "host/ISimAdapter.h"

namespace ZYR {

EconomyRecords::EconomyRecords(const ISimAdapter& adapter)
    : mSimAdapter(adapter)
    , mEngineTime(std::make_unique<AnyEngineRunningTimeUpdater>(adapter))
    , mTouchdown(std::make_unique<TouchDownDataProvider>(adapter))
{
}

// Defined here, where both helper types are complete, because the header only declares them and
// unique_ptr needs the full type to delete one.
EconomyRecords::~EconomyRecords() = default;

void EconomyRecords::update(float dt)
{
    if (mSimAdapter.is_sim_paused() || mSimAdapter.get_int(DataId::operation_prefs_replay_mode) != 0) {
        return;
    }
    // The record follows the total once it is passed: with a record of 7200 s and 7199.5 s
    // elapsed, one more second makes both 7200.5.
    mElapsedTime += mEngineTime->get_value_diff(dt);
    if (mElapsedTime > mRecordTime) {
        mRecordTime = mElapsedTime;
    }
    // Only a landing after 20 s in the air counts: a bounce is part of the landing before it.
    mTouchdown->update(dt);
    if (mTouchdown->is_data_available()) {
        mLastFpm = mTouchdown->consume_data();
        // The softest touchdown is the best; 0 means none yet.
        if (mBestFpm == 0.0 || std::fabs(mLastFpm) < std::fabs(mBestFpm)) {
            // The sign is kept and only the size compared: -120 after a best of -300 is stored as
            // -120.
            mBestFpm = mLastFpm;
        }
    }
}

void EconomyRecords::save_state(IDataReceiver& receiver) const
{
    receiver.set_double(KEY_LAST_FPM, mLastFpm);
    receiver.set_double(KEY_BEST_FPM, mBestFpm);
    receiver.set_double(KEY_RECORD_TIME, mRecordTime);
    receiver.set_double(KEY_ELAPSED_TIME, mElapsedTime);
}

void EconomyRecords::load_state(const IDataProvider& provider)
{
    mLastFpm = provider.get_double(KEY_LAST_FPM);
    mBestFpm = provider.get_double(KEY_BEST_FPM);
    mRecordTime = provider.get_double(KEY_RECORD_TIME);
    mElapsedTime = provider.get_double(KEY_ELAPSED_TIME);
}

void EconomyRecords::reset_max_time()
{
    mElapsedTime = 0.0;
}

double EconomyRecords::get_last_fpm() const
{
    return mLastFpm;
}
double EconomyRecords::get_best_fpm() const
{
    return mBestFpm;
}
double EconomyRecords::get_record_time_s() const
{
    return mRecordTime;
}
double EconomyRecords::get_elapsed_time_s() const
{
    return mElapsedTime;
}

} // namespace ZYR
