#include "engine/StoichiometricData.h"

namespace ZYR {

StoichiometricData::StoichiometricData(unsigned cylinder_number)
    : mCylinderNumber(cylinder_number)
{
}

StoichiometricData::~StoichiometricData() = default;

float StoichiometricData::get_lambda() const
{
    return mLambda;
}

float StoichiometricData::get_sfc_ratio() const
{
    return mSfcRatio;
}

double StoichiometricData::get_offset_from_sfc_kgs() const
{
    return mOffsetFromSfcKgs;
}

void StoichiometricData::set_lambda(float lambda)
{
    mLambda = lambda;
}

void StoichiometricData::set_sfc_ratio(float ratio)
{
    mSfcRatio = ratio;
}

void StoichiometricData::set_offset_from_sfc_kgs(double offset_kgs)
{
    mOffsetFromSfcKgs = offset_kgs;
}

} // namespace ZYR
