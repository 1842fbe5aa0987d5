/* A probe preloaded into zyr-host (LD_PRELOAD) that measures a plug-in from outside, the same
 * way for any build of it: the main thread's CPU time, the OpenGL calls made per frame and the
 * plug-in's own heap allocations. It changes nothing the host or the plug-in do.
 *
 * Frames are told apart by the host's glFinish at the end of each frame. The plug-in is the
 * loaded object whose path ends in ZYR_PROBE_LIBRARY (default "/lin.xpl"); a GL call counts as
 * the plug-in's when it comes straight from that object's code. An allocation in the measured
 * window counts as the plug-in's when its call stack, past the frames of the C and C++ runtime,
 * reaches the plug-in's code first: so what the C library or the C++ runtime allocates for the
 * plug-in counts (strdup, fopen, a std::string of a shared runtime), and what the host or its
 * GL library allocates while it serves a call of the plug-in is theirs.
 *
 * Environment:
 *   ZYR_PROBE_OUT      file the figures are written to at exit (key=value lines)
 *   ZYR_PROBE_FROM     first frame of the measured window (frames count from 1; default and
 *                      least 2, as the first frame has no start to measure from)
 *   ZYR_PROBE_TO       frame after the window's last (default: to the end of the run)
 *   ZYR_PROBE_LIBRARY  end of the plug-in's path
 *   ZYR_PROBE_TRACE    when set, prints the stack of every counted allocation to stderr
 *
 * Built with -DZYR_PROBE_CPU_ONLY it keeps only the frame clock, so that a measurement of CPU
 * time carries no counting at all. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <execinfo.h>
#include <link.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>
#include <unwind.h>

#define HIDDEN __attribute__((visibility("hidden")))

static long mFrames;
static long mFrom = 2;
static long mTo = -1;
static int mInWindow;
static long mWindowFrames;
static double mCpuStart, mCpuFirstFrame, mCpuLastFrame, mCpuWindowStart, mCpuWindow;
static __thread int tMain;

/* The plug-in's address range, [probe_lo, probe_lo + probe_span); empty until it is found. */
HIDDEN uintptr_t probe_lo;
HIDDEN uintptr_t probe_span;
static const char* mLibrary = "/lin.xpl";

static double thread_cpu_us(void)
{
    struct timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return (double)now.tv_sec * 1e6 + (double)now.tv_nsec / 1e3;
}

static int from_plugin(const void* address)
{
    return (uintptr_t)address - probe_lo < probe_span;
}

static void object_range(const struct dl_phdr_info* info, uintptr_t* lo_out, uintptr_t* span_out)
{
    uintptr_t lo = UINTPTR_MAX, hi = 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)* segment = &info->dlpi_phdr[i];
        if (segment->p_type != PT_LOAD)
            continue;
        const uintptr_t start = info->dlpi_addr + segment->p_vaddr;
        if (start < lo)
            lo = start;
        if (start + segment->p_memsz > hi)
            hi = start + segment->p_memsz;
    }
    if (hi > lo) {
        *lo_out = lo;
        *span_out = hi - lo;
    }
}

static int find_object(struct dl_phdr_info* info, size_t size, void* data)
{
    (void)size;
    (void)data;
    const size_t length = strlen(info->dlpi_name);
    const size_t end = strlen(mLibrary);
    if (length < end || strcmp(info->dlpi_name + length - end, mLibrary) != 0)
        return 0;
    object_range(info, &probe_lo, &probe_span);
    return 1;
}


static long number(const char* name, long fallback)
{
    const char* text = getenv(name);
    return text != NULL && *text != '\0' ? atol(text) : fallback;
}

#ifndef ZYR_PROBE_CPU_ONLY

enum Kind { DRAW, STATE, VERTEX, OTHER, KINDS };
static const char* const mKindNames[KINDS] = {"draw", "state", "vertex", "other"};

struct Slot {
    long plugin;
    long host;
    void* real;
};

/* Every GL function the probe stands in for: it counts the call by caller and jumps on to the
 * GL library's own, with the caller's registers untouched (r11 is free at a call). */
#define ZYR_GL_FUNCTIONS(X)                                                                                      \
    X(glBegin, DRAW) X(glDrawArrays, DRAW) X(glDrawElements, DRAW) X(glDrawRangeElements, DRAW)               \
    X(glMultiDrawArrays, DRAW) X(glMultiDrawElements, DRAW) X(glRectf, DRAW) X(glRecti, DRAW) X(glRectd, DRAW) \
    X(glCallList, DRAW) X(glCallLists, DRAW) X(glBitmap, DRAW) X(glDrawPixels, DRAW) X(glClear, DRAW)         \
    X(glEnable, STATE) X(glDisable, STATE) X(glBindTexture, STATE) X(glBlendFunc, STATE)                      \
    X(glBlendFuncSeparate, STATE) X(glDepthMask, STATE) X(glDepthFunc, STATE) X(glAlphaFunc, STATE)           \
    X(glScissor, STATE) X(glLineWidth, STATE) X(glPointSize, STATE) X(glShadeModel, STATE)                    \
    X(glPolygonMode, STATE) X(glTexEnvf, STATE) X(glTexEnvi, STATE) X(glTexEnvfv, STATE)                      \
    X(glTexParameteri, STATE) X(glTexParameterf, STATE) X(glTexParameteriv, STATE)                            \
    X(glTexParameterfv, STATE) X(glEnableClientState, STATE) X(glDisableClientState, STATE)                   \
    X(glVertexPointer, STATE) X(glTexCoordPointer, STATE) X(glColorPointer, STATE) X(glNormalPointer, STATE)  \
    X(glInterleavedArrays, STATE) X(glBindBuffer, STATE) X(glClientActiveTexture, STATE)                      \
    X(glMatrixMode, STATE) X(glLoadIdentity, STATE)                                                           \
    X(glPushMatrix, STATE) X(glPopMatrix, STATE) X(glTranslatef, STATE) X(glTranslated, STATE)                \
    X(glScalef, STATE) X(glScaled, STATE) X(glRotatef, STATE) X(glRotated, STATE) X(glOrtho, STATE)           \
    X(glLoadMatrixf, STATE) X(glLoadMatrixd, STATE) X(glMultMatrixf, STATE) X(glMultMatrixd, STATE)           \
    X(glPushAttrib, STATE) X(glPopAttrib, STATE) X(glPushClientAttrib, STATE) X(glPopClientAttrib, STATE)     \
    X(glColorMask, STATE) X(glHint, STATE) X(glLineStipple, STATE) X(glViewport, STATE)                       \
    X(glClearColor, STATE) X(glClearDepth, STATE) X(glStencilFunc, STATE) X(glStencilOp, STATE)               \
    X(glEnd, VERTEX) X(glVertex2d, VERTEX) X(glVertex2f, VERTEX) X(glVertex2i, VERTEX) X(glVertex3f, VERTEX)  \
    X(glVertex3d, VERTEX) X(glVertex2fv, VERTEX) X(glVertex3fv, VERTEX) X(glTexCoord2f, VERTEX)               \
    X(glTexCoord2d, VERTEX) X(glTexCoord2fv, VERTEX) X(glColor3f, VERTEX) X(glColor4f, VERTEX)                \
    X(glColor3ub, VERTEX) X(glColor4ub, VERTEX) X(glColor3fv, VERTEX) X(glColor4fv, VERTEX)                   \
    X(glColor4ubv, VERTEX) X(glNormal3f, VERTEX) X(glTexImage2D, OTHER) X(glTexSubImage2D, OTHER)             \
    X(glGenTextures, OTHER) X(glDeleteTextures, OTHER) X(glPixelStorei, OTHER) X(glReadPixels, OTHER)         \
    X(glGetError, OTHER) X(glGetIntegerv, OTHER) X(glGetFloatv, OTHER) X(glGetDoublev, OTHER)                 \
    X(glGetBooleanv, OTHER) X(glIsEnabled, OTHER) X(glFlush, OTHER) X(glGenBuffers, OTHER)                    \
    X(glBufferData, OTHER) X(glBufferSubData, OTHER) X(glDeleteBuffers, OTHER)

#define ZYR_SLOT(name, kind) HIDDEN struct Slot slot_##name;
ZYR_GL_FUNCTIONS(ZYR_SLOT)

#define ZYR_STUB(name, kind)                                                                                     \
    __asm__(".text\n.globl " #name "\n.type " #name ",@function\n" #name ":\n"                                  \
            "  movq (%rsp), %r11\n"                                                                              \
            "  subq probe_lo(%rip), %r11\n"                                                                      \
            "  cmpq probe_span(%rip), %r11\n"                                                                    \
            "  jae 1f\n"                                                                                         \
            "  incq slot_" #name "(%rip)\n"                                                                      \
            "  jmp *slot_" #name "+16(%rip)\n"                                                                   \
            "1:\n"                                                                                               \
            "  incq slot_" #name "+8(%rip)\n"                                                                    \
            "  jmp *slot_" #name "+16(%rip)\n"                                                                   \
            ".size " #name ", .-" #name "\n");
ZYR_GL_FUNCTIONS(ZYR_STUB)

struct Function {
    const char* name;
    enum Kind kind;
    struct Slot* slot;
    long plugin_start, host_start, plugin, host;
};

#define ZYR_ENTRY(name, kind) {#name, kind, &slot_##name, 0, 0, 0, 0},
static struct Function mFunctions[] = {ZYR_GL_FUNCTIONS(ZYR_ENTRY)};
#define ZYR_FUNCTION_COUNT (sizeof mFunctions / sizeof mFunctions[0])

static void missing_function(void)
{
    static const char text[] = "zyr-host probe: a GL function the probe stands in for is missing\n";
    (void)!write(2, text, sizeof text - 1);
    abort();
}

/* The address ranges of the C and C++ runtime and of the probe itself, found at the start:
 * an allocation's stack is followed through them. */
#define ZYR_RUNTIME_MOST 16
static struct Range {
    uintptr_t lo, span;
} mRuntime[ZYR_RUNTIME_MOST];
static int mRuntimeCount;
/* The unwinder's own, apart: it allocates while it holds its lock, so none of its allocations
 * is walked (a walk would take that lock again). */
static struct Range mUnwinder;

static int from_runtime(uintptr_t address)
{
    for (int i = 0; i < mRuntimeCount; ++i) {
        if (address - mRuntime[i].lo < mRuntime[i].span)
            return 1;
    }
    return 0;
}

static _Unwind_Reason_Code walk_frame(struct _Unwind_Context* context, void* data);

static int find_runtime(struct dl_phdr_info* info, size_t size, void* data)
{
    (void)size;
    (void)data;
    static const char* const names[] = {"libc.so", "libm.so", "libstdc++.so", "libgcc_s.so", "libpthread.so",
                                        "libdl.so", "ld-linux"};
    struct Range range = {0, 0};
    object_range(info, &range.lo, &range.span);
    const char* base = strrchr(info->dlpi_name, '/') != NULL ? strrchr(info->dlpi_name, '/') + 1 : info->dlpi_name;
    int runtime = (uintptr_t)&walk_frame - range.lo < range.span;
    for (size_t i = 0; !runtime && i < sizeof names / sizeof names[0]; ++i)
        runtime = strncmp(base, names[i], strlen(names[i])) == 0;
    if (runtime && range.span > 0 && mRuntimeCount < ZYR_RUNTIME_MOST)
        mRuntime[mRuntimeCount++] = range;
    if (strncmp(base, "libgcc_s.so", strlen("libgcc_s.so")) == 0)
        mUnwinder = range;
    return 0;
}

static long mAllocations, mAllocationsStart, mAllocationsWindow;
static long mBytes, mBytesStart, mBytesWindow;
static int mTracing;
static __thread int tInProbe;

extern void* __libc_malloc(size_t);
extern void* __libc_calloc(size_t, size_t);
extern void* __libc_realloc(void*, size_t);
extern void* __libc_memalign(size_t, size_t);

/* Who an allocation is for: the first code outside the runtime that its stack reaches. */
struct Walk {
    int depth;
    int plugin;
};

static _Unwind_Reason_Code walk_frame(struct _Unwind_Context* context, void* data)
{
    struct Walk* walk = data;
    const uintptr_t address = _Unwind_GetIP(context);
    if (from_plugin((const void*)address)) {
        walk->plugin = 1;
        return _URC_END_OF_STACK;
    }
    if (!from_runtime(address) || ++walk->depth >= 64)
        return _URC_END_OF_STACK;
    return _URC_NO_REASON;
}

static void trace_allocation(void)
{
    void* frames[32];
    const int depth = backtrace(frames, 32);
    char line[96];
    for (int i = 1; i < depth; ++i) {
        Dl_info info;
        /* Offsets within each object: addr2line -e OBJECT turns them into source lines. */
        if (dladdr(frames[i], &info) != 0 && info.dli_fname != NULL) {
            const int n = snprintf(line, sizeof line, "  %s+0x%lx\n", strrchr(info.dli_fname, '/') != NULL ?
                                   strrchr(info.dli_fname, '/') + 1 : info.dli_fname,
                                   (unsigned long)((uintptr_t)frames[i] - (uintptr_t)info.dli_fbase));
            (void)!write(2, line, (size_t)n);
        }
    }
    static const char separator[] = "----\n";
    (void)!write(2, separator, sizeof separator - 1);
}

static void count_allocation(const void* caller, size_t size)
{
    /* The unwinder and the trace may allocate themselves: those pass uncounted. */
    if (!tMain || tInProbe)
        return;
    int plugin = from_plugin(caller);
    /* Only the window's figures are written: outside it nothing walks. */
    if (!plugin && mInWindow && from_runtime((uintptr_t)caller) &&
        (uintptr_t)caller - mUnwinder.lo >= mUnwinder.span) {
        tInProbe = 1;
        struct Walk walk = {0, 0};
        _Unwind_Backtrace(walk_frame, &walk);
        plugin = walk.plugin;
        tInProbe = 0;
    }
    if (!plugin)
        return;
    ++mAllocations;
    mBytes += (long)size;
    if (mTracing && mInWindow) {
        tInProbe = 1;
        trace_allocation();
        tInProbe = 0;
    }
}

void* malloc(size_t size)
{
    count_allocation(__builtin_return_address(0), size);
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size)
{
    count_allocation(__builtin_return_address(0), count * size);
    return __libc_calloc(count, size);
}

void* realloc(void* memory, size_t size)
{
    count_allocation(__builtin_return_address(0), size);
    return __libc_realloc(memory, size);
}

int posix_memalign(void** memory, size_t alignment, size_t size)
{
    count_allocation(__builtin_return_address(0), size);
    void* got = __libc_memalign(alignment, size);
    if (got == NULL)
        return 12; /* ENOMEM */
    *memory = got;
    return 0;
}

void* aligned_alloc(size_t alignment, size_t size)
{
    count_allocation(__builtin_return_address(0), size);
    return __libc_memalign(alignment, size);
}

void* memalign(size_t alignment, size_t size)
{
    count_allocation(__builtin_return_address(0), size);
    return __libc_memalign(alignment, size);
}

static void open_window(void)
{
    for (size_t i = 0; i < ZYR_FUNCTION_COUNT; ++i) {
        mFunctions[i].plugin_start = mFunctions[i].slot->plugin;
        mFunctions[i].host_start = mFunctions[i].slot->host;
    }
    mAllocationsStart = mAllocations;
    mBytesStart = mBytes;
}

static void close_window(void)
{
    for (size_t i = 0; i < ZYR_FUNCTION_COUNT; ++i) {
        mFunctions[i].plugin += mFunctions[i].slot->plugin - mFunctions[i].plugin_start;
        mFunctions[i].host += mFunctions[i].slot->host - mFunctions[i].host_start;
    }
    mAllocationsWindow += mAllocations - mAllocationsStart;
    mBytesWindow += mBytes - mBytesStart;
}

#else

static void open_window(void) {}
static void close_window(void) {}

#endif

static void (*mRealFinish)(void);

/* The host's glFinish ends a frame; one from the plug-in is only counted as a call. */
void glFinish(void)
{
    const void* caller = __builtin_return_address(0);
    mRealFinish();
    if (from_plugin(caller))
        return;
    if (probe_span == 0)
        dl_iterate_phdr(find_object, NULL);
    const double now = thread_cpu_us();
    ++mFrames;
    if (mFrames == 1)
        mCpuFirstFrame = now;
    mCpuLastFrame = now;
    /* Frame n ends at the nth glFinish; the window holds frames mFrom .. mTo - 1. */
    if (mInWindow) {
        ++mWindowFrames;
        if (mFrames == mTo - 1) {
            close_window();
            mCpuWindow = now - mCpuWindowStart;
            mInWindow = 0;
        }
    } else if (mFrames == mFrom - 1) {
        mInWindow = 1;
        mCpuWindowStart = now;
        open_window();
    }
}

__attribute__((constructor)) static void start(void)
{
    tMain = 1;
    mCpuStart = thread_cpu_us();
    mFrom = number("ZYR_PROBE_FROM", 2);
    if (mFrom < 2)
        mFrom = 2;
    mTo = number("ZYR_PROBE_TO", -1);
    if (getenv("ZYR_PROBE_LIBRARY") != NULL)
        mLibrary = getenv("ZYR_PROBE_LIBRARY");
    mRealFinish = (void (*)(void))dlsym(RTLD_NEXT, "glFinish");
#ifndef ZYR_PROBE_CPU_ONLY
    mTracing = getenv("ZYR_PROBE_TRACE") != NULL;
    dl_iterate_phdr(find_runtime, NULL);
    /* The unwinder sets itself up at its first walk, allocating: here, before any frame. */
    tInProbe = 1;
    struct Walk walk = {0, 0};
    _Unwind_Backtrace(walk_frame, &walk);
    if (mTracing) {
        void* frames[4];
        (void)backtrace(frames, 4);
    }
    tInProbe = 0;
    for (size_t i = 0; i < ZYR_FUNCTION_COUNT; ++i) {
        void* real = dlsym(RTLD_NEXT, mFunctions[i].name);
        mFunctions[i].slot->real = real != NULL ? real : (void*)missing_function;
    }
#endif
}

__attribute__((destructor)) static void stop(void)
{
    const double end = thread_cpu_us();
    if (mInWindow) {
        close_window();
        mCpuWindow = mCpuLastFrame - mCpuWindowStart;
        mInWindow = 0;
    }
    const char* path = getenv("ZYR_PROBE_OUT");
    if (path == NULL)
        return;
    FILE* out = fopen(path, "w");
    if (out == NULL)
        return;
    fprintf(out, "frames=%ld\n", mFrames);
    fprintf(out, "plugin_found=%d\n", probe_span != 0);
    fprintf(out, "cpu_main_us=%.0f\n", end - mCpuStart);
    fprintf(out, "cpu_frames_us=%.0f\n", mCpuLastFrame - mCpuFirstFrame);
    fprintf(out, "window_frames=%ld\n", mWindowFrames);
    fprintf(out, "cpu_window_us=%.0f\n", mCpuWindow);
#ifndef ZYR_PROBE_CPU_ONLY
    fprintf(out, "plugin_allocations=%ld\n", mAllocationsWindow);
    fprintf(out, "plugin_allocated_bytes=%ld\n", mBytesWindow);
    long plugin[KINDS] = {0}, host[KINDS] = {0};
    for (size_t i = 0; i < ZYR_FUNCTION_COUNT; ++i) {
        plugin[mFunctions[i].kind] += mFunctions[i].plugin;
        host[mFunctions[i].kind] += mFunctions[i].host;
    }
    for (int k = 0; k < KINDS; ++k) {
        fprintf(out, "gl_plugin_%s=%ld\n", mKindNames[k], plugin[k]);
        fprintf(out, "gl_host_%s=%ld\n", mKindNames[k], host[k]);
    }
    for (size_t i = 0; i < ZYR_FUNCTION_COUNT; ++i) {
        if (mFunctions[i].plugin + mFunctions[i].host > 0)
            fprintf(out, "gl.%s=%ld %ld\n", mFunctions[i].name, mFunctions[i].plugin, mFunctions[i].host);
    }
#endif
    fclose(out);
}
