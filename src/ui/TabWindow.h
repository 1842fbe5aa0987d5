#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/Window.h"

namespace ZYR {
namespace UI {

// A window whose controls are grouped in numbered tabs; only the current
// tab's controls are visible.
class TabWindow : public Window
{
public:
    using TabChangeCallback = void (*)(TabWindow& window, unsigned index, long user);
    static constexpr unsigned NO_TAB = static_cast<unsigned>(-1);

    TabWindow(IGraphicsAdapter& graphics_adapter, const std::string& title, unsigned width, unsigned height);
    ~TabWindow() override;
    void clear() override;
    void create_window() override;

    unsigned add_tab(const std::string& name);
    using Window::add_control;
    // Takes ownership only when the tab exists.
    void add_control(Control* control, unsigned tab);
    void show_tab(unsigned index);
    void show_next_tab() { show_tab(current_tab + 1); }
    void show_prev_tab() { show_tab(current_tab - 1); }
    void on_tab_change(TabChangeCallback callback, long user);
    void clear_tabs();
    unsigned get_current_tab() const { return current_tab; }
    std::size_t tabs_count() const { return tabs.size(); }

private:
    struct Tab {
        std::string name;
        std::vector<Control*> controls;
    };

    std::map<unsigned, std::unique_ptr<Tab>> tabs;
    unsigned current_tab = NO_TAB;
    TabChangeCallback tab_change_callback = nullptr;
    long tab_change_user = 0;
};

} // namespace UI
} // namespace ZYR
