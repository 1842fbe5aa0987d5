#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "KneeboardCounts.h"

namespace ZYR::KneeboardTest {

// A section's counts, with its titles that let the numbering run on and its table rows.
struct SectionShape {
    Counts counts;
    unsigned running_titles = 0;
    unsigned table_rows = 0;

    bool operator==(const SectionShape& other) const;
};
std::ostream& operator<<(std::ostream& out, const SectionShape& shape);

SectionShape shape_of(const KneeboardSection& section);

// The numbers the page drawer gives the page's todos, in order (0 for an
// unnumbered one): each indent level counts on its own, a number restarts the
// deeper levels, a resetting title restarts all, and the page starts level 0
// at its start counter.
std::vector<int> todo_numbers(const KneeboardPage& page);

// "label / action" of every todo, in order.
std::vector<std::string> todo_texts(const KneeboardPage& page);
std::vector<std::string> todo_texts(const KneeboardSection& section);
std::vector<std::string> title_texts(const KneeboardPage& page);
std::vector<std::string> label_texts(const KneeboardPage& page);

} // namespace ZYR::KneeboardTest
