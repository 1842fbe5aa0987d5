# Lays out the sample aircraft as a user unpacks a package: the host's own C172,
# with the built plug-in's library and shared data linked in and the package's
# files copied, counted as installed (the host's own model changes no file of the
# aircraft). Run with -DDIR= -DPLUGIN= -DPACKAGE= -DACF=, and -DSTANDIN= for the folder of
# the items the package's own aircraft file gives the stand-in host.
# The installer's own record of earlier runs goes too.
foreach(required DIR PLUGIN PACKAGE ACF)
  if(NOT ${required})
    message(FATAL_ERROR "LayOutSampleAircraft: ${required} is not set")
  endif()
endforeach()
file(REMOVE_RECURSE "${DIR}/plugins" "${DIR}/installation_statux.zyr")
file(MAKE_DIRECTORY "${DIR}/plugins/ZYR/data/installation")
file(CREATE_LINK "${PLUGIN}/64" "${DIR}/plugins/ZYR/64" SYMBOLIC)
foreach(shared images sounds)
  file(CREATE_LINK "${PLUGIN}/data/${shared}" "${DIR}/plugins/ZYR/data/${shared}" SYMBOLIC)
endforeach()
# Every file the package ships beside the plug-in (configuration, engine data), but its
# installation status, which the layout writes.
file(GLOB ZYR_PACKAGE_FILES "${PACKAGE}/*.cfg")
list(FILTER ZYR_PACKAGE_FILES EXCLUDE REGEX "/installationstatus\\.cfg$")
file(COPY ${ZYR_PACKAGE_FILES} DESTINATION "${DIR}/plugins/ZYR/data")
file(COPY "${PACKAGE}/installation/install.cfg" DESTINATION "${DIR}/plugins/ZYR/data/installation")
file(WRITE "${DIR}/plugins/ZYR/data/installationstatus.cfg" "installed=1\ninstallwarned=1\n")
file(COPY "${ACF}" DESTINATION "${DIR}")
file(REMOVE_RECURSE "${DIR}/standin")
if(STANDIN)
  file(COPY "${STANDIN}/" DESTINATION "${DIR}/standin")
endif()
