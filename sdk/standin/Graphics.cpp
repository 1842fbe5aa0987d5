// Host graphics state, textures and text, recorded; with a GL context they also draw.
#include "GLContext.h"
#include "State.h"
#include "XPLMGraphics.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstring>
#include <sstream>

using namespace zyr_standin;

namespace {

// The host's basic font, as this stand-in measures it.
constexpr int mCharWidth = 7;
constexpr int mLineHeight = 12;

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

}  // namespace

namespace zyr_standin {

void record_graphics_call(const std::string& line)
{
    auto& calls = state().graphics_calls;
    // Long runs draw every frame: keep the recent half once the record grows large.
    if (calls.size() >= 20000) {
        calls.erase(calls.begin(), calls.begin() + 10000);
    }
    calls.push_back(line);
}

}  // namespace zyr_standin

void XPLMSetGraphicsState(int inEnableFog, int inNumberTexUnits, int inEnableLighting, int inEnableAlphaTesting,
                          int inEnableAlphaBlending, int inEnableDepthTesting, int inEnableDepthWriting)
{
    int values[7] = {inEnableFog,           inNumberTexUnits,     inEnableLighting,    inEnableAlphaTesting,
                     inEnableAlphaBlending, inEnableDepthTesting, inEnableDepthWriting};
    std::ostringstream line;
    line << "XPLMSetGraphicsState";
    for (int i = 0; i < 7; ++i) {
        state().graphics_state[i] = values[i];
        line << ' ' << values[i];
    }
    record_graphics_call(line.str());
    if (!drawing()) {
        return;
    }
    set_switch(GL_FOG, inEnableFog);
    set_switch(GL_TEXTURE_2D, inNumberTexUnits > 0);
    set_switch(GL_LIGHTING, inEnableLighting);
    set_switch(GL_ALPHA_TEST, inEnableAlphaTesting);
    set_switch(GL_BLEND, inEnableAlphaBlending);
    if (inEnableAlphaBlending) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    set_switch(GL_DEPTH_TEST, inEnableDepthTesting);
    glDepthMask(inEnableDepthWriting ? GL_TRUE : GL_FALSE);
}

void XPLMBindTexture2d(int inTextureNum, int inTextureUnit)
{
    record_graphics_call("XPLMBindTexture2d " + std::to_string(inTextureNum) + " " + std::to_string(inTextureUnit));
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
            outTextureIDs[i] = state().next_texture++;
        }
    }
    record_graphics_call("XPLMGenerateTextureNumbers " + std::to_string(inCount));
}

void XPLMDrawString(float* inColorRGB, int inXOffset, int inYOffset, char* inChar, int* inWordWrapWidth,
                    XPLMFontID)
{
    if (inChar == nullptr) {
        return;
    }
    const int wrap = inWordWrapWidth ? *inWordWrapWidth : 0;
    std::ostringstream line;
    line << "XPLMDrawString " << inXOffset << ' ' << inYOffset << ' '
         << (inWordWrapWidth ? std::to_string(wrap) : std::string("-")) << ' ' << inChar;
    record_graphics_call(line.str());
    if (!drawing()) {
        return;
    }
    // Each glyph is a block; wrapping breaks lines at the wrap width.
    glDisable(GL_TEXTURE_2D);
    if (inColorRGB) {
        glColor3f(inColorRGB[0], inColorRGB[1], inColorRGB[2]);
    }
    int x = inXOffset, y = inYOffset;
    glBegin(GL_QUADS);
    for (const char* c = inChar; *c; ++c) {
        if (*c == '\n' || (inWordWrapWidth && wrap > 0 && x + mCharWidth > inXOffset + wrap)) {
            x = inXOffset;
            y -= mLineHeight;
            if (*c == '\n') {
                continue;
            }
        }
        if (*c != ' ') {
            glVertex2i(x + 1, y);
            glVertex2i(x + mCharWidth - 1, y);
            glVertex2i(x + mCharWidth - 1, y + 8);
            glVertex2i(x + 1, y + 8);
        }
        x += mCharWidth;
    }
    glEnd();
}

float XPLMMeasureString(XPLMFontID, const char* inChar, int inNumChars)
{
    if (inChar == nullptr || inNumChars <= 0) {
        return 0.0f;
    }
    const size_t length = strnlen(inChar, static_cast<size_t>(inNumChars));
    return static_cast<float>(length * mCharWidth);
}
