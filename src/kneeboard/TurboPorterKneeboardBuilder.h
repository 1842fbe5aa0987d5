#pragma once
#include "kneeboard/KneeboardBuilder.h"

namespace ZYR {

class ISimFilesAdapter;

// The Pilatus PC-6 Turbo Porter's checklists and its 21 chart pages.
class TurboPorterKneeboardBuilder : public KneeboardBuilder
{
public:
    explicit TurboPorterKneeboardBuilder(const ISimFilesAdapter& files);
    ~TurboPorterKneeboardBuilder() override = default;
    void BuildKneeboard(Kneeboard& kneeboard) const override;

private:
    const ISimFilesAdapter& mFiles;
};

} // namespace ZYR
