#pragma once

#include <vector>

#include "core/IUpdate.h"

namespace ZYR {

// The target head temperature of every cylinder of one engine, refreshed once per
// frame; the cylinders lag their heads towards it. How a target follows power,
// airflow, mixture and oil is the concrete algorithm's business.
class ChtTargets : public IUpdate
{
public:
    struct ChtData {
        unsigned cylinder_number;
        float target_cht_f;
    };

    ~ChtTargets() override = default;

    const std::vector<ChtData>& get_target_chts() const { return mTargetChts; }

protected:
    std::vector<ChtData> mTargetChts;
};

} // namespace ZYR
