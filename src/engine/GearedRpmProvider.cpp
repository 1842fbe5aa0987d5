/*
 * Multiplies both the current and the maximum speed of its source by one ratio, so their quotient
 * is unchanged: 2000 of 2500 rpm at ratio 8 reads 16000 of 20000.
 */
#include "engine/GearedRpmProvider.h"

namespace ZYR {

GearedRpmProvider::GearedRpmProvider(const IRpmProvider& source, float gear_ratio)
    : mSource(source)
    , mGearRatio(gear_ratio)
{
}

GearedRpmProvider::~GearedRpmProvider() = default;

float GearedRpmProvider::get_rpm() const
{
    return mSource.get_rpm() * mGearRatio;
}

float GearedRpmProvider::get_max_rpm() const
{
    return mSource.get_max_rpm() * mGearRatio;
}

} // namespace ZYR
