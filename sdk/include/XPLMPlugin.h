#pragma once
// Plug-in identity, other plug-ins and their messages.
#include "XPLMDefs.h"

#ifdef __cplusplus
extern "C" {
#endif

// Messages the host sends to every plug-in.
#define XPLM_MSG_PLANE_CRASHED 101
#define XPLM_MSG_AIRPORT_LOADED 103
#define XPLM_MSG_LIVERY_LOADED 108

XPLM_API XPLMPluginID XPLMGetMyID(void);
XPLM_API XPLMPluginID XPLMFindPluginBySignature(const char* inSignature);
// Output buffers may be NULL; each holds at least 256 bytes.
XPLM_API void XPLMGetPluginInfo(XPLMPluginID inPlugin, char* outName, char* outFilePath, char* outSignature,
                                char* outDescription);
XPLM_API int XPLMIsPluginEnabled(XPLMPluginID inPluginID);
// Answers 1 when the plug-in is enabled afterwards.
XPLM_API int XPLMEnablePlugin(XPLMPluginID inPluginID);
XPLM_API void XPLMDisablePlugin(XPLMPluginID inPluginID);
XPLM_API void XPLMSendMessageToPlugin(XPLMPluginID inPlugin, int inMessage, void* inParam);

#ifdef __cplusplus
}
#endif
