#pragma once
#include "kneeboard/KneeboardBuilder.h"

namespace ZYR {

class ISimFilesAdapter;
class KneeboardPage;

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
    // From the auxiliary pump to light-off, alike on battery and on external power.
    static void add_light_off(KneeboardPage& page, const char* fuel_flow);
    // The switches after a start, alike on battery and on external power.
    static void add_after_start(KneeboardPage& page);
    // The first items of both airstarts, with or without the starter.
    static void add_airstart_preparation(KneeboardPage& page);

    const ISimFilesAdapter& mFiles;
};

} // namespace ZYR
