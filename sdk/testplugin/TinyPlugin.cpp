// A tiny plug-in for zyr-host's own tests. ZYR_TINY_MODE picks a failure:
// fail-start, fail-enable, crash-start, crash-frame, throw-frame; or what its draw callback
// allocates each frame, for the probe's count: draw-nothing, draw-strdup, draw-fopen,
// draw-string (through the shared C++ runtime), draw-host (the host allocates for the call);
// or write-items: in its first frame it looks up each host item of ZYR_TINY_ITEMS (each a name
// and its type, int, float, int[] or float[], after a blank; joined by commas), writes 1 into it
// (its first element) and says whether it had a handle and what it then reads.
#include "XPLMDataAccess.h"
#include "XPLMDisplay.h"
#include "XPLMMenus.h"
#include "XPLMPlugin.h"
#include "XPLMProcessing.h"
#include "XPLMUtilities.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

int mFrames = 0;
int mHellos = 0;
XPLMCommandRef mHello = nullptr;
XPLMDataRef mCount = nullptr;
XPLMMenuID mMenu = nullptr;

bool mode(const char* wanted)
{
    const char* m = std::getenv("ZYR_TINY_MODE");
    return m != nullptr && std::strcmp(m, wanted) == 0;
}

// The signal a bad pointer gives, without a fault the sanitizers would report first.
void crash()
{
    std::raise(SIGSEGV);
}

void say(const std::string& text)
{
    XPLMDebugString(("tiny: " + text + "\n").c_str());
}

void write_items()
{
    const char* items = std::getenv("ZYR_TINY_ITEMS");
    std::string names = items != nullptr ? items : "";
    for (std::size_t from = 0; from < names.size();) {
        const std::size_t comma = std::min(names.find(',', from), names.size());
        const std::string item = names.substr(from, comma - from);
        from = comma + 1;
        const std::string name = item.substr(0, item.find(' '));
        const std::string type = item.substr(std::min(item.size(), name.size() + 1));
        XPLMDataRef ref = XPLMFindDataRef(name.c_str());
        if (ref == nullptr) {
            say(name + ": no handle");
            continue;
        }
        float value = 1.0f;
        int number = 1;
        if (type == "float[]") {
            XPLMSetDatavf(ref, &value, 0, 1);
            XPLMGetDatavf(ref, &value, 0, 1);
        } else if (type == "int[]") {
            XPLMSetDatavi(ref, &number, 0, 1);
            XPLMGetDatavi(ref, &number, 0, 1);
            value = static_cast<float>(number);
        } else if (type == "float") {
            XPLMSetDataf(ref, value);
            value = XPLMGetDataf(ref);
        } else {
            XPLMSetDatai(ref, number);
            value = static_cast<float>(XPLMGetDatai(ref));
        }
        say(name + ": reads " + std::to_string(static_cast<int>(value)) + " after a write of 1");
    }
}

float on_frame(float, float, int, void*)
{
    ++mFrames;
    if (mode("crash-frame") && mFrames == 3) {
        crash();
    }
    if (mode("throw-frame") && mFrames == 3) {
        throw std::runtime_error("frame three");
    }
    if (mFrames <= 2) {
        say("frame " + std::to_string(mFrames));
    }
    if (mode("write-items") && mFrames == 1) {
        write_items();
    }
    return -1.0f;
}

// The draw modes' allocations are undone the next frame, so that none is optimised away.
char* mDuplicate = nullptr;
std::string* mText = nullptr;

int on_draw(XPLMDrawingPhase, int, void*)
{
    std::free(mDuplicate);
    mDuplicate = nullptr;
    delete mText;
    mText = nullptr;
    if (mode("draw-strdup")) {
        mDuplicate = strdup("a text the plug-in keeps for a frame");
    } else if (mode("draw-fopen")) {
        if (FILE* file = std::fopen("/dev/null", "r")) {
            std::fclose(file);
        }
    } else if (mode("draw-string")) {
        mText = new std::string(std::to_string(mFrames) + " frames, longer than a short string holds");
    } else if (mode("draw-host")) {
        (void)XPLMFindCommand("zyr/tiny/a/command/nobody/made");
    }
    return 1;
}

bool draws()
{
    const char* m = std::getenv("ZYR_TINY_MODE");
    return m != nullptr && std::strncmp(m, "draw-", 5) == 0;
}

int on_hello(XPLMCommandRef, XPLMCommandPhase phase, void*)
{
    if (phase == xplm_CommandBegin) {
        ++mHellos;
        say("hello " + std::to_string(mHellos));
    }
    return 0;
}

int read_count(void*)
{
    return mHellos;
}

void on_menu(void*, void* item)
{
    say(std::string("menu ") + static_cast<const char*>(item));
}

} // namespace

PLUGIN_API int XPluginStart(char* name, char* signature, char* description)
{
    std::strcpy(name, "Tiny");
    std::strcpy(signature, "zyr.standin.tiny");
    std::strcpy(description, "A tiny test plug-in");
    if (mode("crash-start")) {
        crash();
    }
    say("start");
    return mode("fail-start") ? 0 : 1;
}

PLUGIN_API int XPluginEnable(void)
{
    say("enable");
    if (mode("fail-enable")) {
        return 0;
    }
    XPLMRegisterFlightLoopCallback(on_frame, -1.0f, nullptr);
    mHello = XPLMCreateCommand("zyr/tiny/hello", "Say hello");
    XPLMRegisterCommandHandler(mHello, on_hello, 1, nullptr);
    mCount =
        XPLMRegisterDataAccessor("zyr/tiny/hellos", xplmType_Int, 0, read_count, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    int index = XPLMAppendMenuItem(XPLMFindPluginsMenu(), "Tiny", nullptr, 1);
    mMenu = XPLMCreateMenu("Tiny", XPLMFindPluginsMenu(), index, on_menu, nullptr);
    XPLMAppendMenuItem(mMenu, "Wave", const_cast<char*>("wave"), 1);
    if (draws()) {
        XPLMRegisterDrawCallback(on_draw, xplm_Phase_Window, 0, nullptr);
    }
    return 1;
}

PLUGIN_API void XPluginDisable(void)
{
    XPLMUnregisterFlightLoopCallback(on_frame, nullptr);
    XPLMUnregisterCommandHandler(mHello, on_hello, 1, nullptr);
    XPLMUnregisterDataAccessor(mCount);
    if (draws()) {
        XPLMUnregisterDrawCallback(on_draw, xplm_Phase_Window, 0, nullptr);
        std::free(mDuplicate);
        mDuplicate = nullptr;
        delete mText;
        mText = nullptr;
    }
    say("disable after " + std::to_string(mFrames) + " frames");
}

PLUGIN_API void XPluginStop(void)
{
    say("stop");
}

PLUGIN_API void XPluginReceiveMessage(XPLMPluginID from, int message, void* param)
{
    say("message " + std::to_string(message) + " from " + std::to_string(from) + " param " +
        std::to_string(reinterpret_cast<intptr_t>(param)));
}
