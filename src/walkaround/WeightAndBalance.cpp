#include "walkaround/WeightAndBalance.h"

namespace ZYR {

WeightAndBalance::WeightAndBalance(ISimAdapter& adapter)
    : mSimAdapter(adapter)
{
}

WeightAndBalance::~WeightAndBalance() = default;

void WeightAndBalance::save_state(IDataReceiver&) const { }

void WeightAndBalance::load_state(const IDataProvider&) { }

void WeightAndBalance::update(float) { }

void WeightAndBalance::accept(ISystemVisitor&) { }

} // namespace ZYR
