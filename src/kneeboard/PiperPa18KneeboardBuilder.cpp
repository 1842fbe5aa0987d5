/*
 * Fills a kneeboard with fixed checklist text in three sections: normal operations, emergencies
 * and performance figures. BuildKneeboard runs one helper per section; each helper adds its own
 * section, opens pages in it and puts titles, to-do lists and labels on the current page. Two
 * flags stored by the constructor, one for the adjustable propeller and one for floats, decide
 * which extra items appear. The checklists are therefore cut into several add_todos calls, so that
 * a variant's items land at the right step. Building only reads the flags, so one builder can fill
 * more than one kneeboard.
 */
#include "kneeboard/PiperPa18KneeboardBuilder.h"

#include "ui/Kneeboard.h"
#include "ui/KneeboardPage.h"
#include "ui/KneeboardSection.h"

namespace ZYR {

// The two flags are adjacent bools, so swapped arguments still compile and silently select the
// other variant. For example, (files, true, false) gives the adjustable-propeller kneeboard
// without float items, and (files, false, true) the reverse. The initialisers follow the members'
// declaration order, not the parameter order. The adapter is held by reference, so it must outlive
// the builder.
PiperPa18KneeboardBuilder::PiperPa18KneeboardBuilder(const ISimFilesAdapter& files, bool propeller_pitch, bool floats)
    : mFiles(files)
    , mFloats(floats)
    , mPropellerPitch(propeller_pitch)
{
}

// The call order sets the order in which the sections are added. The helpers share no pages or
// pointers, so a section can be moved or dropped without touching the other two. Nothing is
// cleared first: the sections are added to whatever the kneeboard already holds.
void PiperPa18KneeboardBuilder::BuildKneeboard(Kneeboard& kneeboard) const
{
    add_normal_operations(kneeboard);
    add_emergency(kneeboard);
    add_references(kneeboard);
}

// One page pointer serves the whole function. Each add_page call redirects it, and every title,
// list and label after that goes to the new page, so moving an add_page line moves the content
// below it as well. The flags are tested independently here: with both set, the propeller items
// and the float items appear together in the same checklists.
void PiperPa18KneeboardBuilder::add_normal_operations(Kneeboard& kneeboard) const
{
    const Color& black = Color::black;
    KneeboardSection* normal = kneeboard.add_section("Normal Operations", Color::paperwhite);

    KneeboardPage* page = normal->add_page();
    page->add_title("AIRCRAFT PREPARATION", black, true);
    add_todos(*page,
              {{"Pre flight check acc. AFM, fuel drain", "Completed"},
               {"Weight and Balance", "Checked"},
               {"Documents", "On Board"},
               {"Control Locks", "Removed"},
               {"Seats and Belts", "Adjusted and Fastened"}});

    page = normal->add_page();
    page->add_title("ENGINE START - Part 1", black, true);
    add_todos(*page, {{"Cabin", "Secured"}});
    // This is a replacement, not an addition: the float variant gets its own brake/anchor item
    // together with the gear selector, the others the plain brake item. Exactly one of the two
    // lists is added, so the brake step is never shown twice.
    if (mFloats) {
        add_todos(*page, {{"Parking Brake/anchor", "As required"}, {"Gear Selector/Indicator", "As required"}});
    } else {
        add_todos(*page, {{"Parking Brake", "As required"}});
    }
    add_todos(*page,
              {{"Fuel Valve", "On"},
               {"Fuel Quantity/Endurance", "LH ___ RH ___ Endurance ___hrs"},
               {"Carburettor Heat", "Cold"},
               {"Master Switch", "On"}});
    if (mPropellerPitch) {
        add_todos(*page, {{"Propeller Pitch", "Full Fine"}});
    }
    // Priming is a single step with two alternative procedures, cold engine (a to d) and warm
    // engine (a and b). They are labels rather than to-dos because only one of them applies to a
    // given start. The labels must directly follow this item, and the checklist resumes with the
    // propeller area once they are done.
    add_todos(*page, {{"Priming", ""}});
    page->add_lable("   Cold Engine", black, 1);
    page->add_lable("      a. Throttle: Open 1/4 inch", black, 1);
    page->add_lable("      b. Mixture: Full Rich", black, 1);
    page->add_lable("      c. Primer: 3 Strokes", black, 1);
    page->add_lable("      d. Mixture: Idle Cut Off", black, 1);
    page->add_lable("   Warm Engine", black, 1);
    page->add_lable("      a. Throttle: Open 1/2 inch", black, 1);
    page->add_lable("      b. Mixture: Full Rich", black, 1);
    add_todos(*page,
              {{"Propeller Area", "Clear"},
               {"Magnetos", "Both"},
               {"Starter", "Engage"},
               {"Mixture", "Rich when engine fires"},
               {"Throttle", "1000 RPM"}});

    page = normal->add_page();
    page->add_title("ENGINE START - Part 2", black, true);
    add_todos(*page,
              {{"Oil Pressure", "Check within 30 sec"},
               {"Ammeter", "Check"},
               {"Avionics Master", "On"},
               {"Radios", "Set"},
               {"Altimeter", "Set"},
               {"Flight Controls", "Free and Correct"},
               {"Trim", "Set for Take Off"}});

    page = normal->add_page();
    page->add_title("TAXI CHECK", black, true);
    add_todos(*page, {{"Brakes", "Check"}});
    // Here the float items are an addition with no counterpart for wheels. They sit between the
    // brakes and the instruments, which is why the taxi list is split into two calls around this
    // test.
    if (mFloats) {
        add_todos(*page, {{"Gear Selector/Indicator", "Water: UP / Ground: Down"}, {"Water Rudder", "As required"}});
    }
    add_todos(*page, {{"Flight Instruments", "Check"}, {"Compass", "Check"}});
    page->add_title("ENGINE RUN-UP CHECKLIST", black, true);
    add_todos(
        *page,
        {{"Parking Brake", "Set"}, {"Oil Temperature", "In the green"}, {"Mixture", "Rich"}, {"Throttle", "1800 RPM"}});
    // The propeller has two steps in the run-up: set to full fine before the magneto check, and
    // cycled after it. Merging the two tests into one would move one of them to the wrong side of
    // that check.
    if (mPropellerPitch) {
        add_todos(*page, {{"Propeller", "Full Fine"}});
    }
    // The drop is measured from the 1800 RPM set earlier in this run-up, so a reading down to 1675
    // RPM on one magneto is within the limit. If the run-up RPM is changed, this limit has to be
    // looked at again.
    add_todos(*page, {{"Magnetos", "Check (max drop 125 RPM)"}, {"Carburettor Heat", "Check"}, {"Ammeter", "Check"}});
    if (mPropellerPitch) {
        add_todos(*page, {{"Propeller", "Cycle"}});
        // The labels stay inside the test because they say how often to cycle; without the
        // propeller item they would have nothing to refer to.
        page->add_lable("   First Flight of the day: cycle 3 times", black, 0);
        page->add_lable("   Warm Engine: cycle once", black, 0);
    }
    add_todos(*page,
              {{"Engine Instruments", "Check"},
               {"Throttle", "Idle"},
               {"Idle RPM", "Check"},
               {"Throttle", "1000 RPM"},
               {"Parking Brake", "Released"}});

    page = normal->add_page();
    page->add_title("BEFORE TAKEOFF CHECKLIST", black, true);
    add_todos(
        *page,
        {{"Fuel Valve", "On"}, {"Primer", "Locked"}, {"Mixture Control", "Set (Leaned if above 3000ft dens Alt"}});
    if (mPropellerPitch) {
        add_todos(*page, {{"Propeller", "Full Fine"}});
    }
    add_todos(*page, {{"Magnetos", "Both"}});
    // The same two items as in the taxi check, repeated because the gear position depends on the
    // surface used: up for water, down for ground. The texts are separate copies, so a change of
    // wording has to be made in both places.
    if (mFloats) {
        add_todos(*page, {{"Gear Selector/Indicator", "Water: UP / Ground: Down"}, {"Water Rudder", "As required"}});
    }
    add_todos(*page,
              {{"Carburettor Heat", "Cold"},
               {"Flaps", "As Required"},
               {"Trim", "Set for Take Off"},
               {"Flight Controls", "Free and Correct"},
               {"Doors and Windows", "Closed"},
               {"Seat Belts", "Fastened"},
               {"Transponder", "ALT"},
               {"Lights", "As Required"}});

    page = normal->add_page();
    page->add_title("LINE UP CHECKLIST", black, true);
    // Speeds are plain text, repeated wherever a step needs them. The 75 mph climb speed appears
    // here, again in the climb checklist, as the glide speed in the emergency section and as best
    // rate of climb in the references, so a correction has to reach each of them.
    add_todos(*page,
              {{"Runway and Approach", "Clear"},
               {"Heading Indicator", "Aligned"},
               {"Landing Light", "On"},
               {"Strobes", "On"},
               {"Throttle", "Full"},
               {"Engine Instruments", "Check"},
               {"Tail", "Raise"},
               {"Lift Off", "45 mph"},
               {"Climb", "75 mph"}});

    page = normal->add_page();
    page->add_title("CLIMB CHECKLIST", black, true);
    add_todos(*page, {{"Airspeed", "75 mph"}, {"Flaps", "Up"}, {"Engine Instruments", "Check"}});
    if (mFloats) {
        add_todos(*page, {{"Gear Selector/Indicator", "Up"}});
    }
    add_todos(*page, {{"Landing Light", "Off"}});
    page->add_title("CRUISE CHECKLIST", black, true);
    add_todos(*page,
              {{"Power", "2450 RPM"},
               {"Mixture", "Leaned"},
               {"Trim", "Adjust"},
               {"Carburettor Heat", "As Required"},
               {"Fuel Quantity", "Check"},
               {"Fuel Valve", "On"},
               {"Oil Temperature", "Check"},
               {"Oil Pressure", "Check"},
               {"Altimeter", "Set"}});

    page = normal->add_page();
    page->add_title("DESCENT CHECKLIST", black, true);
    add_todos(*page,
              {{"ATIS/Weather information", "Recived"},
               {"Altimeter", "Set"},
               {"Mixture", "Enrich as required"},
               {"Carburettor Heat", "As Required"},
               {"Power", "As Required"},
               {"Engine Instruments", "Check"},
               {"Seat Belts", "Fastened"}});

    page = normal->add_page();
    page->add_title("APPROACH CHECKLIST", black, true);
    add_todos(*page,
              {{"Fuel Valve", "On"},
               {"Mixture", "Rich"},
               {"Carburettor Heat", "On"},
               {"Landing Light", "On"},
               {"Airspeed", "70 mph"},
               {"Trim", "Set"}});

    page = normal->add_page();
    page->add_title("BEFORE LANDING CHECKLIST", black, true);
    // The float test comes before the flaps and the propeller test after them, keeping gear,
    // flaps, propeller and speed in that order for an aircraft with both options.
    if (mFloats) {
        add_todos(*page, {{"Gear Selector/Indicator", "As required"}, {"Water Rudder", "Retracted"}});
    }
    add_todos(*page, {{"Flaps", "As Required"}});
    if (mPropellerPitch) {
        add_todos(*page, {{"Propeller", "Full Fine"}});
    }
    // Closes the carburettor heat sequence begun on the approach page: on during the approach,
    // cold below 500ft, and confirmed cold again after landing.
    add_todos(*page, {{"Final Approach Speed", "60 mph"}, {"Carburettor Heat", "Cold below 500ft"}});
    page->add_title("AFTER LANDING CHECKLIST", black, true);
    add_todos(*page,
              {{"Flaps", "Up"},
               {"Carburettor Heat", "Cold"},
               {"Trim", "Neutral"},
               {"Landing Light", "Off"},
               {"Strobes", "Off"},
               {"Transponder", "Standby"}});
    page->add_title("SHUT DOWN CHECKLIST", black, true);
    add_todos(*page, {{"Parking Brake", "Set"}, {"Avionics Master", "Off"}});
    // The propeller step has to come before the next list, whose first item cuts the mixture and
    // stops the engine.
    if (mPropellerPitch) {
        add_todos(*page, {{"Propeller", "Full Fine"}});
    }
    add_todos(*page,
              {{"Mixture", "Idle Cut Off"}, {"Magnetos", "Off"}, {"Master Switch", "Off"}, {"Fuel Valve", "Off"}});
}

// Follows the same pattern as the normal section, with an orange border to set it apart. Float
// equipment makes no difference to these pages; only the propeller flag is read.
void PiperPa18KneeboardBuilder::add_emergency(Kneeboard& kneeboard) const
{
    const Color& black = Color::black;
    KneeboardSection* emergency = kneeboard.add_section("Emergency", Color::paperwhite);
    emergency->set_border_color(Color::darkorange);

    KneeboardPage* page = emergency->add_page();
    page->add_title("ENGINE POWER LOSS RUNNING IN FLIGHT", black, true);
    add_todos(*page,
              {{"Airspeed", "75mph (65 knots)"},
               {"Landing Field", "Select"},
               {"Carburettor Heat", "On"},
               {"Fuel Valve", "On"},
               {"Mixture", "Rich"},
               {"Magnetos", "Check L, R, Both"},
               {"Primer", "Locked"}});
    page->add_title("POWER NOT RESTORED", black, true);
    add_todos(*page, {{"Throttle", "Cycle"}, {"Mixture", "Adjust"}, {"Fuel Valve", "Off then On"}});
    if (mPropellerPitch) {
        add_todos(*page, {{"Prop", "Cycle and check different positions"}});
    }
    // Refers the reader by name to the checklist that opens the next page. If that title is
    // changed, this sentence must change with it.
    page->add_lable("If power is not restored, proceed with power off landing checklist", black, 0);
    page->add_title("ENGINE ROUGH RUNNING CHECKLIST", black, true);
    add_todos(*page,
              {{"Carburettor Heat", "On"},
               {"Mixture", "Adjust for smooth running"},
               {"Magnetos", "Check L, R, Both"},
               {"Throttle", "Minimum required"}});
    page->add_lable("If the engine keeps running rough, divert to the nearest suitable field and prepare for a "
                    "precautionary landing.",
                    black, 2);

    page = emergency->add_page();
    page->add_title("POWER OFF LANDING CHECKLIST", black, true);
    add_todos(*page, {{"Trim aircraft for best glide", "75mph (65 knots)"}});
    // In the emergency pages the propeller goes to feather, not to full fine as in the normal
    // checklists, so these items must not be replaced by a shared one.
    if (mPropellerPitch) {
        add_todos(*page, {{"Propeller Control", "Feather"}});
    }
    // The distress call and the transponder code come ahead of the list below, which turns the
    // master switch off: both need electrical power.
    add_todos(*page, {{"Landing Field", "Select"}, {"Radio", "Mayday"}, {"Transponder", "7700"}});
    page->add_title("COMMITTED TO LANDING", black, true);
    add_todos(*page,
              {{"Mixture", "Idle Cut Off"},
               {"Fuel Valve", "Off"},
               {"Magnetos", "Off"},
               {"Flaps", "As Required"},
               {"Master Switch", "Off"},
               {"Doors", "Unlatch"}});

    page = emergency->add_page();
    page->add_title("ELECTRICAL FIRE", black, true);
    add_todos(*page, {{"Master Switch", "Off"}});
    page->add_lable("Land as soon as possible", black, 0);
    page->add_title("ENGINE FIRE", black, true);
    if (mPropellerPitch) {
        add_todos(*page, {{"Propeller Control", "Feather"}});
    }
    add_todos(*page, {{"Fuel Valve", "Off"}, {"Mixture", "Idle Cut Off"}});
    page->add_lable("Prepare for forced landing", black, 0);
    page->add_title("ENGINE FIRE DURING START", black, true);
    // This checklist branches. Cranking comes first; the label after it covers a fire that
    // persists with the engine running, and the next label introduces the three steps for an
    // engine that did not start. The order of these calls is what ties each condition to its
    // actions.
    add_todos(*page, {{"Engine", "Continue cranking"}});
    page->add_lable("If the fire goes on once the engine runs, shut the engine down and evacuate the aircraft.", black,
                    2);
    page->add_lable("If engine fire occurs and engine is not running", black, 0);
    add_todos(*page, {{"Fuel Valve", "Off"}, {"Master Switch", "Off"}, {"Aircraft", "Evacuate"}});
}

// Adds a single page with one of three performance tables, chosen by the flags, followed by notes
// common to all of them. The final false marks a list of values; the checklists leave that
// argument out. Both units in a figure are typed by hand, as in 75 mph (65knots), and nothing
// converts them, so they must be edited together.
void PiperPa18KneeboardBuilder::add_references(Kneeboard& kneeboard) const
{
    const Color& black = Color::black;
    KneeboardSection* references = kneeboard.add_section("References", Color::paperwhite);
    KneeboardPage* page = references->add_page();

    // The order of the tests matters: the propeller flag is looked at first, so a builder with
    // both flags set shows this table, with a top speed of 145 mph. The float table needs floats
    // without the adjustable propeller, and the last one needs both flags off. The rates of climb
    // tell them apart: 2000, 980 and 960 ft/min.
    if (mPropellerPitch) {
        add_todos(*page,
                  {{"Take Off Run", "35 feet**"},
                   {"Take Off Run over 50 ft obsticle", "200 feet**"},
                   {"Landing Roll", "245 feet"},
                   {"Best Rate of Climb", "75 mph (65knots)"},
                   {"Rate of Climb", "2000ft/min"},
                   {"Best Angle of Climb", "45 mph (40 knots)"},
                   {"Service Ceiling", "19,000 feet"},
                   {"Absolute Ceiling", "21,300 feet"},
                   {"Top Speed", "145 mph (126 knots)"},
                   {"Cruising Speed 75% power (standard wheels)", "132 mph (115 knots)"},
                   {"Cruising Range 75% power (standard wheels)", "500 miles (434 nm)"},
                   {"Fuel Consumption 75% power", "10.5 gph"},
                   {"Stall Speed (power off)", "30 mph (26 knots) ** "}},
                  false);
    } else if (mFloats) {
        // This table alone gives separate water and ground distances, for example 1800 feet
        // against 1400 for takeoff over the obstacle.
        add_todos(*page,
                  {{"Take Off Run over 50 ft obstacle", "Water: 1800 feet/Ground: 1400 feet"},
                   {"Landing Roll", "Water: 1350 feet/Ground: 1080 feet"},
                   {"Best Rate of Climb", "73 mph (63knots)"},
                   {"Rate of Climb", "980ft/min"},
                   {"Best Angle of Climb", "70 mph (60 knots)"},
                   {"Service Ceiling", "19,000 feet"},
                   {"Absolute Ceiling", "21,300 feet"},
                   {"Top Speed", "130 mph (113 knots)"},
                   {"Cruising Speed 75% power (std wheels)", "100 mph (86 knots)"},
                   {"Cruising Range 75% power (std wheels)", "400 miles (350 nm)"},
                   {"Fuel Consumption 75% power", "9 gph"},
                   {"Stall Speed (power off)", "53 mph (46 knots) ** "}},
                  false);
    } else {
        add_todos(*page,
                  {{"Take Off Run", "200 feet**"},
                   {"Take Off Run over 50 ft obsticle", "500 feet**"},
                   {"Landing Roll", "350 feet"},
                   {"Best Rate of Climb", "75 mph (65knots)"},
                   {"Rate of Climb", "960ft/min"},
                   {"Best Angle of Climb", "45 mph (40 knots)"},
                   {"Service Ceiling", "19,000 feet"},
                   {"Absolute Ceiling", "21,300 feet"},
                   {"Top Speed", "130 mph (113 knots)"},
                   {"Cruising Speed 75% power (standard wheels)", "115 mph (100 knots)"},
                   {"Cruising Range 75% power (standard wheels)", "460 miles (400 nm)"},
                   {"Fuel Consumption 75% power", "9 gph"},
                   {"Stall Speed (power off)", "43 mph (37 knots) ** "}},
                  false);
    }
    // Explains the ** marks inside the tables. It stands after the whole if chain because each of
    // the three tables uses the mark, at least on its stall speed.
    page->add_lable("** Flaps extended", black, 1);
    page->add_lable("All figures are given at the maximum gross weight of 1750 lbs and do not include the added weight "
                    "of a float conversion.",
                    black, 2);
}

} // namespace ZYR
