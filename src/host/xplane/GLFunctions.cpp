/*
 * Finds two OpenGL functions at run time and keeps them in one shared table. The first use fills
 * it through host_lookup, trying the core name and then the extension's; resolve refills the same
 * table, so references from get see the new pointers.
 */
#include "host/xplane/GLFunctions.h"

#include <dlfcn.h>

namespace ZYR {

namespace {

// The first of the names the lookup knows: the core name, then the extension's.
void* first_of(GLFunctions::Lookup lookup, const char* core, const char* extension)
{
    void* function = lookup(core);
    return function != nullptr ? function : lookup(extension);
}

} // namespace

GLFunctions& GLFunctions::instance()
{
    static GLFunctions functions = [] {
        GLFunctions found;
        found.fill(host_lookup);
        return found;
    }();
    return functions;
}

const GLFunctions& GLFunctions::get()
{
    return instance();
}

void GLFunctions::resolve(Lookup lookup)
{
    // When this is the first use, the table is filled through host_lookup and then overwritten.
    instance().fill(lookup);
}

void GLFunctions::fill(Lookup lookup)
{
    bind_buffer = reinterpret_cast<BindBuffer>(first_of(lookup, "glBindBuffer", "glBindBufferARB"));
    client_active_texture =
        reinterpret_cast<ClientActiveTexture>(first_of(lookup, "glClientActiveTexture", "glClientActiveTextureARB"));
}

void* GLFunctions::host_lookup(const char* name)
{
    using GetProcAddress = void* (*)(const unsigned char*);
    // Looked up once; where it is null, each name goes straight to dlsym.
    static const GetProcAddress mGetProcAddress =
        reinterpret_cast<GetProcAddress>(::dlsym(RTLD_DEFAULT, "glXGetProcAddressARB"));
    if (mGetProcAddress != nullptr) {
        if (void* function = mGetProcAddress(reinterpret_cast<const unsigned char*>(name)))
            return function;
    }
    return ::dlsym(RTLD_DEFAULT, name);
}

} // namespace ZYR
