#pragma once
#include "kneeboard/KneeboardBuilder.h"

namespace ZYR {

class ISimFilesAdapter;

// The Pilatus PC-12's checklists, reference speeds and ten chart pages.
class PC12KneeboardBuilder : public KneeboardBuilder
{
public:
    explicit PC12KneeboardBuilder(const ISimFilesAdapter& files);
    ~PC12KneeboardBuilder() override = default;
    void BuildKneeboard(Kneeboard& kneeboard) const override;

private:
    const ISimFilesAdapter& mFiles;
};

} // namespace ZYR
