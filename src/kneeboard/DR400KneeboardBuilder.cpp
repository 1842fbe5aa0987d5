/*
 * Fills a kneeboard with one piston aircraft's normal checklists, emergency checklists and chart
 * images. BuildKneeboard does this in one pass: it adds a section, adds pages to that section, and
 * puts titles, labels and numbered items on the current page in reading order. The checklist text
 * is literal, so the file adapter is needed only for the charts at the end. Nothing here clears
 * the kneeboard, so building twice into the same one appends the content twice.
 */
#include "kneeboard/DR400KneeboardBuilder.h"

#include "ui/Kneeboard.h"
#include "ui/KneeboardPage.h"
#include "ui/KneeboardSection.h"

namespace ZYR {

// Keeps a reference to files, not a copy, so the adapter must outlive the last BuildKneeboard
// call.
DR400KneeboardBuilder::DR400KneeboardBuilder(const ISimFilesAdapter& files)
    : mFiles(files)
{
}

void DR400KneeboardBuilder::BuildKneeboard(Kneeboard& kneeboard) const
{
    // Changing this alias recolours titles and labels but not the items, for which add_todos falls
    // back on its own default of Color::black.
    const Color& black = Color::black;

    KneeboardSection* normal = kneeboard.add_section("Normal Operations", Color::paperwhite);

    // page is reused for whichever page is being filled. What is added after an add_page call
    // lands on the new page, so moving that call moves the break between checklists.
    KneeboardPage* page = normal->add_page();
    page->add_title("BEFORE ENGINE START", black, true);
    // Items go in list order with numbering on and no indent, the defaults of add_todos, so
    // reordering the list reorders the printed procedure.
    add_todos(*page,
              {{"Internal and external inspection", "COMPLETED"},
               {"Canopy", "AS REQUIRED"},
               {"Flaps", "UP"},
               {"Seats and Belts", "ADJUSTED and LOCKED"},
               {"Parking Brake", "ON"},
               {"Fuel Quantity", "CHECK"},
               {"Passenger Briefing", "COMPLETED"}});

    page = normal->add_page();
    page->add_title("ENGINE START", black, true);
    // Throttle stands twice because pumping it and setting it are separate steps; add_todos does
    // not merge equal labels.
    add_todos(*page,
              {{"Circuit Breakers", "CHECK IN"},
               {"Carb. Heat", "COLD"},
               {"Fuel Selector", "LEFT"},
               {"Mixture", "RICH"},
               {"Master Switch", "ON"},
               {"Fuel Pump", "ON"},
               {"Fuel Pressure", "CHECK"},
               {"Throttle", "PUMP THREE TIMES"},
               {"Throttle", "OPEN 1/2 INCH"},
               {"Beacon", "ON"},
               {"Propeller Area", "CLEAR"},
               {"Magnetos", "START"}});
    // The label splits the start: the items above lead up to cranking, those below apply once the
    // engine runs.
    page->add_lable("When engine starts:", black, 1);
    add_todos(*page,
              {{"Magnetos", "BOTH"},
               {"Throttle", "1000RPM"},
               {"Oil Pressure", "CHECK"},
               {"Fuel Pump", "OFF"},
               {"Alternator", "ON"},
               {"Amperometer", "CHECK"},
               {"Avionics", "ON"},
               {"Flight Instruments", "SET"}});

    page = normal->add_page();
    page->add_title("BEFORE TAXI", black, true);
    // The selector begins on LEFT, as set for the engine start, and ends on RIGHT, so both tanks
    // have fed the engine before the run-up.
    add_todos(*page,
              {{"Fuel Selector", "LEFT"},
               {"Fuel Gauges", "CHECK"},
               {"Radios", "SET"},
               {"Transponder", "STANDBY"},
               {"Altimeter", "SET"},
               {"Canopy", "CLOSED and LOCKED"},
               {"Fuel Selector", "RIGHT"}});
    page->add_title("TAXI", black, true);
    add_todos(*page, {{"Brakes", "CHECK"}, {"Flight Instruments", "CHECK"}});

    page = normal->add_page();
    page->add_title("ENGINE RUN-UP", black, true);
    add_todos(*page,
              {{"Parking Brake", "ON"},
               {"Oil Temperature", "> 40°C"},
               {"Oil Pressure", "CHECK"},
               {"Fuel Pressure", "CHECK"},
               {"Throttle", "1800 RPM"},
               {"Magnetos", "CHECK (175-50 RPM)"},
               {"Carb. Heat", "CHECK"},
               {"Suction", "CHECK"},
               {"Amperometer", "CHECK"},
               {"Throttle", "IDLE THEN CHECK 600-650RPM"},
               {"Throttle", "1000 RPM"},
               {"Engine Instruments", "CHECK"}});

    page = normal->add_page();
    page->add_title("BEFORE TAKE-OFF", black, true);
    add_todos(*page,
              {{"Flight Controls", "FREE and CORRECT"},
               {"Trim", "TAKE-OFF"},
               {"Flaps", "1 NOTCH"},
               {"Fuel Selector", "FULLEST TANK"},
               {"Fuel Pump", "ON"},
               {"Mixture", "RICH"},
               {"Carb. Heat", "COLD"},
               {"Canopy", "LOCKED"},
               {"Transponder", "ALT"},
               {"Landing Light", "ON"}});

    page = normal->add_page();
    page->add_title("TAKE-OFF", black, true);
    add_todos(*page,
              {{"Throttle", "FULL FORWARD (MIN. 2200RPM)"}, {"Rotation at", "54 KTS"}, {"Climb at Vx", "70 KTS"}});
    // Flaps, fuel pump and landing light stay as BEFORE TAKE-OFF set them until this height; the
    // items below undo those three settings.
    page->add_lable("At 500ft AGL:", black, 1);
    add_todos(*page,
              {{"Accelerate to Vy", "80/90 KTS"}, {"Flaps", "UP"}, {"Fuel Pump", "OFF"}, {"Landing Light", "OFF"}});
    page->add_title("CLIMB", black, true);
    add_todos(*page,
              {{"Throttle", "FULL FORWARD (Max 2700RPM)"},
               {"Speed", "80/90 KTS"},
               {"Mixture", "AS REQUIRED"},
               {"Engine Instruments", "CHECK"}});

    page = normal->add_page();
    page->add_title("CRUISE", black, true);
    add_todos(*page,
              {{"Throttle", "2400 RPM"},
               {"Mixture", "LEAN AS REQUIRED"},
               {"Trim", "ADJUST"},
               {"Engine Instruments", "CHECK"},
               {"Fuel Comsumption", "CHECK"}});
    page->add_title("FUEL TANK SWITCH", black, true);
    // The pump is on before the selector moves and goes off only after the pressure check, so fuel
    // pressure is backed up while the feed changes.
    add_todos(
        *page,
        {{"Fuel Pump", "ON"}, {"Fuel Selector", "SWITCH TANK"}, {"Fuel Pressure", "CHECK"}, {"Fuel Pump", "OFF"}});

    page = normal->add_page();
    page->add_title("DESCENT", black, true);
    add_todos(*page, {{"Mixture", "RICH"}, {"Carb. Heat", "AS REQUIRED"}, {"Altimeter", "SET"}});
    page->add_title("APPROACH", black, true);
    // The label of the first item carries its limit: the first notch is for speeds below 91 KTS,
    // and the approach speed of 81 KTS lies 10 under it.
    add_todos(*page,
              {{"FLAP (< 91 KTS)", "1 NOTCH"},
               {"Fuel Selector", "FULLEST TANK"},
               {"Fuel Pump", "ON"},
               {"Mixture", "RICH"},
               {"Landing Light", "ON"},
               {"Speed", "81 KTS"}});
    page->add_title("FINAL", black, true);
    add_todos(*page, {{"Flaps", "FULL"}, {"Carb. Heat", "COLD"}, {"Speed", "68 KTS + 1/2 GUST"}});

    page = normal->add_page();
    page->add_title("AFTER LANDING", black, true);
    add_todos(*page,
              {{"Flaps", "UP"},
               {"Fuel Pump", "OFF"},
               {"Carb. Heat", "COLD"},
               {"Landing Light", "OFF"},
               {"Transponder", "STANDBY"},
               {"Trim", "NEUTRAL"}});
    page->add_title("PARKING", black, true);
    add_todos(*page,
              {{"Parking Brake", "ON"},
               {"Throttle", "1000 RPM"},
               {"Avionics", "OFF"},
               {"Mixture", "IDLE CUT-OFF"},
               {"Magnetos", "OFF"},
               {"Eletrical Switches", "OFF"},
               {"Master Switch", "OFF"},
               {"Flaps", "FULL"}});

    KneeboardSection* emergency = kneeboard.add_section("Emergency Procedures", Color::paperwhite);
    emergency->set_border_color(Color::darkorange);

    page = emergency->add_page();
    page->add_title("ENGINE FAILURE ON TAKE-OFF", black, true);
    add_todos(*page,
              {{"Speed", "AVOID STALL"},
               {"Fuel Selector", "CLOSE"},
               {"Mixture", "CLOSE"},
               {"Magnetos", "OFF"},
               {"Master Switch", "OFF"}});
    page->add_title("ENGINE FIRE IN FLIGHT", black, true);
    add_todos(*page,
              {{"Fuel Selector", "CLOSE"},
               {"Throttle", "FULL FORWARD"},
               {"Mixture", "IDLE CUT-OFF"},
               {"Cabin Heat", "CLOSED"},
               {"Emergency Descent", "Vno - 140 KTS"},
               {"Best Glide", "81 KTS"},
               {"Master Switch", "OFF"},
               {"Cockpit", "PREPARE FOR FORCED LANDING"}});

    page = emergency->add_page();
    page->add_title("ENGINE FAILURE IN FLIGHT", black, true);
    // The best glide speed of 81 KTS is typed on this page, the page before and the page after; a
    // change must be made in all three places.
    add_todos(*page,
              {{"Best Glide (No Flap)", "81 KTS"},
               {"Fuel Selector", "OTHER TANK"},
               {"Fuel Pump", "ON"},
               {"Mixture", "RICH"},
               {"Carb. Heat", "HOT"},
               {"Magnetos", "CHECK L, R, BOTH"},
               {"Throttle", "OPEN 1/2 INCH"},
               {"If no restart", "FORCED LANDING"}});

    page = emergency->add_page();
    page->add_title("FORCED LANDING", black, true);
    add_todos(*page,
              {{"Best Glide (No Flap)", "81 KTS"},
               {"Landing Field", "SELECT"},
               {"Radio", "MAYDAY"},
               {"Transponder", "7700"},
               {"Fuel Selector", "CLOSE"},
               {"Mixture", "IDLE CUT-OFF"}});
    page->add_lable("On final:", black, 1);
    add_todos(*page, {{"Flaps", "FULL"}, {"Master Switch", "OFF"}, {"Canopy", "UNLATCH"}});

    KneeboardSection* references = kneeboard.add_section("References", Color::paperwhite);
    // Both bounds are included: 62 to 67 gives six pages, from kneeboard/62.png to
    // kneeboard/67.png, in numeric order.
    for (int chart = 62; chart <= 67; ++chart) {
        add_chart_page(*references, mFiles, format_name("kneeboard/%d.png", chart));
    }
}

} // namespace ZYR
