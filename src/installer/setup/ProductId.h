#pragma once

namespace ZYR {

// The supported aircraft package, from the "config" key of the package configuration file.
enum ProductId : int {
    CARENADO_TC210M_V3 = 0,
    CARENADO_TC210M_V4 = 1,
    CARENADO_BONANZA_F33_V3 = 2,
    CARENADO_BONANZA_F33_V4 = 3,
    CARENADO_BONANZA_V35B_V3 = 4,
    CARENADO_BARON_B58_V3 = 5,
    CARENADO_BARON_B58_V4 = 6,
    CARENADO_PC12 = 7,
    ASDG_SUPER_CUB = 8,
    LAMINAR_C172 = 9,
    LAMINAR_B58 = 10,
    DASTREL_SF260 = 11,
    THRANDA_KODIAK = 12,
    THRANDA_TURBO_PORTER = 13,
    THRANDA_BEAVER = 14,
    JUSTFLIGHT_ARROW = 15,
    JUSTFLIGHT_TURBO_ARROW = 16,
    JUSTFLIGHT_DR400 = 17,
    PRODUCT_NONE = 20,
};

} // namespace ZYR
