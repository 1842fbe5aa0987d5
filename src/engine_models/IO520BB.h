#pragma once

#include <vector>

#include "engine_models/TCMInjectedEngine.h"

namespace ZYR::TCM {

// The Continental IO-520-BB of the Bonanza: 285 hp at 2700 rpm, constant-speed propeller.
class IO520BB : public TCMInjectedEngine
{
public:
    IO520BB(ISimAdapter& adapter, const FuelSelector& selector, const Battery& battery, float x, float y, float z);
    ~IO520BB() override;

    void update(float dt) override;
    // The parts each frame steps, in the order it steps them.
    std::vector<IUpdate*> get_frame_order() const;

private:
    template <class Step>
    void for_each_frame_part(Step& step) const;
    static Tuning tuning(const ISimAdapter& adapter);
};

} // namespace ZYR::TCM
