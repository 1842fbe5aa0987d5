/*
 * Plays the host's part in drawing without putting anything on a screen. Code under test registers
 * callbacks and opens windows here; the test then calls draw_gauges or draw_windows, which run
 * them, and reads how much was drawn from the shared counts that the pictures add to. Windows
 * enter themselves in the owner's list when made and leave it when destroyed, so the PanelGraphics
 * must outlive them.
 */
#include "PanelGraphics.h"

#include <cstdio>
#include <cstring>

namespace ZYRTest {

// A picture of the size its PNG file gives; missing or unreadable, it is not loaded. Draws
// only count as glyphs: the displays' fonts are the pictures drawn each frame.
class PanelGraphics::Image : public ZYR::IGraphicsImage
{
public:
    // Only notes the path; the file is not opened before load().
    Image(PanelGraphics& owner, const char* path)
        : mOwner(owner)
        , mPath(path)
    {
    }
    void load() override
    {
        // A PNG starts with an 8-byte signature, then the length and type of its IHDR chunk, 4
        // bytes each, so the width is at 16 and the height at 20. These 24 bytes are enough; the
        // pixels are never read.
        unsigned char header[24] = {};
        FILE* file = std::fopen(mPath.c_str(), "rb");
        // The signature's letters follow one non-text byte, hence the offset of 1. A file shorter
        // than the header counts as unreadable.
        mLoaded = file != nullptr && std::fread(header, 1, sizeof header, file) == sizeof header &&
            std::memcmp(header + 1, "PNG", 3) == 0;
        if (file != nullptr) {
            std::fclose(file);
        }
        if (mLoaded) {
            mWidth = big_endian(header + 16);
            mHeight = big_endian(header + 20);
        }
    }
    void draw(unsigned, unsigned, unsigned, unsigned) const override { ++mOwner.counts.glyphs; }
    void draw(unsigned, unsigned, unsigned, unsigned, unsigned, unsigned, unsigned, unsigned) const override
    {
        ++mOwner.counts.glyphs;
    }
    void draw(unsigned, unsigned, unsigned, unsigned, unsigned, unsigned, unsigned, unsigned, float) const override
    {
        ++mOwner.counts.glyphs;
    }
    bool loaded() const override { return mLoaded; }
    void sharpen(bool) override {}
    const char* error() const override { return mLoaded ? "" : "cannot read the picture"; }
    unsigned width() const override { return mWidth; }
    unsigned height() const override { return mHeight; }
    void set_width_perc(float perc) override { mWidthPerc = perc; }
    void set_height_perc(float perc) override { mHeightPerc = perc; }
    float get_width_perc() const override { return mWidthPerc; }
    float get_height_perc() const override { return mHeightPerc; }

private:
    static unsigned big_endian(const unsigned char* bytes)
    {
        // PNG stores numbers with the highest byte first: 0, 0, 2, 128 gives 2 * 256 + 128 = 640.
        // The bytes are widened to unsigned before the shift, as a plain byte would become a
        // signed int and could overflow at 24 bits.
        return (unsigned{bytes[0]} << 24) | (unsigned{bytes[1]} << 16) | (unsigned{bytes[2]} << 8) | bytes[3];
    }

    PanelGraphics& mOwner;
    std::string mPath;
    bool mLoaded = false;
    unsigned mWidth = 0;
    unsigned mHeight = 0;
    float mWidthPerc = 1.0f;
    float mHeightPerc = 1.0f;
};

// A host window that only keeps its place, its visibility and its draw function.
class PanelGraphics::Window : public ZYR::IWindow
{
public:
    Window(PanelGraphics& owner, unsigned width, unsigned height)
        : mOwner(owner)
        , mRight(width)
        , mTop(height)
    {
        mOwner.mWindows.push_back(this);
    }
    ~Window() override
    {
        auto& windows = mOwner.mWindows;
        for (std::size_t i = 0; i < windows.size(); ++i) {
            if (windows[i] == this) {
                windows.erase(windows.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }
    void draw() const
    {
        if (mVisible && mDraw) {
            mDraw();
        }
    }
    bool is_popped_out() const override { return false; }
    bool is_visible() const override { return mVisible; }
    unsigned get_left() const override { return mLeft; }
    unsigned get_top() const override { return mTop; }
    unsigned get_right() const override { return mRight; }
    unsigned get_bottom() const override { return mBottom; }
    unsigned get_width() const override { return mRight - mLeft; }
    unsigned get_height() const override { return mTop - mBottom; }
    unsigned get_top_margin() const override { return 0; }
    bool get_support_scissoring() const override { return true; }
    void set_left(unsigned left) override
    {
        // The right edge moves first because get_width() still needs the old left edge. With edges
        // 0 and 300, set_left(50) gives 350 and keeps the width of 300; the other way round the
        // window would shrink to 250. set_top keeps the height in the same way.
        mRight = left + get_width();
        mLeft = left;
    }
    void set_top(unsigned top) override
    {
        mBottom = top - get_height();
        mTop = top;
    }
    // The top edge stays and the bottom moves, as y grows upwards here; set_width likewise holds
    // the left edge.
    void set_height(unsigned height) override { mBottom = mTop - height; }
    void set_width(unsigned width) override { mRight = mLeft + width; }
    void set_support_vr(bool) override {}
    void set_layer_type(LayerType) override {}
    void show() override { mVisible = true; }
    // Only hides the window: it stays in the owner's list until it is deleted, and show() brings
    // it back.
    void close() override { mVisible = false; }
    void focus_keyboard() override {}
    void blur_keyboard() override {}
    void bring_to_front() override {}
    void on_draw(DrawFunction function) override { mDraw = std::move(function); }
    void on_click(ClickFunction) override {}
    void on_wheel(WheelFunction) override {}
    void on_key(KeyFunction) override {}
    void on_close(CloseFunction) override {}

private:
    PanelGraphics& mOwner;
    unsigned mLeft = 0;
    unsigned mRight;
    unsigned mBottom = 0;
    unsigned mTop;
    bool mVisible = false;
    DrawFunction mDraw;
};

PanelGraphics::PanelGraphics() = default;

// Defined here, where Image is a complete type, because destroying the cached pictures needs it.
PanelGraphics::~PanelGraphics() = default;

void PanelGraphics::draw_gauges(const PassSetter& set_pass)
{
    // The unlit face, then the lit segments, as the host draws its panel.
    for (int pass : {1, 2}) {
        set_pass(pass);
        // Pass 1 fills entry 0 and pass 2 entry 1. Clearing first leaves just the latest run, with
        // one element for each live gauge callback in order of registration.
        std::vector<Counts>& drawn = callback_counts[pass - 1];
        drawn.clear();
        for (std::size_t i = 0; i < mCallbacks.size(); ++i) {
            if (mCallbacks[i].phase == GAUGES && mCallbacks[i].function) {
                const Counts before = counts;
                mCallbacks[i].function();
                // The counts run on across callbacks, so the difference is this callback's own
                // share: 40 glyphs before and 52 after make 12.
                drawn.push_back({counts.glyphs - before.glyphs, counts.shapes - before.shapes,
                                 counts.strings - before.strings, counts.states - before.states});
            }
        }
    }
}

void PanelGraphics::draw_windows()
{
    for (std::size_t i = 0; i < mCallbacks.size(); ++i) {
        if (mCallbacks[i].phase == WINDOW && mCallbacks[i].function) {
            mCallbacks[i].function();
        }
    }
    // By index: a draw may close or open a window.
    for (std::size_t i = 0; i < mWindows.size(); ++i) {
        mWindows[i]->draw();
    }
}

int PanelGraphics::shown_windows() const
{
    int shown = 0;
    for (const Window* window : mWindows) {
        shown += window->is_visible() ? 1 : 0;
    }
    return shown;
}

int PanelGraphics::gauge_callbacks() const
{
    int live = 0;
    for (const Callback& callback : mCallbacks) {
        live += callback.phase == GAUGES && callback.function ? 1 : 0;
    }
    return live;
}

ZYR::IGraphicsImage* PanelGraphics::new_image(const char* path)
{
    // The caller owns the picture and has to load it, unlike one from cache_image.
    return new Image(*this, path);
}

ZYR::IGraphicsImage* PanelGraphics::cache_image(const char* path)
{
    // A path seen for the first time makes an empty entry, which is filled and loaded once. A
    // picture that failed to load is kept too and not tried again. The cache keeps ownership, so
    // callers must not delete it.
    std::unique_ptr<Image>& cached = mCached[path];
    if (!cached) {
        cached = std::make_unique<Image>(*this, path);
        cached->load();
    }
    return cached.get();
}

float PanelGraphics::measure_string(const char* text) const
{
    // The host's proportional font is about 7 pixels wide a character.
    return 7.0f * static_cast<float>(std::strlen(text));
}

unsigned PanelGraphics::register_draw_callback(DrawingPhase phase, std::function<void()> callback)
{
    mCallbacks.push_back({phase, std::move(callback)});
    // The handle is the callback's position counted from 1, so 0 is never a valid one.
    return static_cast<unsigned>(mCallbacks.size());
}

void PanelGraphics::unregister_draw_callback(unsigned handle)
{
    if (handle >= 1 && handle <= mCallbacks.size()) {
        // The slot is emptied, not erased: erasing would shift the later callbacks and make their
        // handles point at the wrong ones. The draw loops and gauge_callbacks skip empty slots.
        mCallbacks[handle - 1].function = nullptr;
    }
}

ZYR::IWindow* PanelGraphics::new_window(const char*, unsigned width, unsigned height)
{
    // The caller owns the window, which starts hidden with its lower left corner at 0, 0.
    return new Window(*this, width, height);
}

void PanelGraphics::get_screen_bounds(int* left, int* top, int* right, int* bottom) const
{
    get_main_screen_bounds(left, top, right, bottom);
}

void PanelGraphics::get_main_screen_bounds(int* left, int* top, int* right, int* bottom) const
{
    *left = 0;
    *top = 1080;
    *right = 1920;
    *bottom = 0;
}

void PanelGraphics::get_mouse_location(int* x, int* y) const
{
    *x = 960;
    *y = 540;
}

} // namespace ZYRTest
