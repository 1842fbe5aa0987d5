/*
 * Searches a kneeboard's sections, pages and entries in order for a checklist item whose label
 * equals the given text in full, stopping at the first match.
 */
#pragma once
#include <string>

#include "ui/Kneeboard.h"
#include "ui/KneeboardPage.h"
#include "ui/KneeboardSection.h"
#include "ui/KneeboardTodo.h"

namespace ZYRTest {

// Whether a checklist line of the kneeboard has this label.
inline bool kneeboard_has(const ZYR::Kneeboard& kneeboard, const std::string& label)
{
    for (const ZYR::KneeboardSection* section : kneeboard.get_sections()) {
        for (const ZYR::KneeboardPage* page : section->get_pages()) {
            for (const ZYR::KneeboardEntry* entry : page->get_entries()) {
                // An entry of another type gives null here and is passed over.
                const auto* todo = dynamic_cast<const ZYR::KneeboardTodo*>(entry);
                if (todo != nullptr && todo->get_label() == label) {
                    return true;
                }
            }
        }
    }
    return false;
}

} // namespace ZYRTest
