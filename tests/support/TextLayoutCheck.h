#pragma once
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../ui/UiFixture.h"
#include "DrawnText.h"
#include "StandinHost.h"
#include "host/Color.h"
#include "host/xplane/GLState.h"
#include "ui/Control.h"
#include "ui/IDrawObserver.h"
#include "ui/Label.h"
#include "ui/Window.h"

namespace ZYRTest {

// Watches every window the toolkit draws while it lives and writes down each
// text, measured on the font's glyphs, that leaves its control or its window,
// runs into another control or text, or is not shown whole. It reads the
// "string '...'" lines the recording graphics adapter keeps in `calls`; the
// recorder may empty them between frames, not during one.
// With an OpenGL context it also writes down every text, in a window or in a
// window's own frame, that reads at less than 4.5:1 on what is drawn behind it.
class TextLayoutCheck : public ZYR::UI::IDrawObserver
{
public:
    static constexpr double LEAST_CONTRAST = 4.5;

    explicit TextLayoutCheck(RecordingGraphics& graphics)
        : graphics(graphics)
        , calls(graphics.calls)
    {
        ZYR::UI::Window::set_draw_observer(this);
        graphics.before_text = [this](const std::string& call, ZYR::Color const& colour) {
            measure_contrast(call, colour);
        };
    }
    ~TextLayoutCheck() override
    {
        graphics.before_text = nullptr;
        ZYR::UI::Window::set_draw_observer(nullptr);
    }

    // The relative luminance of a colour of 0-255 components, as the contrast of texts counts it.
    static double luminance(double red, double green, double blue)
    {
        const auto linear = [](double component) {
            const double c = component / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
    }
    // From 1 (the same) to 21 (black on white).
    static double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }
    TextLayoutCheck(const TextLayoutCheck&) = delete;
    TextLayoutCheck& operator=(const TextLayoutCheck&) = delete;

    // The faults seen since the last call, each once, in the order first seen.
    std::vector<std::string> take_faults()
    {
        std::vector<std::string> out;
        out.swap(faults);
        seen.clear();
        return out;
    }
    // How many windows were checked since the check began.
    int windows_checked() const { return checked; }

    void window_begins(const ZYR::UI::Window& window) override
    {
        parts.clear();
        faint.clear();
        parts.push_back({nullptr, window_box(window), calls.size(), calls.size()});
    }
    void control_begins(const ZYR::UI::Window& window, const ZYR::UI::Control& control) override
    {
        if (parts.empty())
            window_begins(window);
        parts.back().last_call = calls.size();
        const int X = window.get_x() + control.x();
        const int Y = window.get_y() - control.y();
        parts.push_back({&control, {X, Y - control.height(), X + control.width(), Y}, calls.size(), calls.size()});
    }
    void window_ends(const ZYR::UI::Window& window) override
    {
        if (parts.empty())
            return;
        parts.back().last_call = calls.size();
        check(window);
        for (const std::string& text : faint)
            fault(window, text);
        faint.clear();
        parts.clear();
        ++checked;
    }

private:
    struct Box {
        int left, bottom, right, top;
        bool contains(const DrawnText& t) const
        {
            return left <= t.left && t.right <= right && bottom <= t.bottom && t.top <= top;
        }
        bool meets(const DrawnText& t) const
        {
            return left < t.right && t.left < right && bottom < t.top && t.bottom < top;
        }
    };
    // The window's own painting (no control) or one control, with the calls it made.
    struct Part {
        const ZYR::UI::Control* control;
        Box box;
        std::size_t first_call, last_call;
        // Something drawn, not only text.
        bool solid = true;
    };
    struct Shown {
        DrawnText text;
        std::size_t part;
    };

    static Box window_box(const ZYR::UI::Window& window)
    {
        return {window.get_x(), window.get_y() - static_cast<int>(window.get_height()),
                window.get_x() + static_cast<int>(window.get_width()), window.get_y()};
    }
    static std::string where(const DrawnText& t)
    {
        std::ostringstream out;
        out << '\'' << t.text << "' (" << t.left << ".." << t.right << " x " << t.bottom << ".." << t.top << ")";
        return out.str();
    }
    static std::string name(const Part& part)
    {
        std::ostringstream out;
        const ZYR::UI::Control& c = *part.control;
        out << "the control at " << c.x() << "," << c.y() << " " << c.width() << "x" << c.height();
        if (!c.text().empty())
            out << " '" << c.text() << "'";
        out << " (" << part.box.left << ".." << part.box.right << " x " << part.box.bottom << ".." << part.box.top
            << ")";
        return out.str();
    }
    void fault(const ZYR::UI::Window& window, const std::string& text) { fault(window.text() + ": " + text); }
    void fault(const std::string& line)
    {
        if (seen.insert(line).second)
            faults.push_back(line);
    }

    // Compares the text's colour with the pixels under each of its lines before it covers
    // them: with the median pixel, so that a backdrop of two colours counts by the larger, and
    // with the worst of the twentieth that contrast least, so that the lines of a grid that
    // show through a fill under the text count too.
    void measure_contrast(const std::string& call, ZYR::Color const& colour)
    {
        zyr_standin::Host& host = zyr_standin::Host::get();
        if (!host.has_gl_context())
            return;
        // Shapes that wait to be drawn together are behind the text too.
        ZYR::GLState::get().flush();
        const double ink = luminance(colour.get_red(), colour.get_green(), colour.get_blue());
        for (const DrawnText& t : drawn_texts({call})) {
            const std::vector<unsigned char> pixels = host.screen_area(t.left, t.top, t.right, t.bottom);
            std::vector<std::pair<double, std::size_t>> behind;
            for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
                behind.emplace_back(luminance(pixels[i], pixels[i + 1], pixels[i + 2]), i);
            if (behind.empty())
                continue;
            auto middle = behind.begin() + static_cast<long>(behind.size() / 2);
            std::nth_element(behind.begin(), middle, behind.end());
            double ratio = contrast(ink, middle->first);
            std::size_t at = middle->second;
            const char* where_faint = "";
            if (ratio >= LEAST_CONTRAST) {
                for (auto& pixel : behind)
                    pixel.first = contrast(ink, pixel.first);
                auto faintest = behind.begin() + static_cast<long>(behind.size() / 20);
                std::nth_element(behind.begin(), faintest, behind.end());
                if (faintest->first >= LEAST_CONTRAST)
                    continue;
                ratio = faintest->first;
                at = faintest->second;
                where_faint = " where lines run under it";
            }
            char line[160];
            const unsigned char* p = pixels.data() + at;
            std::snprintf(line, sizeof line, " reads at %.1f:1 on %d,%d,%d%s", ratio, p[0], p[1], p[2], where_faint);
            // A window's own frame is drawn before the window: its texts belong to none.
            if (parts.empty())
                fault(where(t) + line);
            else
                faint.push_back(where(t) + line);
        }
    }

    void check(const ZYR::UI::Window& window)
    {
        const Box frame = window_box(window);
        std::vector<Shown> shown;
        for (std::size_t p = 0; p < parts.size(); ++p) {
            Part& part = parts[p];
            const std::vector<std::string> own(calls.begin() + static_cast<long>(part.first_call),
                                               calls.begin() + static_cast<long>(part.last_call));
            const std::vector<DrawnText> texts = drawn_texts(own);
            for (const DrawnText& t : texts)
                shown.push_back({t, p});
            // A label's box is no obstacle: only what it writes is, and texts are compared with texts.
            part.solid = part.control != nullptr && dynamic_cast<const ZYR::UI::Label*>(part.control) == nullptr;
            if (part.control == nullptr)
                continue;
            // A control that writes its text writes all of it.
            const std::string whole = part.control->text();
            if (!whole.empty() && !texts.empty() &&
                std::none_of(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == whole; }))
                fault(window, "'" + texts.front().text + "' shown for '" + whole + "'");
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const DrawnText& t = shown[i].text;
            const Part& own = parts[shown[i].part];
            if (!frame.contains(t))
                fault(window, where(t) + " leaves the window");
            if (own.control != nullptr && !own.box.contains(t))
                fault(window, where(t) + " leaves " + name(own));
            for (std::size_t p = 1; p < parts.size(); ++p) {
                const Part& other = parts[p];
                // Drawn before, and holding the whole text: a backdrop such as a panel.
                const bool backdrop = p < shown[i].part && other.box.contains(t);
                if (p != shown[i].part && other.solid && other.box.meets(t) && !backdrop)
                    fault(window, where(t) + " runs into " + name(other));
            }
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const DrawnText& u = shown[j].text;
                if (t.left < u.right && u.left < t.right && t.bottom < u.top && u.bottom < t.top)
                    fault(window, where(t) + " and " + where(u) + " overlap");
            }
        }
    }

    RecordingGraphics& graphics;
    const std::vector<std::string>& calls;
    std::vector<Part> parts;
    // The texts of the window being drawn that read too faintly.
    std::vector<std::string> faint;
    std::vector<std::string> faults;
    std::set<std::string> seen;
    int checked = 0;
};

} // namespace ZYRTest
