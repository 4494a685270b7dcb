# What a test or benchmark program needs, by its includes: the engine alone;
# the problem's commands on it (a header of problem/); or the core with the
# layers above (a header of theirs, or a Qt header that is neither Qt Core's,
# Gui's nor Test's). A program that includes a test helper needs what the helper
# needs. The helpers of tests/support/ are sorted the same way, each .h/.cpp
# pair as one, into three support libraries.


# quelvar_includes_level(<source> <out> <problem helpers> <core helpers>):
# out is the level (engine, problem or core) that the source's own includes
# need; the helper lists are ';'-separated stems of tests/support/.
function(quelvar_includes_level src out problem_support core_support)
  set(engine_qt_dirs ${Qt5Core_INCLUDE_DIRS} ${Qt5Gui_INCLUDE_DIRS} ${Qt5Test_INCLUDE_DIRS})
  set(level engine)
  file(STRINGS "${src}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    set(needs engine)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(header "${CMAKE_MATCH_1}")
      if(header MATCHES "^(ui|graph|document|wizard|window|startup)/")
        set(needs core)
      elseif(header MATCHES "^problem/")
        set(needs problem)
      elseif(header MATCHES "^support/(.+)\\.h$")
        if(CMAKE_MATCH_1 IN_LIST core_support)
          set(needs core)
        elseif(CMAKE_MATCH_1 IN_LIST problem_support)
          set(needs problem)
        endif()
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<(Q[^>]*)>")
      set(header "${CMAKE_MATCH_1}")
      set(needs core)
      foreach(dir IN LISTS engine_qt_dirs)
        if(EXISTS "${dir}/${header}")
          set(needs engine)
          break()
        endif()
      endforeach()
    elseif(line MATCHES "#[ \t]*include[ \t]*<qwt")
      set(needs core)
    endif()
    if(needs STREQUAL "core")
      set(${out} core PARENT_SCOPE)
      return()
    elseif(needs STREQUAL "problem")
      set(level problem)
    endif()
  endforeach()
  set(${out} ${level} PARENT_SCOPE)
endfunction()

# quelvar_sort_test_support(): the global properties QUELVAR_<LEVEL>_SUPPORT
# list the stems of the helpers of each level, QUELVAR_<LEVEL>_SUPPORT_SOURCES
# their files.
function(quelvar_sort_test_support)
  file(GLOB sources CONFIGURE_DEPENDS
       "${CMAKE_SOURCE_DIR}/tests/support/*.cpp" "${CMAKE_SOURCE_DIR}/tests/support/*.h")
  set(stems)
  foreach(src IN LISTS sources)
    get_filename_component(stem "${src}" NAME_WE)
    list(APPEND stems "${stem}")
  endforeach()
  list(REMOVE_DUPLICATES stems)
  # A helper needs what the helpers it includes need: raise the levels until
  # nothing changes.
  set(problem_support)
  set(core_support)
  set(changed TRUE)
  while(changed)
    set(changed FALSE)
    foreach(stem IN LISTS stems)
      if(stem IN_LIST core_support)
        continue()
      endif()
      foreach(ext h cpp)
        set(file "${CMAKE_SOURCE_DIR}/tests/support/${stem}.${ext}")
        if(NOT EXISTS "${file}")
          continue()
        endif()
        quelvar_includes_level("${file}" level "${problem_support}" "${core_support}")
        if(level STREQUAL "core")
          list(REMOVE_ITEM problem_support "${stem}")
          list(APPEND core_support "${stem}")
          set(changed TRUE)
          break()
        elseif(level STREQUAL "problem" AND NOT stem IN_LIST problem_support)
          list(APPEND problem_support "${stem}")
          set(changed TRUE)
        endif()
      endforeach()
    endforeach()
  endwhile()
  foreach(level engine problem core)
    set(${level}_sources)
  endforeach()
  foreach(src IN LISTS sources)
    get_filename_component(stem "${src}" NAME_WE)
    if(stem IN_LIST core_support)
      list(APPEND core_sources "${src}")
    elseif(stem IN_LIST problem_support)
      list(APPEND problem_sources "${src}")
    else()
      list(APPEND engine_sources "${src}")
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY QUELVAR_PROBLEM_SUPPORT "${problem_support}")
  set_property(GLOBAL PROPERTY QUELVAR_CORE_SUPPORT "${core_support}")
  foreach(level engine problem core)
    string(TOUPPER "${level}" name)
    set_property(GLOBAL PROPERTY QUELVAR_${name}_SUPPORT_SOURCES "${${level}_sources}")
  endforeach()
endfunction()

# quelvar_program_level(<source> <out>): the level (engine, problem or core)
# a test or benchmark program needs (after quelvar_sort_test_support).
function(quelvar_program_level src out)
  get_property(problem_support GLOBAL PROPERTY QUELVAR_PROBLEM_SUPPORT)
  get_property(core_support GLOBAL PROPERTY QUELVAR_CORE_SUPPORT)
  quelvar_includes_level("${src}" level "${problem_support}" "${core_support}")
  set(${out} ${level} PARENT_SCOPE)
endfunction()

# quelvar_level_library(<level> <out>): the library of a level.
function(quelvar_level_library level out)
  set(${out} quelvar_${level} PARENT_SCOPE)
endfunction()

# quelvar_level_test_support(<level> <out>): the support library of a level.
function(quelvar_level_test_support level out)
  if(level STREQUAL "core")
    set(${out} quelvar_testsupport PARENT_SCOPE)
  else()
    set(${out} quelvar_${level}testsupport PARENT_SCOPE)
  endif()
endfunction()

# quelvar_add_test_support(): the helpers of tests/support/ that every test
# shares, as one static library per level, each linking the one below:
# quelvar_enginetestsupport on the engine alone, quelvar_problemtestsupport
# on the problem's commands, quelvar_testsupport on the core. The benchmarks
# that type into a page use them too, also in a tree built without the
# tests.
function(quelvar_add_test_support)
  quelvar_sort_test_support()
  set(below)
  foreach(level engine problem core)
    string(TOUPPER "${level}" name)
    get_property(sources GLOBAL PROPERTY QUELVAR_${name}_SUPPORT_SOURCES)
    quelvar_level_test_support(${level} target)
    quelvar_level_library(${level} library)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${below} ${library} Qt5::Test)
    if(level STREQUAL "engine")
      # The local servers of the tests; the program itself reaches the
      # network through its network module.
      target_link_libraries(${target} PUBLIC Qt5::Network)
    endif()
    quelvar_plain_code(${target})
    target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}/tests")
    target_compile_definitions(${target} PRIVATE QUELVAR_PROGRAM_DIR="${QUELVAR_PROGRAM_DIR}"
                                                 QUELVAR_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    if(NOT level STREQUAL "core")
      set_target_properties(${target} PROPERTIES AUTOUIC OFF)
    endif()
    set(below ${target})
  endforeach()
endfunction()

# quelvar_test_support_of(<source> <out>): the support library a test or
# benchmark program links, by what its source needs.
function(quelvar_test_support_of src out)
  quelvar_program_level("${src}" level)
  quelvar_level_test_support(${level} support)
  set(${out} ${support} PARENT_SCOPE)
endfunction()

# quelvar_add_test(<source>): one Qt Test executable named after the source
# file, linked with the support library of the level its includes need (the
# engine, the problem's commands or the core), run by CTest on the offscreen platform with the
# program folder at hand.
function(quelvar_add_test src)
  get_filename_component(name "${src}" NAME_WE)
  get_filename_component(dir "${src}" DIRECTORY)
  get_filename_component(folder "${dir}" NAME)
  add_executable(${name} "${src}")
  quelvar_test_support_of("${src}" support)
  target_link_libraries(${name} PRIVATE ${support})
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
  # The engine the tests drive is optimised and checked in the libraries; a
  # test's own code (mostly data tables and comparisons) can be compiled as
  # written, which takes a fraction of the time.
  quelvar_plain_code(${name} UNOPTIMISED)
  if(QUELVAR_PCH)
    # The compiled headers of the test programs: one with the widgets, one
    # without for the engine's and the problem's tests.
    if(QUELVAR_PLAIN_TESTS AND support STREQUAL "quelvar_testsupport")
      target_precompile_headers(${name} REUSE_FROM quelvar_testpch)
    elseif(QUELVAR_PLAIN_TESTS)
      target_precompile_headers(${name} REUSE_FROM quelvar_enginetestpch)
    elseif(support STREQUAL "quelvar_testsupport")
      target_precompile_headers(${name} REUSE_FROM quelvar_testsupport)
    else()
      target_precompile_headers(${name} REUSE_FROM quelvar_enginetestsupport)
    endif()
  endif()
  if(QUELVAR_LEAN_TESTS)
    target_link_options(${name} PRIVATE LINKER:--strip-debug)
  endif()
  if(QUELVAR_LINKER_THREADS)
    target_link_options(${name} PRIVATE LINKER:--threads=1)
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
    # AddressSanitizer's __tls_get_addr hook (clang 14) takes the 16 bytes
    # before a dynamic TLS block that starts 16 bytes into a page for a
    # header of an old glibc and records the range they name; LeakSanitizer's
    # tracer then reads that range at exit and faults ("Tracer caught signal
    # 11"), failing a test whose checks all passed whenever a plugin's TLS
    # block lands there. Without the hook the blocks are still found through
    # the threads' own TLS vectors, so no leak goes unseen.
    list(APPEND env
      "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0:malloc_context_size=8:quarantine_size_mb=64:intercept_tls_get_addr=0"
      "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=${CMAKE_SOURCE_DIR}/scripts/ubsan.supp"
      "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/scripts/lsan.supp:print_suppressions=0")
  endif()
  set_tests_properties(${folder}/${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()
