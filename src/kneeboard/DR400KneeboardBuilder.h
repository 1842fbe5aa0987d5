#pragma once
#include "kneeboard/KneeboardBuilder.h"

namespace ZYR {

class ISimFilesAdapter;

// The Robin DR400's checklists and its six chart pages.
class DR400KneeboardBuilder : public KneeboardBuilder
{
public:
    explicit DR400KneeboardBuilder(const ISimFilesAdapter& files);
    ~DR400KneeboardBuilder() override = default;
    void BuildKneeboard(Kneeboard& kneeboard) const override;

private:
    const ISimFilesAdapter& mFiles;
};

} // namespace ZYR
