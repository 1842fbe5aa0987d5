# Libraries from the distribution that the plug-in links. The SDK, OpenGL and
# X11 symbols are not linked: the host process provides them.
add_library(zyr_deps INTERFACE)

find_package(Threads REQUIRED)
target_link_libraries(zyr_deps INTERFACE Threads::Threads)

if(APPLE)
  find_library(OPENAL_FRAMEWORK OpenAL REQUIRED)
  find_library(OPENGL_FRAMEWORK OpenGL REQUIRED)
  target_link_libraries(zyr_deps INTERFACE ${OPENAL_FRAMEWORK} ${OPENGL_FRAMEWORK})
else()
  find_package(OpenAL REQUIRED)
  find_package(CURL REQUIRED)
  find_library(ZYR_GLU_LIBRARY GLU REQUIRED)
  find_path(ZYR_GL_INCLUDE GL/gl.h REQUIRED)
  find_package(X11 REQUIRED)
  target_include_directories(zyr_deps INTERFACE ${OPENAL_INCLUDE_DIR} ${ZYR_GL_INCLUDE} ${X11_INCLUDE_DIR})
  target_link_libraries(zyr_deps INTERFACE ${OPENAL_LIBRARY} CURL::libcurl ${ZYR_GLU_LIBRARY})
endif()

find_path(ZYR_LODEPNG_INCLUDE lodepng.h PATH_SUFFIXES lodepng REQUIRED)
find_library(ZYR_LODEPNG_LIBRARY lodepng REQUIRED)
target_include_directories(zyr_deps INTERFACE ${ZYR_LODEPNG_INCLUDE})
target_link_libraries(zyr_deps INTERFACE ${ZYR_LODEPNG_LIBRARY})

find_package(nlohmann_json 3 REQUIRED)
target_link_libraries(zyr_deps INTERFACE nlohmann_json::nlohmann_json)
