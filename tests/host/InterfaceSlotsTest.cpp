/*
 * Pins the places that virtual functions take in the tables of the host interfaces. For each row
 * virtual_slot turns a pointer to a member function into a slot number, and a loop compares it
 * with the number written beside it. No function is called through an interface, so no adapter has
 * to exist. Moving or inserting a function shifts the ones behind it and makes their rows fail,
 * while one added at the very end goes unnoticed until it gets a row of its own.
 */
#include <gtest/gtest.h>

#include "VirtualSlot.h"
#include "host/IGraphicsMatrixProvider.h"
#include "host/IOpenGLTextureHelper.h"
#include "host/IPluginRef.h"
#include "host/IPluginsAdapter.h"
#include "host/IShakeAdapter.h"
#include "host/ISimAdapter.h"

using namespace ZYR;
using ZYRTest::virtual_slot;

namespace {

using Sim = ISimAdapter;

// One row: the slot measured from the interface and the slot it has to have, counted from 0. The
// name appears only in the failure message, which is why overloads carry the word element to tell
// them apart.
struct Case {
    const char* name;
    long slot;
    long expected;
};

} // namespace

// Every part holds the host adapter by this interface: its table keeps one layout.
TEST(HostInterfaceSlots, TheHostAdapterOperationsInOrder)
{
    // An overloaded name has no single address, so the getters and setters are cast to their full
    // signature, const included, to pick one. The plain forms come before the element forms:
    // get_float is 16 for an item and 19 for an element. The getters run float, double, int, but
    // the setters run int, float, double. Slot 0 belongs to get_files_adapter, so a virtual
    // destructor declared ahead of it would push it off its place.
    const Case cases[] = {
        {"get_files_adapter", virtual_slot(&Sim::get_files_adapter), 0},
        {"get_graphics_adapter", virtual_slot(&Sim::get_graphics_adapter), 1},
        {"get_navdata_adapter", virtual_slot(&Sim::get_navdata_adapter), 2},
        {"get_sound_adapter", virtual_slot(&Sim::get_sound_adapter), 3},
        {"get_menu_adapter", virtual_slot(&Sim::get_menu_adapter), 4},
        {"get_sim_camera", virtual_slot(&Sim::get_sim_camera), 5},
        {"get_shake_adapter", virtual_slot(&Sim::get_shake_adapter), 6},
        {"get_plugins_adapter", virtual_slot(&Sim::get_plugins_adapter), 7},
        {"get_data_publisher", virtual_slot(&Sim::get_data_publisher), 8},
        {"get_setup_adapter", virtual_slot(&Sim::get_setup_adapter), 9},
        {"get_plane_path", virtual_slot(&Sim::get_plane_path), 10},
        {"get_plane_notes", virtual_slot(&Sim::get_plane_notes), 11},
        {"get_plane_descr", virtual_slot(&Sim::get_plane_descr), 12},
        {"get_elapsed_time", virtual_slot(&Sim::get_elapsed_time), 13},
        {"get_cycle_number", virtual_slot(&Sim::get_cycle_number), 14},
        {"is_data_active", virtual_slot(&Sim::is_data_active), 15},
        {"get_float", virtual_slot(static_cast<float (Sim::*)(DataId) const>(&Sim::get_float)), 16},
        {"get_double", virtual_slot(static_cast<double (Sim::*)(DataId) const>(&Sim::get_double)), 17},
        {"get_int", virtual_slot(static_cast<int (Sim::*)(DataId) const>(&Sim::get_int)), 18},
        {"get_float element", virtual_slot(static_cast<float (Sim::*)(DataId, int) const>(&Sim::get_float)), 19},
        {"get_double element", virtual_slot(static_cast<double (Sim::*)(DataId, int) const>(&Sim::get_double)), 20},
        {"get_int element", virtual_slot(static_cast<int (Sim::*)(DataId, int) const>(&Sim::get_int)), 21},
        {"set_int", virtual_slot(static_cast<void (Sim::*)(DataId, int)>(&Sim::set_int)), 22},
        {"set_float", virtual_slot(static_cast<void (Sim::*)(DataId, float)>(&Sim::set_float)), 23},
        {"set_double", virtual_slot(static_cast<void (Sim::*)(DataId, double)>(&Sim::set_double)), 24},
        {"set_int element", virtual_slot(static_cast<void (Sim::*)(DataId, int, int)>(&Sim::set_int)), 25},
        {"set_float element", virtual_slot(static_cast<void (Sim::*)(DataId, int, float)>(&Sim::set_float)), 26},
        {"set_double element", virtual_slot(static_cast<void (Sim::*)(DataId, int, double)>(&Sim::set_double)), 27},
        {"publish_command", virtual_slot(&Sim::publish_command), 28},
        {"on_command", virtual_slot(&Sim::on_command), 29},
        {"unregister_command", virtual_slot(&Sim::unregister_command), 30},
        {"command_once", virtual_slot(&Sim::command_once), 31},
        {"command_exists", virtual_slot(&Sim::command_exists), 32},
        {"start_command", virtual_slot(&Sim::start_command), 33},
        {"end_command", virtual_slot(&Sim::end_command), 34},
        {"get_sim_version", virtual_slot(&Sim::get_sim_version), 35},
        {"is_sim_paused", virtual_slot(&Sim::is_sim_paused), 36},
        {"get_float_array", virtual_slot(&Sim::get_float_array), 37},
    };
    // EXPECT lets the loop go on after a failure, so the first name reported tells where the order
    // starts to differ. With one function inserted before get_cycle_number, that row would measure
    // 15 against 14, and the rows after it would be one too high as well, up to get_float_array at
    // 38 against 37.
    for (const Case& c : cases) {
        EXPECT_EQ(c.slot, c.expected) << c.name;
    }
}

TEST(HostInterfaceSlots, TheSmallerHostInterfacesInOrder)
{
    // Five interfaces share this list, and each has its own table, so the expected numbers start
    // again at 0 whenever the interface changes. send_message needs a cast for the same reason as
    // the getters above; only its form with a number and a pointer is pinned here.
    const Case cases[] = {
        {"get_modelview_matrix", virtual_slot(&IGraphicsMatrixProvider::get_modelview_matrix), 0},
        {"get_projection_matrix", virtual_slot(&IGraphicsMatrixProvider::get_projection_matrix), 1},
        {"get_viewport", virtual_slot(&IGraphicsMatrixProvider::get_viewport), 2},
        {"bind_texture", virtual_slot(&IOpenGLTextureHelper::bind_texture), 0},
        {"gen_textures", virtual_slot(&IOpenGLTextureHelper::gen_textures), 1},
        {"find_plugin", virtual_slot(&IPluginsAdapter::find_plugin), 0},
        {"enabled", virtual_slot(&IPluginRef::enabled), 0},
        {"register_message_callback", virtual_slot(&IPluginRef::register_message_callback), 1},
        {"send_message", virtual_slot(static_cast<void (IPluginRef::*)(int, void*)>(&IPluginRef::send_message)), 2},
        {"override_engine_vibrations", virtual_slot(&IShakeAdapter::override_engine_vibrations), 0},
        {"set_engine_vibration_ratio", virtual_slot(&IShakeAdapter::set_engine_vibration_ratio), 1},
        {"set_engine_vibration_frequency", virtual_slot(&IShakeAdapter::set_engine_vibration_frequency), 2},
        {"get_gforce_general_sensitivity", virtual_slot(&IShakeAdapter::get_gforce_general_sensitivity), 3},
        {"set_gforce_general_sensitivity", virtual_slot(&IShakeAdapter::set_gforce_general_sensitivity), 4},
    };
    // A name alone identifies the row here, since no function name occurs twice in this list. A
    // new row must keep to that, or the message will not tell which interface has changed.
    for (const Case& c : cases) {
        EXPECT_EQ(c.slot, c.expected) << c.name;
    }
}
