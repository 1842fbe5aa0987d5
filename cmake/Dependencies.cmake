# Libraries from the distribution that the plug-in links. The SDK, OpenGL and
# X11 symbols are not linked: the host process provides them.
add_library(zyr_deps INTERFACE)

find_package(Threads REQUIRED)
target_link_libraries(zyr_deps INTERFACE Threads::Threads ${CMAKE_DL_LIBS})

if(APPLE)
  find_library(OPENAL_FRAMEWORK OpenAL REQUIRED)
  find_library(OPENGL_FRAMEWORK OpenGL REQUIRED)
  target_link_libraries(zyr_deps INTERFACE ${OPENAL_FRAMEWORK} ${OPENGL_FRAMEWORK})
else()
  find_package(OpenAL REQUIRED)
  # libcurl is opened at run time (src/platform/linux/CurlLibrary): only its headers here.
  find_package(CURL REQUIRED)
  find_library(ZYR_GLU_LIBRARY GLU REQUIRED)
  find_path(ZYR_GL_INCLUDE GL/gl.h REQUIRED)
  find_package(X11 REQUIRED)
  target_include_directories(zyr_deps INTERFACE ${OPENAL_INCLUDE_DIR} ${ZYR_GL_INCLUDE} ${X11_INCLUDE_DIR}
    ${CURL_INCLUDE_DIRS})
  target_link_libraries(zyr_deps INTERFACE ${OPENAL_LIBRARY} ${ZYR_GLU_LIBRARY})
endif()

# lodepng is compiled in, from Debian's source package, so that no user needs a
# lodepng library. scripts/fetch-lodepng fetches it once (pinned version and checksum).
set(ZYR_LODEPNG_SOURCE_DIR ${CMAKE_SOURCE_DIR}/.deps/lodepng CACHE PATH "Debian's lodepng source, unpacked")
if(NOT EXISTS ${ZYR_LODEPNG_SOURCE_DIR}/lodepng.cpp)
  execute_process(COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/fetch-lodepng ${ZYR_LODEPNG_SOURCE_DIR}
    RESULT_VARIABLE ZYR_LODEPNG_FETCHED)
  if(NOT ZYR_LODEPNG_FETCHED EQUAL 0)
    message(FATAL_ERROR "Cannot fetch Debian's lodepng source into ${ZYR_LODEPNG_SOURCE_DIR}: "
      "run scripts/fetch-lodepng DIR and configure with -DZYR_LODEPNG_SOURCE_DIR=DIR")
  endif()
endif()
add_library(zyr_lodepng STATIC ${ZYR_LODEPNG_SOURCE_DIR}/lodepng.cpp)
target_include_directories(zyr_lodepng SYSTEM PUBLIC ${ZYR_LODEPNG_SOURCE_DIR})
target_compile_options(zyr_lodepng PRIVATE -w)
target_link_libraries(zyr_deps INTERFACE zyr_lodepng)

# Links a static library whole; CMake before 3.24 (Debian bullseye's, for
# scripts/package) has no LINK_LIBRARY expression.
function(zyr_link_whole target scope library)
  if(CMAKE_VERSION VERSION_LESS 3.24)
    target_link_libraries(${target} ${scope} -Wl,--whole-archive ${library} -Wl,--no-whole-archive)
  else()
    target_link_libraries(${target} ${scope} "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
  endif()
endfunction()

find_package(nlohmann_json 3 REQUIRED)
target_link_libraries(zyr_deps INTERFACE nlohmann_json::nlohmann_json)
