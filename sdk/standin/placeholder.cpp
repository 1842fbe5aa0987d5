// placeholder until the stand-in lands
#include <cstddef>
#include "XPLMCamera.h"
#include "XPLMDataAccess.h"
#include "XPLMDefs.h"
#include "XPLMDisplay.h"
#include "XPLMGraphics.h"
#include "XPLMMenus.h"
#include "XPLMNavigation.h"
#include "XPLMPlanes.h"
#include "XPLMPlugin.h"
#include "XPLMProcessing.h"
#include "XPLMUtilities.h"
// A failed check stops the build, so headers or a pointer size that lay the struct out differently
// show up while compiling.
static_assert(sizeof(XPLMCreateWindow_t) == 88, "newer window struct");
static_assert(offsetof(XPLMCreateWindow_t, decorateAsFloatingWindow) == 72, "older window struct");
