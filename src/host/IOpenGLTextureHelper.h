#pragma once

namespace ZYR {

// Texture numbers and binding, through the host so that its own state stays right.
class IOpenGLTextureHelper
{
public:
    virtual void bind_texture(int texture, int unit) = 0;
    virtual void gen_textures(int* ids, int count) = 0;
    virtual ~IOpenGLTextureHelper() = default;
};

} // namespace ZYR
