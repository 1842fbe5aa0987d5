/*
 * Draws the kneeboard window and turns clicks on it into section changes and page turns. Each draw
 * reads the window's current edges, paints the paper, the tabs, the current page and the corners,
 * and darkens them to suit the cockpit light. The first draw also registers the click areas,
 * because the tab widths are known only once their labels have been measured. Drawing uses screen
 * coordinates with y growing upwards, whereas the click areas are relative to the window, with y
 * growing downwards from its top.
 */
#include "ui/KneeboardWindow.h"

#include "host/Color.h"
#include "host/IGraphicsAdapter.h"
#include "host/IGraphicsImage.h"
#include "host/ISimAdapter.h"
#include "host/ISimFilesAdapter.h"
#include "host/ISound.h"
#include "host/ISoundAdapter.h"
#include "ui/Kneeboard.h"
#include "ui/KneeboardPage.h"
#include "ui/KneeboardSection.h"

namespace ZYR {
namespace UI {

namespace {
// Used for the click area only; the drawing code repeats the 25 as a literal, so both must change
// together.
constexpr int TAB_HEIGHT = 25;
// Side of the square that takes clicks, larger than the drawn corner so that it is easier to hit.
constexpr int CORNER_SIZE = 60;
// The drawn corner, 40 pixels square and flush with the window's bottom corner.
constexpr int TURNED_CORNER = 40;
const Color mTabLine(165.75f, 165.75f, 165.75f);
// A faint black, 12.75 out of 255 or 5 percent, laid over the tabs that are not current.
const Color mTabShade(0.0f, 0.0f, 0.0f, 12.75f);

// Screen positions as the picture wants them; a window pushed past the left edge clips at 0.
unsigned on_screen(int value)
{
    return value > 0 ? static_cast<unsigned>(value) : 0u;
}
} // namespace

KneeboardWindow::KneeboardWindow(Kneeboard& kneeboard, ISimAdapter& sim_adapter)
    : GraphicalWindow(*sim_adapter.get_graphics_adapter(), 450, 630, "Quorvane - Kneeboard", "kneeboard")
    , kneeboard(kneeboard)
    , sim_adapter(sim_adapter)
    , page_drawer(*sim_adapter.get_graphics_adapter(), 0)
{
    set_position(IWindow::RIGHT);
}

KneeboardWindow::~KneeboardWindow() = default;

// The base window gets the click first, and a result of 1 ends the handling. Otherwise a press
// goes on to the page drawer, and the answer is still 0.
int KneeboardWindow::manage_clicks(int x, int y, IWindow::MouseStatus status)
{
    if (Window::manage_clicks(x, y, status) == 1) {
        return 1;
    }
    if (status == IWindow::MOUSE_DOWN) {
        page_drawer.on_click(x, y);
    }
    return 0;
}

// Starts darkening above an attenuation of 0.3: a value of 0.8 gives black with an alpha of (0.8 -
// 0.3) * 255 = 127.5. The graphics state is set even when nothing is darkened.
void KneeboardWindow::dim(int x1, int y1, int x2, int y2) const
{
    const float attenuation = sim_adapter.get_float(DataId::graphics_misc_light_attenuation_2d);
    IGraphicsAdapter& graphics = get_graphics_adapter();
    graphics.set_graphics_state(0, 0, 0, 0, 1, 0, 0);
    if (attenuation > 0.3f) {
        graphics.draw_abs_rect(x1, y1, x2, y2, Color(0.0f, 0.0f, 0.0f, (attenuation - 0.3f) * 255.0f));
    }
}

// The left edge is relative to the window, so the area stays right when the window moves. The
// bounds are exclusive: a tab at 4 with a width of 80 takes x from 5 to 83.
void KneeboardWindow::register_tab(int left, int tab_width, unsigned index)
{
    register_mouse_callback([this, left, tab_width, index](int x, int y, IWindow::MouseStatus status) {
        const int top = static_cast<int>(get_top_margin());
        if (!(left < x && x < left + tab_width && top < y && y < top + TAB_HEIGHT)) {
            return IWindow::NOT_HANDLED;
        }
        if (status == IWindow::MOUSE_DOWN) {
            kneeboard.select_section(index);
        }
        // Other mouse events inside the tab are consumed too, without selecting anything.
        return IWindow::HANDLED;
    });
}

// Registers a square whose top left corner is (cx, cy), relative to the window; forward chooses
// the direction in which it turns pages.
void KneeboardWindow::register_corner(int cx, int cy, bool forward)
{
    register_mouse_callback([this, cx, cy, forward](int x, int y, IWindow::MouseStatus status) {
        if (!(cx < x && x < cx + CORNER_SIZE && cy < y && y < cy + CORNER_SIZE)) {
            return IWindow::NOT_HANDLED;
        }
        // Looked up at each click rather than captured, because the current section changes after
        // registration.
        KneeboardSection* section = kneeboard.get_current_section();
        if (status == IWindow::MOUSE_DOWN && section != nullptr &&
            (forward ? section->can_go_forward() : section->can_go_backward())) {
            forward ? section->go_forward() : section->go_backward();
            play_page_sound();
        }
        return IWindow::HANDLED;
    });
}

// Stopping first makes the sound start afresh when pages are turned quickly. Does nothing when
// there is no sound or it is not loaded.
void KneeboardWindow::play_page_sound() const
{
    if (page_sound != nullptr && page_sound->is_loaded()) {
        page_sound->stop();
        page_sound->play(false);
    }
}

int KneeboardWindow::tab_width(unsigned index, const std::string& label)
{
    // New slots start at -1, which no measured width can be, so the check below measures them on
    // first use.
    if (index >= tab_widths.size()) {
        tab_labels.resize(index + 1);
        tab_widths.resize(index + 1, -1);
    }
    if (tab_widths[index] < 0 || tab_labels[index] != label) {
        tab_labels[index] = label;
        // The extra 20 pixels leave 10 on each side of the label, matching the x + 10 at which
        // ondraw writes it.
        tab_widths[index] = static_cast<int>(get_graphics_adapter().measure_string(label.c_str()) + 20.0f);
    }
    return tab_widths[index];
}

void KneeboardWindow::ondraw()
{
    IGraphicsAdapter& graphics = get_graphics_adapter();
    const IWindow& host = host_window();
    const int l = static_cast<int>(host.get_left());
    const int t = static_cast<int>(host.get_top());
    const int r = static_cast<int>(host.get_right());
    const int b = static_cast<int>(host.get_bottom());
    const int top_margin = static_cast<int>(get_top_margin());
    const int T = t - top_margin;
    // Read once before anything is registered, so that all tabs and both corners are registered in
    // the same draw.
    const bool first_draw = !callbacks_are_set();

    if (!fetched) {
        // Set before the attempt, so the lookup happens once, even if an adapter is absent.
        fetched = true;
        char path[ISimFilesAdapter::PATH_SIZE] = "";
        if (const ISimFilesAdapter* files = sim_adapter.get_files_adapter()) {
            files->get_image_path(path, sizeof path, "menu/paper.png");
            paper = graphics.cache_image(path);
            files->get_sound_path(path, sizeof path, "menu/page_2.wav");
            if (ISoundAdapter* sounds = sim_adapter.get_sound_adapter()) {
                page_sound = sounds->cache_sound(path, EQUALIZER_NONE);
            }
        }
    }
    // One picture supplies the paper, the tabs and the corners. Without it, plain coloured
    // rectangles stand in for the paper and the tabs, and no corners are drawn.
    const bool atlas = paper != nullptr && paper->loaded();

    if (atlas) {
        paper->draw(0, 0, 450, 640, on_screen(l), on_screen(T - 15), on_screen(l + 450), on_screen(b));
        graphics.set_graphics_state(0, 0, 0, 0, 1, 0, 0);
    }

    const auto sections = kneeboard.get_sections();
    const KneeboardSection* current = kneeboard.get_current_section();
    int x = l + 4;
    for (unsigned k = 0; k < sections.size(); ++k) {
        const KneeboardSection& section = *sections[k];
        const Color& bg = section.get_bg_color();
        const Color& bc = section.get_border_color();
        const int tw = tab_width(k, section.get_label());
        if (atlas) {
            paper->draw(0, 50, static_cast<unsigned>(tw), 75, on_screen(x), on_screen(T), on_screen(x + tw),
                        on_screen(T - 25));
            graphics.set_graphics_state(0, 0, 0, 0, 1, 0, 0);
        }
        // On paper, a tab is tinted only when its border colour differs from its background. The
        // alpha of 204, or 80 percent, lets the paper show through.
        if (!atlas || !bc.equals(bg)) {
            graphics.draw_abs_rect(x, T, x + tw, T - 25,
                                   Color(bc.get_red(), bc.get_green(), bc.get_blue(), atlas ? 204.0f : 255.0f));
        }
        graphics.draw_abs_line(x, T, x + tw, T, mTabLine, 1);
        graphics.draw_abs_line(x + tw, T, x + tw, T - 24, mTabLine, 1);
        // Compares addresses, not contents, so two sections with equal labels are still told
        // apart. The current tab gets no lower line or shade and so appears joined to the page.
        if (&section != current) {
            graphics.draw_abs_line(x, T - 25, x + tw, T - 24, mTabLine, 1);
            graphics.draw_abs_rect(x, T, x + tw, T - 25, mTabShade);
        }
        graphics.draw_string(section.get_label().c_str(), Color::black, x + 10, T - 15, 0);
        if (first_draw) {
            // Subtracting l turns the screen position into the window offset that the click area
            // expects.
            register_tab(x - l, tw, k);
        }
        dim(x, T + 1, x + tw + 1, T - 23);
        x += tw;
    }

    if (current != nullptr) {
        const Color& bg = current->get_bg_color();
        const Color& bc = current->get_border_color();
        // With the paper loaded and both colours equal, the paper is left bare; otherwise four
        // strips form a frame, over a filled background if there is no paper.
        if (!(atlas && bc.equals(bg))) {
            if (!atlas) {
                graphics.draw_abs_rect(l, T - 25, r, b, Color(bg.get_red(), bg.get_green(), bg.get_blue(), 255.0f));
            }
            const Color border(bc.get_red(), bc.get_green(), bc.get_blue(), atlas ? 204.0f : 255.0f);
            graphics.draw_abs_rect(l + 5, T - 25, r - 5, T - 30, border);
            graphics.draw_abs_rect(r - 5, T - 25, r, b + 12, border);
            graphics.draw_abs_rect(l, b + 12, r, b + 7, border);
            graphics.draw_abs_rect(l, T - 25, l + 5, b + 12, border);
        }
        const KneeboardPage* page = current->get_current_page();
        if (page != nullptr && is_visible()) {
            // The drawer needs its start, width and window before draw_page; the 25 pixels skip
            // the row of tabs.
            page_drawer.set_initial_y(top_margin + 25);
            page_drawer.set_width(static_cast<float>(get_width()));
            page_drawer.set_window(*this);
            page_drawer.draw_page(*page);
        }
    }

    if (atlas && current != nullptr && current->can_go_backward()) {
        paper->draw(125, 665, 249, 788, on_screen(l), on_screen(b + 40), on_screen(l + TURNED_CORNER), on_screen(b));
    }
    const int height = static_cast<int>(get_height());
    if (first_draw) {
        // With an offset of 20, the area starts 5 pixels left of the window and 30 above its
        // bottom, so it reaches past both edges.
        register_corner(corner_offset - 25, height - 30, false);
    }
    if (atlas && current != nullptr && current->can_go_forward()) {
        paper->draw(0, 665, 124, 788, on_screen(r - TURNED_CORNER), on_screen(b + 40), on_screen(r), on_screen(b));
    }
    // Comes after the page and the corners, so that it darkens them as well; the tabs were dimmed
    // one by one above.
    dim(l, T - 23, r, b - 6);
    if (first_draw) {
        register_corner(static_cast<int>(get_width()) - 25 - corner_offset, height - 30, true);
    }
}

} // namespace UI
} // namespace ZYR
