#pragma once
#include "kneeboard/KneeboardBuilder.h"

namespace ZYR {

class ISimFilesAdapter;

// The Piper PA-18 Super Cub's checklists and performance figures. The
// variants add the propeller-pitch items of the X340 engine and the items of
// the float plane.
class PiperPa18KneeboardBuilder : public KneeboardBuilder
{
public:
    PiperPa18KneeboardBuilder(const ISimFilesAdapter& files, bool propeller_pitch, bool floats);
    ~PiperPa18KneeboardBuilder() override = default;
    void BuildKneeboard(Kneeboard& kneeboard) const override;

private:
    void add_normal_operations(Kneeboard& kneeboard) const;
    void add_emergency(Kneeboard& kneeboard) const;
    void add_references(Kneeboard& kneeboard) const;

    // Kept as the other builders keep theirs; this kneeboard shows no chart.
    const ISimFilesAdapter& mFiles;
    bool mFloats;
    bool mPropellerPitch;
};

} // namespace ZYR
