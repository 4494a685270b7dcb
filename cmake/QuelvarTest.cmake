# quelvar_add_test_support(): the helpers of tests/support/ that every test
# shares, as the static library quelvar_testsupport; the benchmarks that
# type into a page use it too, also in a tree built without the tests.
function(quelvar_add_test_support)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_SOURCE_DIR}/tests/support/*.cpp" "${CMAKE_SOURCE_DIR}/tests/support/*.h")
  add_library(quelvar_testsupport STATIC ${sources})
  quelvar_plain_code(quelvar_testsupport)
  target_include_directories(quelvar_testsupport PUBLIC "${CMAKE_SOURCE_DIR}/tests")
  target_link_libraries(quelvar_testsupport PUBLIC quelvar_core Qt5::Test)
  target_compile_definitions(quelvar_testsupport PRIVATE QUELVAR_PROGRAM_DIR="${QUELVAR_PROGRAM_DIR}"
                                                         QUELVAR_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endfunction()

# quelvar_add_test(<source>): one Qt Test executable named after the source
# file, linked with the core and the shared test support, run by CTest on the
# offscreen platform with the program folder at hand.
function(quelvar_add_test src)
  get_filename_component(name "${src}" NAME_WE)
  get_filename_component(dir "${src}" DIRECTORY)
  get_filename_component(folder "${dir}" NAME)
  add_executable(${name} "${src}")
  target_link_libraries(${name} PRIVATE quelvar_testsupport)
  # A test's classes are all in its one source, which includes its own moc
  # output: moc runs on that file alone, with no scan of the target and no
  # separate unit to compile. It is not given the include path: a test class
  # is declared in the source itself, and following every Qt header the
  # source includes took moc forty times as long for the same output.
  set(moc_dir "${CMAKE_CURRENT_BINARY_DIR}/${name}_moc")
  set(moc_file "${moc_dir}/${name}.moc")
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  add_custom_command(OUTPUT "${moc_file}"
                     COMMAND Qt5::moc -o "${moc_file}" "${src}"
                     DEPENDS "${src}" Qt5::moc
                     COMMENT "Generating ${name}_moc/${name}.moc"
                     VERBATIM)
  # Forms are compiled for the few tests that include one.
  file(STRINGS "${src}" includes_form REGEX "#include \"ui_")
  if(NOT includes_form)
    set_target_properties(${name} PROPERTIES AUTOUIC OFF)
  endif()
  target_include_directories(${name} PRIVATE "${moc_dir}")
  # A tree that once ran automatic moc on the tests keeps their old .moc
  # files in the autogen include folder, which comes first in the search.
  file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/include/${name}.moc")
  set_source_files_properties("${src}" PROPERTIES OBJECT_DEPENDS "${moc_file}")
  # The engine the tests drive is optimised and checked in the core; a
  # test's own code (mostly data tables and comparisons) can be compiled as
  # written, which takes a fraction of the time.
  quelvar_plain_code(${name} UNOPTIMISED)
  if(QUELVAR_PCH)
    if(QUELVAR_PLAIN_TESTS)
      target_precompile_headers(${name} REUSE_FROM quelvar_testpch)
    else()
      target_precompile_headers(${name} REUSE_FROM quelvar_testsupport)
    endif()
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
    # The engine allocates and frees many small nodes: with AddressSanitizer's
    # defaults each one records a 30-frame stack and the freed ones pass
    # through a 256 MB quarantine, which more than doubles a test's time and
    # most of its system time goes to the quarantine's page faults. Eight
    # frames still name the caller of a bad access in a report.
    list(APPEND env
      "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0:malloc_context_size=8:quarantine_size_mb=64"
      "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=${CMAKE_SOURCE_DIR}/scripts/ubsan.supp"
      "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/scripts/lsan.supp:print_suppressions=0")
  endif()
  set_tests_properties(${folder}/${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()
