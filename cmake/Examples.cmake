# The example worksheets of the Help menu: resources/examples/Problems and
# Formulas are copied into the program folder, where the menus look for them.
set(QUELVAR_EXAMPLES_DIR "${CMAKE_SOURCE_DIR}/resources/examples")
file(GLOB_RECURSE _example_files CONFIGURE_DEPENDS RELATIVE "${QUELVAR_EXAMPLES_DIR}" "${QUELVAR_EXAMPLES_DIR}/*.qvw")
set(_example_outputs)
foreach(_file IN LISTS _example_files)
  set(_output "${QUELVAR_PROGRAM_DIR}/${_file}")
  add_custom_command(
    OUTPUT "${_output}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${QUELVAR_EXAMPLES_DIR}/${_file}" "${_output}"
    DEPENDS "${QUELVAR_EXAMPLES_DIR}/${_file}"
    COMMENT "Copying example ${_file}"
    VERBATIM)
  list(APPEND _example_outputs "${_output}")
endforeach()
add_custom_target(examples ALL DEPENDS ${_example_outputs})
# The Help menu lists them: the program is not complete without them.
add_dependencies(quelvar examples)
