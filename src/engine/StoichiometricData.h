#pragma once

#include "engine/IStoichiometricData.h"

namespace ZYR {

// The mixture of one cylinder as the stoichiometric monitor measured it last.
class StoichiometricData final : public IStoichiometricData
{
public:
    explicit StoichiometricData(unsigned cylinder_number);
    ~StoichiometricData() override;

    // Here: the monitor matches and refreshes every record each frame.
    unsigned get_cylinder_number() const override { return mCylinderNumber; }
    float get_lambda() const override { return mLambda; }
    float get_sfc_ratio() const override { return mSfcRatio; }
    double get_offset_from_sfc_kgs() const override { return mOffsetFromSfcKgs; }

    void set_lambda(float lambda) { mLambda = lambda; }
    void set_sfc_ratio(float ratio) { mSfcRatio = ratio; }
    void set_offset_from_sfc_kgs(double offset_kgs) { mOffsetFromSfcKgs = offset_kgs; }

private:
    unsigned mCylinderNumber;
    float mLambda = 0.0f;
    float mSfcRatio = 0.0f;
    double mOffsetFromSfcKgs = 0.0;
};

} // namespace ZYR
