#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "FakeFilesAdapter.h"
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
// The texts of the cells of row r of the table.
std::vector<std::string> row_texts(const KneeboardTable& table, std::size_t r);

// A kneeboard for the test's SetUp to build, image paths as the host forms them.
template <typename Base = ::testing::Test>
class KneeboardFixture : public Base
{
protected:
    const KneeboardSection& section(std::size_t i) const { return *kneeboard.get_sections().at(i); }
    const KneeboardPage& page(std::size_t s, std::size_t p) const { return *section(s).get_pages().at(p); }

    FakeFilesAdapter files;
    Kneeboard kneeboard;
};

} // namespace ZYR::KneeboardTest
