#pragma once
#include <vector>

#include "core/system/System.h"

namespace ZYR {

class IValueProvider;

// Replaces the aircraft's fuselage drag coefficient every frame by the sum of its providers.
class ReplacementDragSystem : public System
{
public:
    explicit ReplacementDragSystem(ISimAdapter& adapter);
    ~ReplacementDragSystem() override;

    // Kept by reference, not owned.
    void add_drag_provider(const IValueProvider& provider);
    bool is_running() const override;
    void update(float dt) override;

private:
    std::vector<const IValueProvider*> mProviders;
};

} // namespace ZYR
