# The plug-in as it ships: ZYR/64/lin.xpl beside ZYR/data.
set(ZYR_PLUGIN_DIR ${CMAKE_BINARY_DIR}/plugin/ZYR CACHE INTERNAL "")
add_library(zyr_plugin MODULE ${CMAKE_SOURCE_DIR}/cmake/plugin_module.cpp)
zyr_link_whole(zyr_plugin PRIVATE zyr_top)
if(APPLE)
  set_target_properties(zyr_plugin PROPERTIES PREFIX "" OUTPUT_NAME mac SUFFIX ".xpl"
    LIBRARY_OUTPUT_DIRECTORY ${ZYR_PLUGIN_DIR}/64)
  target_link_options(zyr_plugin PRIVATE -undefined dynamic_lookup
    "-Wl,-exported_symbols_list,${CMAKE_SOURCE_DIR}/cmake/exports.txt")
else()
  set_target_properties(zyr_plugin PROPERTIES PREFIX "" OUTPUT_NAME lin SUFFIX ".xpl"
    LIBRARY_OUTPUT_DIRECTORY ${ZYR_PLUGIN_DIR}/64
    LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/exports.map)
  target_link_options(zyr_plugin PRIVATE -Wl,-Bsymbolic -Wl,--no-as-needed
    "-Wl,--version-script=${CMAKE_SOURCE_DIR}/cmake/exports.map")
  # Users' distributions carry older C++ runtimes: ours goes inside, its symbols
  # hidden by the version script. The sanitizers need the shared one.
  if(NOT ZYR_SANITIZE AND NOT ZYR_TSAN)
    target_link_options(zyr_plugin PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endif()

# Package data beside the library.
add_custom_target(zyr_plugin_data ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data ${ZYR_PLUGIN_DIR}/data
  COMMENT "Copying package data")
add_dependencies(zyr_plugin zyr_plugin_data)
