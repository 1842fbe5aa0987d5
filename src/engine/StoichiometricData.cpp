/*
 * Builds a cylinder's record, whose measurements stay zero until first set.
 */
#include "engine/StoichiometricData.h"

namespace ZYR {

StoichiometricData::StoichiometricData(unsigned cylinder_number)
    : mCylinderNumber(cylinder_number)
{
}

StoichiometricData::~StoichiometricData() = default;

} // namespace ZYR
