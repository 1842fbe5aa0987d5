#include "KneeboardBuilderTestSupport.h"

namespace ZYR::KneeboardTest {

namespace {

// Numbers the todos as the drawer does, one entry at a time.
class Numbering : public IKneeboardEntryVisitor
{
public:
    // The start value applies to the outermost level only, so a page may continue an earlier
    // count; both inner levels begin at 1.
    explicit Numbering(int start)
        : mCounters{start, 1, 1}
    {
    }

    void visit(const KneeboardTitle& title) override
    {
        if (title.must_reset_counters()) {
            mCounters[0] = mCounters[1] = mCounters[2] = 1;
        }
    }
    void visit(const KneeboardTodo& todo) override
    {
        if (!todo.has_number()) {
            numbers.push_back(0);
            return;
        }
        // Used as an index into three counters, so the indent must be 0, 1 or 2.
        const int level = todo.get_indent();
        // Takes the number, then advances its level and restarts the deeper ones. From a start of
        // 1, the indents 0, 1, 1, 0, 1 give 1, 1, 2, 2, 1.
        numbers.push_back(mCounters[level]++);
        for (int deeper = level + 1; deeper < 3; ++deeper) {
            mCounters[deeper] = 1;
        }
    }
    void visit(const KneeboardLable&) override {}
    void visit(const KneeboardImage&) override {}
    void visit(const KneeboardTable&) override {}

    std::vector<int> numbers;

private:
    int mCounters[3];
};

std::string todo_text(const KneeboardTodo& todo)
{
    return todo.get_label() + " / " + todo.get_todo();
}

} // namespace

bool SectionShape::operator==(const SectionShape& other) const
{
    return counts == other.counts && running_titles == other.running_titles && table_rows == other.table_rows;
}

// Lets GoogleTest print both shapes when a comparison fails.
std::ostream& operator<<(std::ostream& out, const SectionShape& shape)
{
    return out << shape.counts << " running titles " << shape.running_titles << ", table rows " << shape.table_rows;
}

SectionShape shape_of(const KneeboardSection& section)
{
    const Collector all = collect(section);
    SectionShape shape;
    shape.counts = all.counts;
    for (const KneeboardTitle* title : all.titles) {
        // Counts only the titles that do not reset the numbering.
        shape.running_titles += title->must_reset_counters() ? 0u : 1u;
    }
    for (const KneeboardTable* table : all.tables) {
        shape.table_rows += static_cast<unsigned>(table->get_rows().size());
    }
    return shape;
}

std::vector<int> todo_numbers(const KneeboardPage& page)
{
    // Starts from the page's own counter, so the pages before it need not be walked.
    Numbering numbering(page.get_todo_start_counter());
    page.accept(numbering);
    return numbering.numbers;
}

std::vector<std::string> todo_texts(const KneeboardPage& page)
{
    std::vector<std::string> texts;
    for (const KneeboardTodo* todo : collect(page).todos) {
        texts.push_back(todo_text(*todo));
    }
    return texts;
}

std::vector<std::string> todo_texts(const KneeboardSection& section)
{
    std::vector<std::string> texts;
    for (const KneeboardTodo* todo : collect(section).todos) {
        texts.push_back(todo_text(*todo));
    }
    return texts;
}

std::vector<std::string> title_texts(const KneeboardPage& page)
{
    std::vector<std::string> texts;
    for (const KneeboardTitle* title : collect(page).titles) {
        texts.push_back(title->get_label());
    }
    return texts;
}

std::vector<std::string> label_texts(const KneeboardPage& page)
{
    std::vector<std::string> texts;
    for (const KneeboardLable* label : collect(page).labels) {
        texts.push_back(label->get_label());
    }
    return texts;
}

std::vector<std::string> row_texts(const KneeboardTable& table, std::size_t r)
{
    std::vector<std::string> texts;
    // A row index past the end throws, which fails the calling test.
    for (const KneeboardTableCell* cell : table.get_rows().at(r)->get_cells()) {
        texts.push_back(cell->get_label());
    }
    return texts;
}

} // namespace ZYR::KneeboardTest
