/*
 * Stands in for the drawing interfaces in two ways. The image is a hand-written recorder: its draw
 * overloads with a destination meet in one that appends to a list the test reads afterwards, and
 * batched draws go through the base class once their size is noted. The adapter and the window are
 * gMock classes that do nothing until a test sets expectations or actions on them.
 */
#pragma once
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "host/Color.h"
#include "host/IGraphicsAdapter.h"
#include "host/IGraphicsImage.h"
#include "host/IWindow.h"

namespace ZYRTest {

// Test doubles for the drawing services, shared by every test program.

// An atlas that records the rectangles it is asked to draw.
class RecordingImage : public ZYR::IGraphicsImage
{
public:
    // Source rectangle, destination rectangle and opacity of one draw. The destination arrives as
    // unsigned but is kept as int, so a coordinate below zero that wrapped on the way in reads as
    // negative again: 4294967286 is stored as -10.
    struct Draw {
        unsigned sx1, sy1, sx2, sy2;
        int dx1, dy1, dx2, dy2;
        float alpha;
    };
    // Set by the test alone: load() leaves it as it is, so clearing it shows the code an image
    // that stays unloaded.
    bool is_loaded = true;
    mutable std::vector<Draw> draws;
    // The number of pieces of each draw_pieces call.
    mutable std::vector<std::size_t> batches;

    void load() override {}
    void draw(unsigned, unsigned, unsigned, unsigned) const override {}
    void draw(unsigned sx1, unsigned sy1, unsigned sx2, unsigned sy2, unsigned dx1, unsigned dy1, unsigned dx2,
              unsigned dy2) const override
    {
        // Full opacity stands for the missing argument, so both forms with a destination end up in
        // the same list.
        draw(sx1, sy1, sx2, sy2, dx1, dy1, dx2, dy2, 1.0f);
    }
    void draw(unsigned sx1, unsigned sy1, unsigned sx2, unsigned sy2, unsigned dx1, unsigned dy1, unsigned dx2,
              unsigned dy2, float alpha) const override
    {
        draws.push_back({sx1, sy1, sx2, sy2, static_cast<int>(dx1), static_cast<int>(dy1), static_cast<int>(dx2),
                         static_cast<int>(dy2), alpha});
    }
    void draw_pieces(const Piece* pieces, std::size_t count, float alpha) const override
    {
        batches.push_back(count);
        // The qualified name runs the base version instead of calling this override again; any
        // draw it makes on this image is recorded as well.
        IGraphicsImage::draw_pieces(pieces, count, alpha);
    }
    bool loaded() const override { return is_loaded; }
    void sharpen(bool) override {}
    const char* error() const override { return ""; }
    unsigned width() const override { return 256; }
    unsigned height() const override { return 512; }
    void set_width_perc(float) override {}
    void set_height_perc(float) override {}
    float get_width_perc() const override { return 1; }
    float get_height_perc() const override { return 1; }
};

// Without an action gMock answers a call with the default of its return type: null from new_image,
// cache_image and new_window, 0 from measure_string and get_screens_count. A test whose code uses
// the returned pointer has to supply one.
class MockGraphicsAdapter : public ZYR::IGraphicsAdapter
{
public:
    // The overloads differ in their number of arguments, so an expectation picks one by how many
    // matchers it gives: six for the end points, three for the point list.
    MOCK_METHOD(void, draw_abs_line, (int, int, int, int, ZYR::Color const&, int), (override));
    MOCK_METHOD(void, draw_abs_line, (const ZYR::Points&, ZYR::Color const&, int), (override));
    MOCK_METHOD(void, draw_abs_poly, (const ZYR::Points&, ZYR::Color const&), (override));
    MOCK_METHOD(void, draw_abs_rect, (int, int, int, int, ZYR::Color const&), (override));
    MOCK_METHOD(void, draw_circle, (int, int, int, ZYR::Color const&), (override));
    MOCK_METHOD(void, draw_circle, (int, int, int, ZYR::Color const&, ZYR::Color const&), (override));
    MOCK_METHOD(ZYR::IGraphicsImage*, new_image, (const char*), (override));
    MOCK_METHOD(ZYR::IGraphicsImage*, cache_image, (const char*), (override));
    MOCK_METHOD(void, begin_scissor, (int, int, int, int), (override));
    MOCK_METHOD(void, end_scissor, (), (override));
    MOCK_METHOD(void, set_graphics_state, (int, int, int, int, int, int, int), (override));
    MOCK_METHOD(void, draw_string, (const char*, ZYR::Color const&, int, int, int), (override));
    MOCK_METHOD(float, measure_string, (const char*), (const, override));
    MOCK_METHOD(unsigned, register_draw_callback, (DrawingPhase, std::function<void()>), (override));
    MOCK_METHOD(void, unregister_draw_callback, (unsigned), (override));
    MOCK_METHOD(ZYR::IWindow*, new_window, (const char*, unsigned, unsigned), (override));
    // The out parameters stay unwritten unless the test gives an action that sets them.
    MOCK_METHOD(void, get_screen_bounds, (int*, int*, int*, int*), (const, override));
    MOCK_METHOD(int, get_screens_count, (), (const, override));
    MOCK_METHOD(void, get_main_screen_bounds, (int*, int*, int*, int*), (const, override));
    MOCK_METHOD(void, get_mouse_location, (int*, int*), (const, override));
};

class MockWindow : public ZYR::IWindow
{
public:
    MOCK_METHOD(bool, is_popped_out, (), (const, override));
    MOCK_METHOD(bool, is_visible, (), (const, override));
    MOCK_METHOD(unsigned, get_left, (), (const, override));
    MOCK_METHOD(unsigned, get_top, (), (const, override));
    MOCK_METHOD(unsigned, get_right, (), (const, override));
    MOCK_METHOD(unsigned, get_bottom, (), (const, override));
    MOCK_METHOD(unsigned, get_width, (), (const, override));
    MOCK_METHOD(unsigned, get_height, (), (const, override));
    MOCK_METHOD(unsigned, get_top_margin, (), (const, override));
    MOCK_METHOD(bool, get_support_scissoring, (), (const, override));
    MOCK_METHOD(void, set_left, (unsigned), (override));
    MOCK_METHOD(void, set_top, (unsigned), (override));
    MOCK_METHOD(void, set_height, (unsigned), (override));
    MOCK_METHOD(void, set_width, (unsigned), (override));
    MOCK_METHOD(void, set_support_vr, (bool), (override));
    MOCK_METHOD(void, set_layer_type, (LayerType), (override));
    MOCK_METHOD(void, show, (), (override));
    MOCK_METHOD(void, close, (), (override));
    MOCK_METHOD(void, focus_keyboard, (), (override));
    MOCK_METHOD(void, blur_keyboard, (), (override));
    MOCK_METHOD(void, bring_to_front, (), (override));
    // The handlers are not kept; a test that wants to fire one has to save the argument with an
    // action.
    MOCK_METHOD(void, on_draw, (DrawFunction), (override));
    MOCK_METHOD(void, on_click, (ClickFunction), (override));
    MOCK_METHOD(void, on_wheel, (WheelFunction), (override));
    MOCK_METHOD(void, on_key, (KeyFunction), (override));
    MOCK_METHOD(void, on_close, (CloseFunction), (override));
};

} // namespace ZYRTest
