#include "ui/TabWindow.h"

#include "ui/Control.h"

namespace ZYR {
namespace UI {

TabWindow::TabWindow(IGraphicsAdapter& graphics_adapter, const std::string& title, unsigned width, unsigned height)
    : Window(graphics_adapter, title, width, height)
{
}

TabWindow::~TabWindow()
{
    clear_tabs();
}

unsigned TabWindow::add_tab(const std::string& name)
{
    const unsigned index = static_cast<unsigned>(tabs.size());
    tabs[index] = std::make_unique<Tab>(Tab{name, {}});
    return index;
}

void TabWindow::add_control(Control* control, unsigned tab)
{
    const auto found = tabs.find(tab);
    if (found == tabs.end())
        return;
    found->second->controls.push_back(control);
    control->hide();
    Window::add_control(control);
}

void TabWindow::show_tab(unsigned index)
{
    if (index == current_tab || tabs.find(index) == tabs.end())
        return;
    for (auto& entry : tabs) {
        for (Control* control : entry.second->controls) {
            if (entry.first == index)
                control->show();
            else
                control->hide();
        }
    }
    current_tab = index;
    if (tab_change_callback != nullptr)
        tab_change_callback(*this, index, tab_change_user);
}

void TabWindow::on_tab_change(TabChangeCallback callback, long user)
{
    tab_change_callback = callback;
    tab_change_user = user;
}

void TabWindow::create_window()
{
    Window::create_window();
    show_tab(0);
}

void TabWindow::clear_tabs()
{
    tabs.clear();
    current_tab = NO_TAB;
}

void TabWindow::clear()
{
    clear_tabs();
    Window::clear();
}

} // namespace UI
} // namespace ZYR
