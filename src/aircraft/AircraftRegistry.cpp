/*
 * Ties each package's id and name to a function that makes its aircraft definition. Both find
 * overloads search the same table, so a package recognised by name can be created through the row
 * that was found. Supporting another package takes its header and one row here.
 */
#include "aircraft/AircraftRegistry.h"

#include "aircraft/AircraftConfiguration.h"
#include "aircraft/asdg/SuperCub.h"
#include "aircraft/carenado/BaronB58v3.h"
#include "aircraft/carenado/BaronB58v4.h"
#include "aircraft/carenado/BonanzaF33V3.h"
#include "aircraft/carenado/BonanzaF33V4.h"
#include "aircraft/carenado/BonanzaV35BV3.h"
#include "aircraft/carenado/CenturionV3.h"
#include "aircraft/carenado/CenturionV4.h"
#include "aircraft/carenado/PC12.h"
#include "aircraft/dastrel/SF260.h"
#include "aircraft/justflight/Arrow.h"
#include "aircraft/justflight/DR400.h"
#include "aircraft/justflight/TurboArrow.h"
#include "aircraft/laminar/BaronB58.h"
#include "aircraft/laminar/C172SP.h"
#include "aircraft/thranda/Beaver.h"
#include "aircraft/thranda/Kodiak.h"
#include "aircraft/thranda/TurboPorter.h"

namespace ZYR {

namespace {

// Gives each definition class a plain function of the Factory type, so the table can store it as a
// pointer. The class has to derive from AircraftConfiguration and be constructible from the
// adapter alone. The new object is returned as constructed; init is not called here.
template <typename Definition>
AircraftConfiguration* create(ISimAdapter& adapter)
{
    return new Definition(adapter);
}

} // namespace

// The table is built on the first call and not changed afterwards, so references to it and
// pointers to its rows stay valid until the program ends.
const std::vector<AircraftRegistry::Product>& AircraftRegistry::get_products()
{
    // One row per package; an aircraft definition puts its create<...> in its row.
    static const std::vector<Product> mProducts = {
        {CARENADO_TC210M_V3, "Carenado TC210Mv3", create<XPlane::Carenado::CenturionV3>},
        {CARENADO_TC210M_V4, "Carenado TC210Mv4", create<XPlane::Carenado::CenturionV4>},
        {CARENADO_BONANZA_F33_V3, "Carenado Bonanza F33 v3", create<XPlane::Carenado::BonanzaF33V3>},
        {CARENADO_BONANZA_F33_V4, "Carenado Bonanza F33 v4", create<XPlane::Carenado::BonanzaF33V4>},
        {CARENADO_BONANZA_V35B_V3, "Carenado Bonanza V35B v3", create<XPlane::Carenado::BonanzaV35BV3>},
        {CARENADO_BARON_B58_V3, "Carenado Baron B58 v3", create<XPlane::Carenado::BaronB58v3>},
        {CARENADO_BARON_B58_V4, "Carenado Baron B58 v4", create<XPlane::Carenado::BaronB58v4>},
        {CARENADO_PC12, "Carenado Pilatus PC12", create<XPlane::Carenado::PC12>},
        {ASDG_SUPER_CUB, "ASDG Piper PA-18 Super Cub", create<XPlane::ASDG::SuperCub>},
        {LAMINAR_C172, "Laminar C172", create<XPlane::Laminar::C172SP>},
        {LAMINAR_B58, "Laminar B58", create<XPlane::Laminar::BaronB58>},
        {DASTREL_SF260, "Dastrel SF260", create<XPlane::Dastrel::SF260>},
        {THRANDA_KODIAK, "Thranda Kodiak", create<XPlane::Thranda::Kodiak>},
        {THRANDA_TURBO_PORTER, "Thranda Turbo Porter", create<XPlane::Thranda::TurboPorter>},
        {THRANDA_BEAVER, "Thranda Beaver", create<XPlane::Thranda::Beaver>},
        {JUSTFLIGHT_ARROW, "JustFlight Arrow", create<XPlane::JustFlight::Arrow>},
        {JUSTFLIGHT_TURBO_ARROW, "JustFlight Turbo Arrow", create<XPlane::JustFlight::TurboArrow>},
        {JUSTFLIGHT_DR400, "JustFlight DR400", create<XPlane::JustFlight::DR400>},
    };
    return mProducts;
}

// Searches from the top and returns the first match, so a second row with the same id would never
// be found.
const AircraftRegistry::Product* AircraftRegistry::find(ProductId id)
{
    for (const Product& product : get_products()) {
        if (product.id == id) {
            return &product;
        }
    }
    return nullptr;
}

const AircraftRegistry::Product* AircraftRegistry::find(const std::string& name)
{
    for (const Product& product : get_products()) {
        // Compares the characters, not the pointers. The whole text has to match, including case
        // and spaces, so a name with one trailing space finds nothing.
        if (name == product.name) {
            return &product;
        }
    }
    return nullptr;
}

} // namespace ZYR
