/*
 * Pins down the kneeboard's data model without drawing anything: moving between sections and
 * pages, the order and contents of entries, and the values that setters clamp, negate or copy.
 * Each test builds its own kneeboard or page, keeps the pointers the add methods return and
 * compares them with what the getters give back. Movement is checked with tables of steps run on
 * one object, so each step starts where the one before it ended. Colours are compared by address
 * where the model refers to the caller's colour, and by value where it copies.
 */
#include <gtest/gtest.h>

#include <string>

#include "KneeboardCounts.h"

namespace ZYR {
namespace {

using KneeboardTest::cell;
using KneeboardTest::collect;

TEST(KneeboardModel, SectionNavigationStopsAtBothEnds)
{
    Kneeboard kneeboard;
    EXPECT_TRUE(kneeboard.is_empty());
    EXPECT_EQ(kneeboard.get_current_section(), nullptr);
    // Without sections, moving and selecting must leave the index at 0 rather than step below zero
    // or past the end.
    kneeboard.next_section();
    kneeboard.prev_section();
    kneeboard.select_section(0);
    EXPECT_EQ(kneeboard.get_current_section_index(), 0u);

    KneeboardSection* a = kneeboard.add_section("A", Color::paperwhite);
    KneeboardSection* b = kneeboard.add_section("B", Color::paperwhite);
    KneeboardSection* c = kneeboard.add_section("C", Color::paperwhite);
    EXPECT_FALSE(kneeboard.is_empty());
    EXPECT_EQ(kneeboard.get_sections(), (std::vector<KneeboardSection*>{a, b, c}));

    // The order of the steps matters. From A, going back stays at A; two steps forward reach C and
    // a third stays there. Index 3 is one past the last of three sections and leaves C current; 0
    // and 1 then select A and B.
    const struct {
        // A plain function pointer is enough, as the lambdas capture nothing.
        void (*step)(Kneeboard&);
        KneeboardSection* expected;
    } steps[] = {
        {[](Kneeboard& k) { k.prev_section(); }, a},    {[](Kneeboard& k) { k.next_section(); }, b},
        {[](Kneeboard& k) { k.next_section(); }, c},    {[](Kneeboard& k) { k.next_section(); }, c},
        {[](Kneeboard& k) { k.select_section(3); }, c}, {[](Kneeboard& k) { k.select_section(0); }, a},
        {[](Kneeboard& k) { k.select_section(1); }, b}, {[](Kneeboard& k) { k.prev_section(); }, a},
        {[](Kneeboard& k) { k.prev_section(); }, a},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        steps[i].step(kneeboard);
        EXPECT_EQ(kneeboard.get_current_section(), steps[i].expected) << "step " << i;
    }
}

TEST(KneeboardModel, PagingDoesNotWrap)
{
    Kneeboard kneeboard;
    KneeboardSection& empty = *kneeboard.add_section("Empty", Color::paperwhite);
    EXPECT_FALSE(empty.can_go_forward());
    EXPECT_FALSE(empty.can_go_backward());
    EXPECT_EQ(empty.get_current_page(), nullptr);
    // Neither call may move the index of a section without pages, where there is no page to point
    // at.
    empty.go_forward();
    empty.go_backward();
    EXPECT_EQ(empty.get_current_page_index(), 0u);

    KneeboardSection& one = *kneeboard.add_section("One", Color::paperwhite);
    KneeboardPage* only = one.add_page();
    EXPECT_FALSE(one.can_go_forward());
    EXPECT_FALSE(one.can_go_backward());
    // With a single page, the first is also the last, so both directions are closed.
    one.go_forward();
    EXPECT_EQ(one.get_current_page(), only);

    KneeboardSection& three = *kneeboard.add_section("Three", Color::paperwhite);
    KneeboardPage* p[] = {three.add_page(), three.add_page(), three.add_page()};
    EXPECT_EQ(three.get_pages(), (std::vector<KneeboardPage*>{p[0], p[1], p[2]}));
    // The two flags are those expected after the move. Going back from the first page stays at
    // p[0], which also shows that adding pages does not change the current one; the third step
    // forward stays at p[2].
    const struct {
        bool forward;
        KneeboardPage* page;
        bool can_forward;
        bool can_backward;
    } steps[] = {
        {false, p[0], true, false}, {true, p[1], true, true},  {true, p[2], false, true},
        {true, p[2], false, true},  {false, p[1], true, true}, {false, p[0], true, false},
    };
    for (const auto& s : steps) {
        s.forward ? three.go_forward() : three.go_backward();
        EXPECT_EQ(three.get_current_page(), s.page);
        EXPECT_EQ(three.can_go_forward(), s.can_forward);
        EXPECT_EQ(three.can_go_backward(), s.can_backward);
    }
}

TEST(KneeboardModel, SectionColoursReferToTheColoursGiven)
{
    Kneeboard kneeboard;
    KneeboardSection& section = *kneeboard.add_section("Emergency", Color::paperwhite);
    EXPECT_EQ(section.get_label(), "Emergency");
    EXPECT_EQ(&section.get_bg_color(), &Color::paperwhite);
    // Until a border colour is set, the border uses the colour given to add_section.
    EXPECT_EQ(&section.get_border_color(), &Color::paperwhite);
    section.set_border_color(Color::darkorange);
    // Setting the border must leave the background alone. Equal addresses mean that the section
    // refers to the colour given, which therefore has to outlive it.
    EXPECT_EQ(&section.get_bg_color(), &Color::paperwhite);
    EXPECT_EQ(&section.get_border_color(), &Color::darkorange);
}

TEST(KneeboardModel, PageKeepsEntriesInOrderAndCopiesTexts)
{
    KneeboardPage page;
    EXPECT_EQ(page.get_todo_start_counter(), 1);
    std::string text = "Preflight";
    KneeboardTitle* title = page.add_title(text.c_str(), Color::black, true);
    // Overwrites the buffer the title was made from; a title that kept only the pointer would no
    // longer read "Preflight".
    text = "changed";
    KneeboardTodo* todo = page.add_todo("Fuel selector", "BOTH", Color::darkred, true, 0);
    KneeboardLable* lable = page.add_lable("If engine cold:", Color::black, 2);
    KneeboardImage* image = page.add_image("/a/kneeboard/1.png");
    KneeboardTable* table = page.add_table(4, 13);
    page.add_title("NOTE", Color::darkred, false);
    page.set_todo_start_counter(9);

    EXPECT_EQ(page.get_todo_start_counter(), 9);
    const auto entries = page.get_entries();
    // Fatal on a mismatch, because the entries are indexed next. The second title is the sixth
    // entry, so the table sits at index 4.
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[0], title);
    EXPECT_EQ(entries[4], table);

    EXPECT_EQ(title->get_label(), "Preflight");
    EXPECT_TRUE(title->must_reset_counters());
    EXPECT_EQ(&title->get_color(), &Color::black);
    EXPECT_EQ(todo->get_label(), "Fuel selector");
    EXPECT_EQ(todo->get_todo(), "BOTH");
    EXPECT_TRUE(todo->has_number());
    EXPECT_EQ(&todo->get_color(), &Color::darkred);
    EXPECT_EQ(lable->get_label(), "If engine cold:");
    EXPECT_EQ(lable->lines(), 2u);
    EXPECT_EQ(image->get_path(), "/a/kneeboard/1.png");
    EXPECT_EQ(table->get_cols_number(), 4u);
    EXPECT_EQ(table->get_row_lines(), 13u);

    // The visitor sees every entry once, in reading order.
    const auto seen = collect(page);
    ASSERT_EQ(seen.titles.size(), 2u);
    EXPECT_EQ(seen.titles[0], title);
    EXPECT_EQ(seen.titles[1]->get_label(), "NOTE");
    EXPECT_EQ(seen.counts.numbered, 1u);
    EXPECT_EQ(seen.counts.labels, 1u);
    EXPECT_EQ(seen.counts.images, 1u);
    EXPECT_EQ(seen.counts.tables, 1u);
}

TEST(KneeboardModel, TodoIndentIsClamped)
{
    // Indents are kept within 0 to 2: -1 is raised to 0, while 5 and 15 are cut to 2.
    const struct {
        int given;
        int stored;
    } cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {5, 2}, {15, 2}};
    KneeboardPage page;
    for (const auto& c : cases) {
        KneeboardTodo* todo = page.add_todo("a", "b", Color::black, false, c.given);
        EXPECT_EQ(todo->get_indent(), c.stored) << c.given;
        EXPECT_FALSE(todo->has_number());
        // Sets a different value than the one given at creation, to show that the setter clamps
        // too: 2 becomes 1, 5 becomes 4 and is stored as 2, and -1 becomes -2 and is stored as 0.
        todo->set_indent(c.given - 1);
        EXPECT_EQ(todo->get_indent(), c.given - 1 < 0 ? 0 : (c.given - 1 > 2 ? 2 : c.given - 1));
        todo->set_has_number(true);
        EXPECT_TRUE(todo->has_number());
    }
}

TEST(KneeboardModel, ImageZoomAndFractions)
{
    KneeboardPage page;
    KneeboardImage& image = *page.add_image("p.png");
    EXPECT_EQ(&image.get_color(), &Color::black);
    // Until another zoom picture is named, the zoom path is the image's own path.
    EXPECT_EQ(image.get_zoom_path(), "p.png");
    EXPECT_FALSE(image.is_zoom_enabled());
    EXPECT_FLOAT_EQ(image.get_width_perc(), 1.0f);
    EXPECT_FLOAT_EQ(image.get_height_perc(), 1.0f);
    EXPECT_STREQ(image.get_hash(), "p.png");

    image.enable_zoom(true, "q.png");
    EXPECT_TRUE(image.is_zoom_enabled());
    EXPECT_EQ(image.get_path(), "p.png");
    EXPECT_EQ(image.get_zoom_path(), "q.png");
    // Enabling zoom without a path returns to the image's own picture; the "q.png" given before is
    // not remembered.
    image.enable_zoom(true);
    EXPECT_EQ(image.get_zoom_path(), "p.png");
    image.enable_zoom(false);
    EXPECT_FALSE(image.is_zoom_enabled());

    image.set_width_perc(0.75f);
    image.set_height_perc(0.5f);
    EXPECT_FLOAT_EQ(image.get_width_perc(), 0.75f);
    EXPECT_FLOAT_EQ(image.get_height_perc(), 0.5f);
}

TEST(KneeboardModel, TableCellsKeepTheirBordersPaddingAlignmentAndOwnColours)
{
    KneeboardPage page;
    KneeboardTable& table = *page.add_table(4, 1);
    EXPECT_EQ(&table.get_color(), &Color::black);
    KneeboardTableRow* empty = table.add_row();
    KneeboardTableRow* row = table.add_row();
    // After the label come the column span and row span, then the borders in the order top, right,
    // bottom, left. The second cell has the opposite flags, so two borders mixed up would show.
    KneeboardTableCell* a = row->add_cell("PRESSURE", 2, 1, true, false, true, false);
    KneeboardTableCell* b = row->add_cell("", 1, 2, false, true, false, true);
    ASSERT_EQ(table.get_rows().size(), 2u);
    EXPECT_EQ(table.get_rows()[0], empty);
    // A row without cells still counts as a row, so the filled one is at index 1.
    EXPECT_TRUE(empty->get_cells().empty());
    EXPECT_EQ(&cell(table, 1, 0), a);
    EXPECT_EQ(&cell(table, 1, 1), b);

    EXPECT_EQ(a->get_label(), "PRESSURE");
    EXPECT_EQ(a->get_colspan(), 2u);
    EXPECT_EQ(a->get_rowspan(), 1u);
    EXPECT_TRUE(a->draw_top_border());
    EXPECT_FALSE(a->draw_right_border());
    EXPECT_TRUE(a->draw_bottom_border());
    EXPECT_FALSE(a->draw_left_border());
    EXPECT_FALSE(b->draw_top_border());
    EXPECT_TRUE(b->draw_right_border());
    EXPECT_FALSE(b->draw_bottom_border());
    EXPECT_TRUE(b->draw_left_border());
    EXPECT_EQ(a->get_text_alignment(), KneeboardTableCell::CENTER);
    EXPECT_EQ(a->get_top_padding(), 0);
    for (const Color* c : {&a->get_top_border_color(), &a->get_right_border_color(), &a->get_bottom_border_color(),
                           &a->get_left_border_color()}) {
        // Compared by value, since a cell holds its own border colours and their addresses differ
        // from the palette's.
        EXPECT_TRUE(c->equals(Color(0, 0, 0)));
    }

    // The padding is stored negated: 4 becomes -4. A negative padding passes through unsigned,
    // where -12 wraps to 4294967284 with 32 bits, and has to come out as 12.
    const struct {
        unsigned given;
        int stored;
    } paddings[] = {{4, -4}, {0, 0}, {static_cast<unsigned>(-12), 12}, {9, -9}};
    for (const auto& p : paddings) {
        a->set_top_padding(p.given);
        EXPECT_EQ(a->get_top_padding(), p.stored) << p.given;
    }
    a->set_text_alignment(KneeboardTableCell::RIGHT);
    EXPECT_EQ(a->get_text_alignment(), KneeboardTableCell::RIGHT);

    // A builder's own colour may go away right after the call: cells copy it.
    {
        Color grey(220, 220, 220);
        a->set_bottom_border_color(grey);
        a->set_top_border_color(grey);
        // Had the cell kept a reference, its borders would now read 1, 2, 3 instead of 220.
        grey.set_color(1, 2, 3);
    }
    a->set_left_border_color(Color::darkorange);
    // This colour is a temporary that is gone at the end of the statement, so only a copy can be
    // read below.
    a->set_right_border_color(Color(10, 20, 30, 40));
    EXPECT_TRUE(a->get_bottom_border_color().equals(Color(220, 220, 220)));
    EXPECT_TRUE(a->get_top_border_color().equals(Color(220, 220, 220)));
    EXPECT_TRUE(a->get_left_border_color().equals(Color::darkorange));
    EXPECT_NE(&a->get_left_border_color(), &Color::darkorange);
    EXPECT_FLOAT_EQ(a->get_right_border_color().get_green(), 20.0f);
}

} // namespace
} // namespace ZYR
