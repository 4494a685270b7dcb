# What the checks' own tests share: planting a small tree in a scratch
# folder and running a check on it. Included by the *Cases.cmake scripts,
# which set CHECK (the check's script) and count failures.

# Writes one file of a planted tree. Texts are given with '@' for ';', which
# would split a CMake argument list.
function(plant tree path text)
  string(REPLACE "@" ";" text "${text}")
  file(WRITE "${tree}/${path}" "${text}")
endfunction()

# Plants a tree of one file, emptied first: the scratch folder stays between
# runs, and each case reads its own tree.
function(plant_alone tree path text)
  file(REMOVE_RECURSE "${tree}")
  plant("${tree}" "${path}" "${text}")
endfunction()

# Runs the check on tree: it must fail with expected in its report, or pass
# when expected is empty.
function(expect name tree expected)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${tree} -P "${CHECK}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(report "${out}${err}")
  if(expected STREQUAL "")
    set(ok FALSE)
    if(result EQUAL 0)
      set(ok TRUE)
    endif()
  else()
    string(FIND "${report}" "${expected}" at)
    set(ok FALSE)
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
