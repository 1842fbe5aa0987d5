#pragma once
// Basic types and linkage of the host's plug-in interface.

#ifdef __cplusplus
#define ZYR_XPLM_EXTERN_C extern "C"
#else
#define ZYR_XPLM_EXTERN_C
#endif

// Functions the host exports to plug-ins.
#define XPLM_API __attribute__((visibility("default")))
// Entry points a plug-in exports to the host.
#define PLUGIN_API ZYR_XPLM_EXTERN_C __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

typedef int XPLMPluginID;

#define XPLM_NO_PLUGIN_ID (-1)
#define XPLM_PLUGIN_XPLANE (0)

typedef int XPLMKeyFlags;
enum {
    xplm_ShiftFlag = 1,
    xplm_OptionAltFlag = 2,
    xplm_ControlFlag = 4,
    xplm_DownFlag = 8,
    xplm_UpFlag = 16
};

#ifdef __cplusplus
}
#endif
