# The engine state check itself, on small trees planted in a scratch folder:
# it must find a mutable variable at namespace scope, a static one in a
# function and in a class, and pass constant tables, functions and locals.
# Run as a script:
#   cmake -DCHECK=<cmake/CheckEngineState.cmake> -DWORK=<scratch folder> -P EngineStateCases.cmake

if(NOT CHECK OR NOT WORK)
  message(FATAL_ERROR "CHECK and WORK must be given")
endif()

set(failures 0)

# Plants one file in a fresh tree. Texts are given with '@' for ';', which
# would split a CMake argument list.
function(plant tree path text)
  file(REMOVE_RECURSE "${tree}")
  string(REPLACE "@" ";" text "${text}")
  file(WRITE "${tree}/${path}" "${text}")
endfunction()

# Runs the check on tree: it must fail with expected in its report, or pass
# when expected is empty.
function(expect name tree expected)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${tree} -P "${CHECK}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(report "${out}${err}")
  set(ok FALSE)
  if(expected STREQUAL "")
    if(result EQUAL 0)
      set(ok TRUE)
    endif()
  else()
    string(FIND "${report}" "${expected}" at)
    if(NOT result EQUAL 0 AND at GREATER -1)
      set(ok TRUE)
    endif()
  endif()
  if(ok)
    message("PASS   ${name}")
  else()
    message("FAIL   ${name}: expected \"${expected}\", the check said:\n${report}")
    math(EXPR n "${failures} + 1")
    set(failures ${n} PARENT_SCOPE)
  endif()
endfunction()

plant("${WORK}/counter" simplify/Counter.cpp
      "namespace {\n\nint passes = 0@\n\n} // namespace\n\nvoid Count()\n{\n    ++passes@\n}\n")
expect("a counter in an anonymous namespace" "${WORK}/counter"
       "mutable state: simplify/Counter.cpp:3: int passes = 0")

plant("${WORK}/hook" solve/Hook.cpp
      "using Hook = void (*)()@\nHook installed = nullptr@\n")
expect("a function pointer at namespace scope" "${WORK}/hook"
       "mutable state: solve/Hook.cpp:2: Hook installed = nullptr")

plant("${WORK}/local" solve/Local.cpp
      "int Next()\n{\n    static int next = 0@\n    return ++next@\n}\n")
expect("a static variable in a function" "${WORK}/local"
       "mutable state: solve/Local.cpp:3: static int next = 0")

plant("${WORK}/member" simplify/Member.h
      "#pragma once\n\nclass Member\n{\npublic:\n    static int bound@\n    static int Bound()@\n}@\n")
expect("a static data member" "${WORK}/member"
       "mutable state: simplify/Member.h:6: static int bound")

plant("${WORK}/tables" simplify/Tables.cpp
      "namespace {\n\nconstexpr int kStage = 4@\nconst char *const kNames[] = {\"a\", \"b\"}@\nconst QString kText = QStringLiteral(\"x\")@\n\nint Twice(int value)\n{\n    int result = value * 2@\n    return result@\n}\n\n} // namespace\n\nclass Tables@\nstatic constexpr int kMore = 1@\nstatic int Helper(int a = 0)@\n")
expect("constant tables, functions and locals" "${WORK}/tables" "")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) of the engine state check failed")
endif()
