# Seals the program's own packages (XML sources in resources/packages) into
# the program folder with the packer, so the build runs like an installation.
set(QUELVAR_PACKAGE_SOURCE_DIR "${CMAKE_SOURCE_DIR}/resources/packages")
set(QUELVAR_PACKAGE_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated/packages")

# level.qvp carries the level chosen for this build and the development switch.
foreach(_level middle-school high-school college full)
  string(TOUPPER "${_level}" _var)
  string(REPLACE "-" "_" _var "QUELVAR_LEVEL_${_var}")
  if(QUELVAR_LEVEL STREQUAL _level)
    set(${_var} "true")
  else()
    set(${_var} "false")
  endif()
endforeach()
if(QUELVAR_DEVEL)
  set(QUELVAR_LEVEL_DEVEL_VALUE "true")
else()
  set(QUELVAR_LEVEL_DEVEL_VALUE "false")
endif()
configure_file("${QUELVAR_PACKAGE_SOURCE_DIR}/level.xml.in"
               "${QUELVAR_PACKAGE_GENERATED_DIR}/level.xml" @ONLY)

set(_package_sources
    "main=${QUELVAR_PACKAGE_SOURCE_DIR}/main.xml"
    "level=${QUELVAR_PACKAGE_GENERATED_DIR}/level.xml"
    "quelvar=${QUELVAR_PACKAGE_SOURCE_DIR}/quelvar.xml")
set(_package_outputs)
if(TARGET qvpack)
  foreach(_entry IN LISTS _package_sources)
    string(REGEX REPLACE "=.*$" "" _name "${_entry}")
    string(REGEX REPLACE "^[^=]*=" "" _source "${_entry}")
    set(_output "${QUELVAR_PROGRAM_DIR}/${_name}.qvp")
    add_custom_command(
      OUTPUT "${_output}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${QUELVAR_PROGRAM_DIR}"
      COMMAND $<TARGET_FILE:qvpack> seal "${_source}" "${_output}"
      DEPENDS qvpack "${_source}"
      COMMENT "Sealing package ${_name}.qvp"
      VERBATIM)
    list(APPEND _package_outputs "${_output}")
  endforeach()
else()
  message(WARNING "The packer tool qvpack is missing: the program's packages are not built")
endif()

add_custom_target(quelvar_packages ALL DEPENDS ${_package_outputs}
  SOURCES "${QUELVAR_PACKAGE_SOURCE_DIR}/main.xml" "${QUELVAR_PACKAGE_SOURCE_DIR}/level.xml.in"
          "${QUELVAR_PACKAGE_SOURCE_DIR}/quelvar.xml")
add_dependencies(quelvar quelvar_packages)
