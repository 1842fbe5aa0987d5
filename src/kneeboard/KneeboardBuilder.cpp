/*
 * Shared steps with which the aircraft builders append checklist items and chart images. A chart
 * page chains them: a number becomes a file name, the name a full path, and the path an image on a
 * page of its own.
 */
#include "kneeboard/KneeboardBuilder.h"

#include <cstdio>
#include <vector>

#include "host/ISimFilesAdapter.h"
#include "ui/KneeboardImage.h"
#include "ui/KneeboardPage.h"
#include "ui/KneeboardSection.h"

namespace ZYR {

void KneeboardBuilder::add_todos(KneeboardPage& page, std::initializer_list<Item> items, bool has_number, int indent,
                                 const Color& color)
{
    for (const Item& item : items) {
        page.add_todo(item.label, item.action, color, has_number, indent);
    }
}

std::string KneeboardBuilder::format_name(const char* pattern, int number)
{
    // This pass only measures: "kneeboard/62.png" gives 16, so the buffer takes 17 with the
    // terminator. An error or an empty result returns an empty string.
    const int length = std::snprintf(nullptr, 0, pattern, number);
    if (length <= 0) {
        return std::string();
    }
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    std::snprintf(text.data(), text.size(), pattern, number);
    return std::string(text.data());
}

std::string KneeboardBuilder::image_path(const ISimFilesAdapter& files, const std::string& name)
{
    // Zero-filled, so the result is an empty string if the adapter writes nothing.
    std::vector<char> path(ISimFilesAdapter::PATH_SIZE, '\0');
    files.get_image_path(path.data(), path.size(), name.c_str());
    return std::string(path.data());
}

KneeboardImage* KneeboardBuilder::add_chart_page(KneeboardSection& section, const ISimFilesAdapter& files,
                                                 const std::string& name)
{
    KneeboardImage* image = section.add_page()->add_image(image_path(files, name).c_str());
    image->enable_zoom(true);
    return image;
}

} // namespace ZYR
