#pragma once
#include <GL/gl.h>
#include <XPLMGraphics.h>

#include "host/IGraphicsMatrixProvider.h"
#include "host/IOpenGLTextureHelper.h"

namespace ZYRTest {

// The matrices and viewport as OpenGL has them, and textures through the host.
class GLStateServices : public ZYR::IGraphicsMatrixProvider, public ZYR::IOpenGLTextureHelper
{
public:
    void get_modelview_matrix(float* out) const override { glGetFloatv(GL_MODELVIEW_MATRIX, out); }
    void get_projection_matrix(float* out) const override { glGetFloatv(GL_PROJECTION_MATRIX, out); }
    void get_viewport(int* out) const override { glGetIntegerv(GL_VIEWPORT, out); }
    void bind_texture(int texture, int unit) override { XPLMBindTexture2d(texture, unit); }
    void gen_textures(int* ids, int count) override { XPLMGenerateTextureNumbers(ids, count); }
};

} // namespace ZYRTest
