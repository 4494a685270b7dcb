# quelvar_add_test(<source>): one Qt Test executable named after the source
# file, linked with the core and the shared test support, run by CTest on the
# offscreen platform with the program folder at hand.
function(quelvar_add_test src)
  get_filename_component(name "${src}" NAME_WE)
  get_filename_component(dir "${src}" DIRECTORY)
  get_filename_component(folder "${dir}" NAME)
  add_executable(${name} "${src}")
  target_link_libraries(${name} PRIVATE quelvar_testsupport)
  if(QUELVAR_PCH)
    target_precompile_headers(${name} REUSE_FROM quelvar_testsupport)
  endif()
  if(QUELVAR_LEAN_TESTS)
    target_link_options(${name} PRIVATE LINKER:--strip-debug)
  endif()
  target_compile_definitions(${name} PRIVATE
    QUELVAR_PROGRAM_DIR="${QUELVAR_PROGRAM_DIR}"
    QUELVAR_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    QUELVAR_TOOLS_DIR="${CMAKE_BINARY_DIR}/tools")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests/${folder}")
  add_test(NAME ${folder}/${name} COMMAND ${name})
  set(env "QT_QPA_PLATFORM=offscreen")
  if(QUELVAR_SANITIZE)
    list(APPEND env
      "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0"
      "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=${CMAKE_SOURCE_DIR}/scripts/ubsan.supp"
      "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/scripts/lsan.supp:print_suppressions=0")
  endif()
  set_tests_properties(${folder}/${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()
