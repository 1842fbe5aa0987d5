/*
 * Declares an attitude source that holds nothing but a reference to the host adapter, which must
 * outlive it.
 */
#pragma once

#include "avionics/IAttitudeDataSource.h"

namespace ZYR {

class ISimAdapter;

// The aircraft's true attitude.
class AttitudeDataSource : public IAttitudeDataSource
{
public:
    explicit AttitudeDataSource(const ISimAdapter& adapter);
    ~AttitudeDataSource() override;

    float get_pitch() const override;
    float get_roll() const override;

private:
    const ISimAdapter& mAdapter;
};

} // namespace ZYR
