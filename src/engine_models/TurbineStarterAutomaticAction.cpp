/*
 * Runs a turbine start as a small state machine: press the starter, wait for the minimum N1,
 * release the starter above 50, finish above 60. Each update advances by at most one state, so
 * even with N1 already at 70 a full pass takes four calls. The action calls end() twice, and the
 * starter is still held after the first, so it has to be updated again afterwards to release it.
 */
#include "engine_models/TurbineStarterAutomaticAction.h"

#include "host/ISimAdapter.h"

namespace ZYR {

TurbineStarterAutomaticAction::TurbineStarterAutomaticAction(ISimAdapter& adapter, int engine, float min_n1_percent)
    : mSim(adapter)
    , mEngine(engine)
    , mMinN1(min_n1_percent)
{
}

TurbineStarterAutomaticAction::~TurbineStarterAutomaticAction()
{
    // The host keeps a begun command held until its end: a start cut short by a disable or a
    // reload must not leave the starter turning.
    if (mState == 1 || mState == 2) {
        // State 0 has not begun the command and state 3 has already ended it. The adapter must
        // still exist at this point.
        mSim.end_command(starter_command());
    }
}

CommandId TurbineStarterAutomaticAction::starter_command() const
{
    // Every index other than 0 selects the second starter.
    return mEngine == 0 ? CommandId::starters_engage_starter_1 : CommandId::starters_engage_starter_2;
}

void TurbineStarterAutomaticAction::update_action(float)
{
    const CommandId starter = starter_command();
    const float n1 = mSim.get_float(DataId::flightmodel_engine_engn_n1, mEngine);
    switch (mState) {
        case 0:
            mSim.start_command(starter);
            mState = 1;
            break;
        case 1:
            if (n1 > mMinN1) {
                // Without a follow-up step, set_next is skipped and the action just ends.
                if (mAfterMinimum != nullptr)
                    set_next(*mAfterMinimum);
                end();
                mState = 2;
            }
            break;
        case 2:
            if (n1 > 50.0f) {
                mSim.end_command(starter);
                mState = 3;
            }
            break;
        default:
            if (n1 > 60.0f) {
                if (mAfterStart != nullptr)
                    set_next(*mAfterStart);
                end();
                // Back to the first state, so a later update begins a new start.
                mState = 0;
            }
            break;
    }
}

void TurbineStarterAutomaticAction::set_afterminng_action(AutomaticAction& step)
{
    // Only the address is kept, so the step must outlive its use here.
    mAfterMinimum = &step;
}

void TurbineStarterAutomaticAction::set_afterstart_action(AutomaticAction& step)
{
    mAfterStart = &step;
}

} // namespace ZYR
