/*
 * Lets kneeboard tests look into a built model. A Collector passed to a page's accept gets one
 * visit per entry, raises the matching count and keeps a pointer to the entry, so a test can check
 * first how many entries there are and then what they hold. Counts compares and prints as a whole;
 * cell and has_three_sections read tables and sections directly. The pointers refer to entries of
 * the kneeboard, which has to outlive the collector.
 */
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ui/IKneeboardEntryVisitor.h"
#include "ui/Kneeboard.h"
#include "ui/KneeboardImage.h"
#include "ui/KneeboardLable.h"
#include "ui/KneeboardPage.h"
#include "ui/KneeboardSection.h"
#include "ui/KneeboardTable.h"
#include "ui/KneeboardTableCell.h"
#include "ui/KneeboardTableRow.h"
#include "ui/KneeboardTitle.h"
#include "ui/KneeboardTodo.h"

namespace ZYR::KneeboardTest {

// What a page, section or whole kneeboard holds, by entry kind.
struct Counts {
    unsigned pages = 0;
    unsigned titles = 0;
    unsigned numbered = 0;
    unsigned unnumbered = 0;
    unsigned labels = 0;
    unsigned images = 0;
    unsigned tables = 0;

    // A field added to Counts has to join this comparison and the printing below, or a difference
    // in it goes unnoticed.
    bool operator==(const Counts& o) const
    {
        return pages == o.pages && titles == o.titles && numbered == o.numbered && unnumbered == o.unnumbered &&
            labels == o.labels && images == o.images && tables == o.tables;
    }
};

// GoogleTest prints both sides of a failed comparison through this operator.
inline std::ostream& operator<<(std::ostream& out, const Counts& c)
{
    return out << "{pages " << c.pages << ", titles " << c.titles << ", numbered " << c.numbered << ", unnumbered "
               << c.unnumbered << ", labels " << c.labels << ", images " << c.images << ", tables " << c.tables << "}";
}

// Walks pages the way the drawer does and collects every entry by kind.
class Collector : public IKneeboardEntryVisitor
{
public:
    void visit(const KneeboardTitle& title) override
    {
        ++counts.titles;
        titles.push_back(&title);
    }
    void visit(const KneeboardTodo& todo) override
    {
        ++(todo.has_number() ? counts.numbered : counts.unnumbered);
        todos.push_back(&todo);
    }
    void visit(const KneeboardLable& lable) override
    {
        ++counts.labels;
        labels.push_back(&lable);
    }
    void visit(const KneeboardImage& image) override
    {
        ++counts.images;
        images.push_back(&image);
    }
    void visit(const KneeboardTable& table) override
    {
        ++counts.tables;
        tables.push_back(&table);
    }

    // Counts and lists add up over calls, so a fresh count needs a fresh collector. The page is
    // counted here because it has no visit of its own.
    void collect(const KneeboardPage& page)
    {
        ++counts.pages;
        page.accept(*this);
    }
    void collect(const KneeboardSection& section)
    {
        for (const KneeboardPage* page : section.get_pages()) {
            collect(*page);
        }
    }

    Counts counts;
    // In the order visited, across pages: with two titles on the first page, titles[2] is the
    // first title found after it.
    std::vector<const KneeboardTitle*> titles;
    std::vector<const KneeboardTodo*> todos;
    std::vector<const KneeboardLable*> labels;
    std::vector<const KneeboardImage*> images;
    std::vector<const KneeboardTable*> tables;
};

inline Collector collect(const KneeboardSection& section)
{
    Collector collector;
    collector.collect(section);
    return collector;
}

inline Collector collect(const KneeboardPage& page)
{
    Collector collector;
    collector.collect(page);
    return collector;
}

// The cell at row r, column c of a table (by position in the row, not by span).
inline const KneeboardTableCell& cell(const KneeboardTable& table, size_t r, size_t c)
{
    // at throws std::out_of_range for a row or cell that is not there, which fails the test
    // instead of reading past the end.
    return *table.get_rows().at(r)->get_cells().at(c);
}

// The three tabs every builder makes: "Normal Operations", the emergency tab
// with the dark orange border, "References"; all paper white, by palette reference.
inline ::testing::AssertionResult has_three_sections(const Kneeboard& kneeboard, const std::string& emergency)
{
    const auto sections = kneeboard.get_sections();
    // Checked first, as the loop below indexes three sections.
    if (sections.size() != 3) {
        return ::testing::AssertionFailure() << sections.size() << " sections";
    }
    const std::string labels[] = {"Normal Operations", emergency, "References"};
    for (size_t i = 0; i < 3; ++i) {
        const KneeboardSection& s = *sections[i];
        if (s.get_label() != labels[i]) {
            return ::testing::AssertionFailure() << "section " << i << " is \"" << s.get_label() << "\"";
        }
        // Addresses are compared, so a section holding an equal copy of the palette colour fails.
        if (&s.get_bg_color() != &Color::paperwhite) {
            return ::testing::AssertionFailure() << "section " << i << " is not paper white";
        }
        const Color& border = i == 1 ? Color::darkorange : Color::paperwhite;
        if (&s.get_border_color() != &border) {
            return ::testing::AssertionFailure() << "section " << i << " has the wrong border";
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace ZYR::KneeboardTest
