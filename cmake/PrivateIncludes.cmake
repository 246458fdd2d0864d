# The build refuses code outside the engine that includes the libraries or headers that the engine keeps to itself
# (tools/private-includes). It looks again whenever a source or header changes.
file(GLOB_RECURSE checked_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp
     ${PROJECT_SOURCE_DIR}/tests/*.h ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tools/*.h
     ${PROJECT_SOURCE_DIR}/tools/*.cpp)
set(checked_stamp ${PROJECT_BINARY_DIR}/private-includes.checked)
add_custom_command(
  OUTPUT ${checked_stamp}
  COMMAND ${PROJECT_SOURCE_DIR}/tools/private-includes
  COMMAND ${CMAKE_COMMAND} -E touch ${checked_stamp}
  DEPENDS ${checked_sources} ${PROJECT_SOURCE_DIR}/tools/private-includes
  COMMENT "Looking for includes of what the engine keeps to itself"
  VERBATIM)
add_custom_target(PrivateIncludes ALL DEPENDS ${checked_stamp})
