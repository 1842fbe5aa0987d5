// Every SDK function by name, for XPLMFindSymbol.
#include "State.h"
#include "XPLMCamera.h"
#include "XPLMDataAccess.h"
#include "XPLMDisplay.h"
#include "XPLMGraphics.h"
#include "XPLMMenus.h"
#include "XPLMNavigation.h"
#include "XPLMPlugin.h"
#include "XPLMProcessing.h"
#include "XPLMUtilities.h"

#include <cstring>

namespace zyr_standin {

// Looks the name up by walking a fixed table from top to bottom and hands back the address stored
// beside it, or null when no entry matches. XPLMFindSymbol calls it after its own check for hidden
// names, which this function knows nothing about. An SDK function without an entry here is
// reported as absent even when the program defines it, so a newly added one needs its own line in
// the table.
void* find_sdk_symbol(const std::string& name)
{
    // Both members are plain pointers: an entry owns neither its text nor its function and needs
    // no clean-up.
    struct Entry {
        // Points at a string literal, which lives as long as the program.
        const char* name;
        void* function;
    };
    // Each line spells the function twice, once as text and once as an address, and the compiler
    // does not check that the two agree: a slip would hand the caller a function with another
    // signature. Taking the addresses also means that the program links only when each listed
    // function is defined. The casts drop the signature, so a caller must cast back to the exact
    // function type before calling. Being static, the table is set up once and shared by later
    // calls.
    static const Entry mSymbols[] = {
        {"XPLMAppendMenuItem", reinterpret_cast<void*>(&XPLMAppendMenuItem)},
        {"XPLMAppendMenuSeparator", reinterpret_cast<void*>(&XPLMAppendMenuSeparator)},
        {"XPLMBindTexture2d", reinterpret_cast<void*>(&XPLMBindTexture2d)},
        {"XPLMBringWindowToFront", reinterpret_cast<void*>(&XPLMBringWindowToFront)},
        {"XPLMCommandBegin", reinterpret_cast<void*>(&XPLMCommandBegin)},
        {"XPLMCommandEnd", reinterpret_cast<void*>(&XPLMCommandEnd)},
        {"XPLMCommandOnce", reinterpret_cast<void*>(&XPLMCommandOnce)},
        {"XPLMControlCamera", reinterpret_cast<void*>(&XPLMControlCamera)},
        {"XPLMCreateCommand", reinterpret_cast<void*>(&XPLMCreateCommand)},
        {"XPLMCreateMenu", reinterpret_cast<void*>(&XPLMCreateMenu)},
        {"XPLMCreateWindowEx", reinterpret_cast<void*>(&XPLMCreateWindowEx)},
        {"XPLMDebugString", reinterpret_cast<void*>(&XPLMDebugString)},
        {"XPLMDestroyWindow", reinterpret_cast<void*>(&XPLMDestroyWindow)},
        {"XPLMDisablePlugin", reinterpret_cast<void*>(&XPLMDisablePlugin)},
        {"XPLMDrawString", reinterpret_cast<void*>(&XPLMDrawString)},
        {"XPLMEnableFeature", reinterpret_cast<void*>(&XPLMEnableFeature)},
        {"XPLMEnablePlugin", reinterpret_cast<void*>(&XPLMEnablePlugin)},
        {"XPLMExtractFileAndPath", reinterpret_cast<void*>(&XPLMExtractFileAndPath)},
        {"XPLMFindCommand", reinterpret_cast<void*>(&XPLMFindCommand)},
        {"XPLMFindDataRef", reinterpret_cast<void*>(&XPLMFindDataRef)},
        {"XPLMFindNavAid", reinterpret_cast<void*>(&XPLMFindNavAid)},
        {"XPLMFindPluginBySignature", reinterpret_cast<void*>(&XPLMFindPluginBySignature)},
        {"XPLMFindPluginsMenu", reinterpret_cast<void*>(&XPLMFindPluginsMenu)},
        {"XPLMFindSymbol", reinterpret_cast<void*>(&XPLMFindSymbol)},
        {"XPLMGenerateTextureNumbers", reinterpret_cast<void*>(&XPLMGenerateTextureNumbers)},
        {"XPLMGetAllMonitorBoundsGlobal", reinterpret_cast<void*>(&XPLMGetAllMonitorBoundsGlobal)},
        {"XPLMGetCycleNumber", reinterpret_cast<void*>(&XPLMGetCycleNumber)},
        {"XPLMGetDatab", reinterpret_cast<void*>(&XPLMGetDatab)},
        {"XPLMGetDatad", reinterpret_cast<void*>(&XPLMGetDatad)},
        {"XPLMGetDataf", reinterpret_cast<void*>(&XPLMGetDataf)},
        {"XPLMGetDatai", reinterpret_cast<void*>(&XPLMGetDatai)},
        {"XPLMGetDatavf", reinterpret_cast<void*>(&XPLMGetDatavf)},
        {"XPLMGetDatavi", reinterpret_cast<void*>(&XPLMGetDatavi)},
        {"XPLMGetDirectorySeparator", reinterpret_cast<void*>(&XPLMGetDirectorySeparator)},
        {"XPLMGetElapsedTime", reinterpret_cast<void*>(&XPLMGetElapsedTime)},
        {"XPLMGetMouseLocation", reinterpret_cast<void*>(&XPLMGetMouseLocation)},
        {"XPLMGetMouseLocationGlobal", reinterpret_cast<void*>(&XPLMGetMouseLocationGlobal)},
        {"XPLMGetMyID", reinterpret_cast<void*>(&XPLMGetMyID)},
        {"XPLMGetNavAidInfo", reinterpret_cast<void*>(&XPLMGetNavAidInfo)},
        {"XPLMGetPluginInfo", reinterpret_cast<void*>(&XPLMGetPluginInfo)},
        {"XPLMGetPrefsPath", reinterpret_cast<void*>(&XPLMGetPrefsPath)},
        {"XPLMGetScreenBoundsGlobal", reinterpret_cast<void*>(&XPLMGetScreenBoundsGlobal)},
        {"XPLMGetScreenSize", reinterpret_cast<void*>(&XPLMGetScreenSize)},
        {"XPLMGetVersions", reinterpret_cast<void*>(&XPLMGetVersions)},
        {"XPLMGetWindowGeometry", reinterpret_cast<void*>(&XPLMGetWindowGeometry)},
        {"XPLMGetWindowIsVisible", reinterpret_cast<void*>(&XPLMGetWindowIsVisible)},
        {"XPLMIsPluginEnabled", reinterpret_cast<void*>(&XPLMIsPluginEnabled)},
        {"XPLMIsWindowInFront", reinterpret_cast<void*>(&XPLMIsWindowInFront)},
        {"XPLMMeasureString", reinterpret_cast<void*>(&XPLMMeasureString)},
        {"XPLMReadCameraPosition", reinterpret_cast<void*>(&XPLMReadCameraPosition)},
        {"XPLMRegisterCommandHandler", reinterpret_cast<void*>(&XPLMRegisterCommandHandler)},
        {"XPLMRegisterDataAccessor", reinterpret_cast<void*>(&XPLMRegisterDataAccessor)},
        {"XPLMRegisterDrawCallback", reinterpret_cast<void*>(&XPLMRegisterDrawCallback)},
        {"XPLMRegisterFlightLoopCallback", reinterpret_cast<void*>(&XPLMRegisterFlightLoopCallback)},
        {"XPLMRemoveMenuItem", reinterpret_cast<void*>(&XPLMRemoveMenuItem)},
        {"XPLMSendMessageToPlugin", reinterpret_cast<void*>(&XPLMSendMessageToPlugin)},
        {"XPLMSetDatab", reinterpret_cast<void*>(&XPLMSetDatab)},
        {"XPLMSetDatad", reinterpret_cast<void*>(&XPLMSetDatad)},
        {"XPLMSetDataf", reinterpret_cast<void*>(&XPLMSetDataf)},
        {"XPLMSetDatai", reinterpret_cast<void*>(&XPLMSetDatai)},
        {"XPLMSetDatavf", reinterpret_cast<void*>(&XPLMSetDatavf)},
        {"XPLMSetDatavi", reinterpret_cast<void*>(&XPLMSetDatavi)},
        {"XPLMSetGraphicsState", reinterpret_cast<void*>(&XPLMSetGraphicsState)},
        {"XPLMSetWindowGeometry", reinterpret_cast<void*>(&XPLMSetWindowGeometry)},
        {"XPLMSetWindowGravity", reinterpret_cast<void*>(&XPLMSetWindowGravity)},
        {"XPLMSetWindowIsVisible", reinterpret_cast<void*>(&XPLMSetWindowIsVisible)},
        {"XPLMSetWindowPositioningMode", reinterpret_cast<void*>(&XPLMSetWindowPositioningMode)},
        {"XPLMSetWindowResizingLimits", reinterpret_cast<void*>(&XPLMSetWindowResizingLimits)},
        {"XPLMSetWindowTitle", reinterpret_cast<void*>(&XPLMSetWindowTitle)},
        {"XPLMTakeKeyboardFocus", reinterpret_cast<void*>(&XPLMTakeKeyboardFocus)},
        {"XPLMUnregisterCommandHandler", reinterpret_cast<void*>(&XPLMUnregisterCommandHandler)},
        {"XPLMUnregisterDataAccessor", reinterpret_cast<void*>(&XPLMUnregisterDataAccessor)},
        {"XPLMUnregisterDrawCallback", reinterpret_cast<void*>(&XPLMUnregisterDrawCallback)},
        {"XPLMUnregisterFlightLoopCallback", reinterpret_cast<void*>(&XPLMUnregisterFlightLoopCallback)},
        {"XPLMWindowIsPoppedOut", reinterpret_cast<void*>(&XPLMWindowIsPoppedOut)},
    };
    // A match ends the walk, so the order of the entries does not change the result as long as no
    // name is listed twice; with a duplicate the upper one would win. An unknown name costs a full
    // pass over the table.
    for (const Entry& e : mSymbols) {
        // The std::string comparison covers the whole text and minds case: XPLMGetData does not
        // match XPLMGetDatab although it is the start of it, and xplmgetdatab matches nothing.
        // Comparing two bare char pointers would test addresses instead of letters.
        if (name == e.name) {
            // The address belongs to code, so it stays valid after the return and the caller has
            // nothing to free.
            return e.function;
        }
    }
    // Also the answer for an empty name, since no entry has an empty text. Null is an ordinary
    // result here, which lets a caller probe for a function before using it.
    return nullptr;
}

} // namespace zyr_standin
