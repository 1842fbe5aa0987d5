#pragma once

namespace ZYR {

// The OpenGL functions above 1.2 that the drawing uses, taken by address from the host's GL:
// a GL library promises only 1.2 and ARB_multitexture among its exports, so the plug-in names
// no newer one for the loader. A function the host's GL lacks is null, and the drawing does
// without it. Looked up at the first use, on the drawing thread.
class GLFunctions
{
public:
    using Lookup = void* (*)(const char* name);
    using BindBuffer = void (*)(unsigned target, unsigned buffer);
    using ClientActiveTexture = void (*)(unsigned texture);

    static const GLFunctions& get();
    // Looks the functions up again through another lookup (a test's host that lacks them);
    // host_lookup is the one of the first use.
    static void resolve(Lookup lookup);
    // The host's GL's own answer (glXGetProcAddressARB) where it has one, else its export.
    static void* host_lookup(const char* name);

    // glBindBuffer (1.5, ARB_vertex_buffer_object): without it no buffer can be bound.
    BindBuffer bind_buffer = nullptr;
    // glClientActiveTexture (1.3, ARB_multitexture): without it unit 0 is the only one.
    ClientActiveTexture client_active_texture = nullptr;

private:
    GLFunctions() = default;
    static GLFunctions& instance();
    void fill(Lookup lookup);
};

} // namespace ZYR
