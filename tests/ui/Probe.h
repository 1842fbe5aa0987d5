/*
 * Supplies a test control that records the events it receives as lines of text in a journal owned
 * by the test. Several probes can share one journal, which then shows the order in which events
 * reached them. Tests steer a probe through its public fields and compare the journal.
 */
#pragma once
#include <string>
#include <vector>

#include "ui/Control.h"
#include "ui/Window.h"

namespace ZYRTest {

// A control that writes down what reaches it, as "<name> <event>".
class Probe : public ZYR::UI::Control
{
public:
    Probe(ZYR::IGraphicsAdapter& graphics, std::vector<std::string>& journal, const std::string& name, int x, int y,
          int w, int h, bool focusable = false)
        : Control(graphics, name, static_cast<unsigned>(x), static_cast<unsigned>(y), static_cast<unsigned>(w),
                  static_cast<unsigned>(h))
        , journal(journal)
        , focusable(focusable)
    {
    }
    ~Probe() override
    {
        if (destroyed != nullptr)
            ++*destroyed;
    }
    bool can_focus_keyboard() const override { return focusable; }
    // A context other than this probe is marked in the line, so a wrong pointer shows up in a
    // plain comparison. The result is the inverse of consumes: false once the probe is set to take
    // the event.
    bool handle_mouse(int x, int y, ZYR::IWindow::MouseStatus status, void* context) override
    {
        journal.push_back(caption + " mouse " + std::to_string(x) + "," + std::to_string(y) + " " +
                          std::to_string(static_cast<int>(status)) + (context == this ? "" : " wrong context"));
        return !consumes;
    }
    bool handle_wheel(int x, int y, int clicks, void*) override
    {
        journal.push_back(caption + " wheel " + std::to_string(x) + "," + std::to_string(y) + " " +
                          std::to_string(clicks));
        return !consumes;
    }
    void handle_key(char key, const ZYR::IWindow::KeyFlag& flags, ZYR::IWindow::VirtualKey, int) override
    {
        journal.push_back(caption + " key " + std::string(1, key) + (flags.key_up ? " up" : ""));
    }
    // Screen y grows upwards while y() counts down from the window's top, hence the minus: top 500
    // and y() 20 give 480.
    void draw_gl(const ZYR::UI::Window& window) override
    {
        journal.push_back(caption + " draw " + std::to_string(window.get_x() + x()) + "," +
                          std::to_string(window.get_y() - y()));
    }
    void on_keyboard_blur() override { journal.push_back(caption + " blur"); }
    void on_keyboard_focus() override { journal.push_back(caption + " focus"); }

    bool consumes = false;
    int* destroyed = nullptr;

private:
    // Held by reference, so the journal has to outlive the probe.
    std::vector<std::string>& journal;
    bool focusable;
};

} // namespace ZYRTest
