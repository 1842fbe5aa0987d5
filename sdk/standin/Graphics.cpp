// Host graphics state, textures and text, recorded; with a GL context they also draw.
#include "GLContext.h"
#include "HostFont.h"
#include "State.h"
#include "XPLMGraphics.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <cstring>
#include <string>

using namespace zyr_standin;

namespace {

// Asked afresh at each use, since the context can be created or destroyed between calls. Without
// one, the functions here only keep records.
bool drawing()
{
    return GLContext::instance().is_current();
}

void set_switch(GLenum cap, int on)
{
    if (on) {
        glEnable(cap);
    } else {
        glDisable(cap);
    }
}

} // namespace

namespace zyr_standin {

bool recording_graphics()
{
    return state().recording_graphics;
}

void record_graphics_call(const char* line)
{
    auto& calls = state().graphics_calls;
    // Long runs draw every frame: keep the recent half once the record grows large.
    if (calls.size() >= 20000) {
        // Dropping 10000 lines at once avoids shifting the whole record on every later call.
        // Positions in the record change when this happens.
        calls.erase(calls.begin(), calls.begin() + 10000);
    }
    calls.push_back(line);
}

// Resets the state to blending only. The seven values stand in the argument order of
// XPLMSetGraphicsState, and blending is the fifth. Nothing is added to the call record, which
// keeps this reset apart from calls made through the API.
void set_host_window_state()
{
    const int values[7] = {0, 0, 0, 0, 1, 0, 0};
    std::copy(std::begin(values), std::end(values), std::begin(state().graphics_state));
    if (!drawing()) {
        return;
    }
    glDisable(GL_FOG);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glDisable(GL_ALPHA_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // The depth function has no place among the seven values, so it is put back here in case a
    // callback changed it directly.
    glDepthFunc(GL_LESS);
}

// Expects set_host_window_state to have run just before, as in draw_windows: the panel needs
// texturing off and blending on for its 0.95 alpha.
void draw_window_decoration(const Window& w)
{
    if (!drawing() || w.decoration != xplm_WindowDecorationRoundRectangle) {
        return;
    }
    // A dark panel under the content and a title bar above it, as the host's floating windows have.
    glColor4f(0.16f, 0.18f, 0.22f, 0.95f);
    glBegin(GL_QUADS);
    // One quad covers both the content and the 20 pixels of title bar above w.top. The line drawn
    // afterwards at w.top parts the two.
    glVertex2i(w.left, w.top + 20);
    glVertex2i(w.right, w.top + 20);
    glVertex2i(w.right, w.bottom);
    glVertex2i(w.left, w.bottom);
    glEnd();
    glColor4f(0.30f, 0.33f, 0.38f, 1.0f);
    glBegin(GL_LINES);
    glVertex2i(w.left, w.top);
    glVertex2i(w.right, w.top);
    glEnd();
    const float grey[3] = {0.85f, 0.87f, 0.9f};
    const int title_width = static_cast<int>(HostFont::measure(w.title.c_str(), w.title.size()));
    // Centres the title but keeps it at least 4 pixels from the left edge. In a window 200 wide, a
    // title of 50 starts at 75, and one of 220 would start at -10 and is moved to 4. Wrap width 0
    // keeps it on one line.
    HostFont::draw(grey, w.left + std::max(4, (w.right - w.left - title_width) / 2), w.top + 6, w.title.c_str(), 0);
}

} // namespace zyr_standin

void XPLMSetGraphicsState(int inEnableFog, int inNumberTexUnits, int inEnableLighting, int inEnableAlphaTesting,
                          int inEnableAlphaBlending, int inEnableDepthTesting, int inEnableDepthWriting)
{
    const int values[7] = {inEnableFog,           inNumberTexUnits,     inEnableLighting,    inEnableAlphaTesting,
                           inEnableAlphaBlending, inEnableDepthTesting, inEnableDepthWriting};
    // The values are stored whether or not a context exists, so the state can be checked without
    // drawing.
    std::copy(std::begin(values), std::end(values), std::begin(state().graphics_state));
    if (recording_graphics()) {
        // Room enough for the longest line: 20 letters of name plus seven times a blank and up to
        // 11 characters make 104.
        char line[160];
        std::snprintf(line, sizeof line, "XPLMSetGraphicsState %d %d %d %d %d %d %d", values[0], values[1], values[2],
                      values[3], values[4], values[5], values[6]);
        record_graphics_call(line);
    }
    if (!drawing()) {
        return;
    }
    set_switch(GL_FOG, inEnableFog);
    set_switch(GL_TEXTURE_2D, inNumberTexUnits > 0);
    set_switch(GL_LIGHTING, inEnableLighting);
    set_switch(GL_ALPHA_TEST, inEnableAlphaTesting);
    set_switch(GL_BLEND, inEnableAlphaBlending);
    // The blend function is set only when blending is turned on; turning it off leaves the
    // function as it was.
    if (inEnableAlphaBlending) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    set_switch(GL_DEPTH_TEST, inEnableDepthTesting);
    glDepthMask(inEnableDepthWriting ? GL_TRUE : GL_FALSE);
}

void XPLMBindTexture2d(int inTextureNum, int inTextureUnit)
{
    if (recording_graphics()) {
        char line[64];
        std::snprintf(line, sizeof line, "XPLMBindTexture2d %d %d", inTextureNum, inTextureUnit);
        record_graphics_call(line);
    }
    // Only units 0 to 7 have a slot in bound_texture.
    if (inTextureUnit >= 0 && inTextureUnit < 8) {
        state().bound_texture[inTextureUnit] = inTextureNum;
    }
    if (drawing()) {
        GLContext::instance().active_texture(inTextureUnit);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(inTextureNum));
    }
}

void XPLMGenerateTextureNumbers(int* outTextureIDs, int inCount)
{
    if (outTextureIDs == nullptr || inCount <= 0) {
        return;
    }
    if (drawing()) {
        glGenTextures(inCount, reinterpret_cast<GLuint*>(outTextureIDs));
    } else {
        for (int i = 0; i < inCount; ++i) {
            // Without GL the numbers come from a running counter, so each call gets fresh ones.
            outTextureIDs[i] = state().next_texture++;
        }
    }
    if (recording_graphics()) {
        char line[64];
        std::snprintf(line, sizeof line, "XPLMGenerateTextureNumbers %d", inCount);
        record_graphics_call(line);
    }
}

void XPLMDrawString(float* inColorRGB, int inXOffset, int inYOffset, const char* inChar, int* inWordWrapWidth,
                    XPLMFontID)
{
    if (inChar == nullptr) {
        return;
    }
    // A missing width and a width of 0 both mean no wrapping when drawing. The record still tells
    // them apart, writing "-" for the missing one.
    const int wrap = inWordWrapWidth ? *inWordWrapWidth : 0;
    if (state().keeping_drawn_strings) {
        state().drawing_strings.push_back({inXOffset, inYOffset, inChar});
    }
    if (recording_graphics()) {
        // Only the numbers go through this fixed buffer. The text is joined on as a std::string,
        // so its length does not matter.
        char head[96];
        if (inWordWrapWidth != nullptr) {
            std::snprintf(head, sizeof head, "XPLMDrawString %d %d %d ", inXOffset, inYOffset, wrap);
        } else {
            std::snprintf(head, sizeof head, "XPLMDrawString %d %d - ", inXOffset, inYOffset);
        }
        record_graphics_call((head + std::string(inChar)).c_str());
    }
    if (!drawing()) {
        return;
    }
    HostFont::draw(inColorRGB, inXOffset, inYOffset, inChar, inWordWrapWidth ? wrap : 0);
}

float XPLMMeasureString(XPLMFontID, const char* inChar, int inNumChars)
{
    // Has to come before the cast below, which would turn a negative count into a huge size.
    if (inChar == nullptr || inNumChars <= 0) {
        return 0.0f;
    }
    // The host counts characters, however many bytes each takes.
    return HostFont::measure(inChar, static_cast<size_t>(inNumChars));
}
