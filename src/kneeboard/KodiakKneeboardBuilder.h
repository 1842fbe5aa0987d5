#pragma once
#include "kneeboard/KneeboardBuilder.h"

namespace ZYR {

class ISimFilesAdapter;

// The Quest Kodiak's checklists and its 41 chart pages, some zooming into a separate image.
class KodiakKneeboardBuilder : public KneeboardBuilder
{
public:
    explicit KodiakKneeboardBuilder(const ISimFilesAdapter& files);
    ~KodiakKneeboardBuilder() override = default;
    void BuildKneeboard(Kneeboard& kneeboard) const override;

private:
    void add_normal_operations(Kneeboard& kneeboard) const;
    void add_emergency(Kneeboard& kneeboard) const;
    void add_references(Kneeboard& kneeboard) const;

    const ISimFilesAdapter& mFiles;
};

} // namespace ZYR
