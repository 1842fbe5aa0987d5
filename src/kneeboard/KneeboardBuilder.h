#pragma once
#include <initializer_list>
#include <string>

#include "host/Color.h"

namespace ZYR {

class ISimFilesAdapter;
class Kneeboard;
class KneeboardImage;
class KneeboardPage;
class KneeboardSection;

// Fills one aircraft's kneeboard. A builder is short-lived and keeps nothing
// of what it appends: the model copies the texts, and the colours handed over
// are the palette's static ones.
class KneeboardBuilder
{
public:
    KneeboardBuilder() = default;
    virtual ~KneeboardBuilder() = default;
    virtual void BuildKneeboard(Kneeboard& kneeboard) const = 0;

protected:
    // One checklist item: what it names and what to do with it.
    struct Item {
        const char* label;
        const char* action;
    };

    // Appends the items in order, all with the same colour, numbering and indent.
    static void add_todos(KneeboardPage& page, std::initializer_list<Item> items, bool has_number = true,
                          int indent = 0, const Color& color = Color::black);
    // pattern holds one %d for number.
    static std::string format_name(const char* pattern, int number);
    // The full path of an image of the plug-in's image folder.
    static std::string image_path(const ISimFilesAdapter& files, const std::string& name);
    // A new page on section holding only the image named name, zoomable into itself.
    static KneeboardImage* add_chart_page(KneeboardSection& section, const ISimFilesAdapter& files,
                                          const std::string& name);
};

} // namespace ZYR
