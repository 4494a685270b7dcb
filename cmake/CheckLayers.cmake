# Checks that every #include in the program's sources points down the layer
# table, so the expression model and the engine never pull in the page or the
# window. Run as a script:
#   cmake -DSOURCE_DIR=<tree> -P cmake/CheckLayers.cmake             check, fail on an upward include
#   cmake -DSOURCE_DIR=<tree> -DMODE=table -P cmake/CheckLayers.cmake  print include counts per folder pair
#
# The layer table, top to bottom. A file belongs to the longest folder that
# holds it; an include may name a file of its own layer or of one below.
set(QUELVAR_LAYERS
  app/startup
  window
  wizard
  document
  problem
  graph
  solve
  simplify
  explain
  expr
  app
  platform)

if(NOT SOURCE_DIR)
  get_filename_component(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()
if(NOT MODE)
  set(MODE check)
endif()

# Longest layer folder that holds the root-relative path, or "" for none.
function(quelvar_layer_of path out)
  set(best "")
  set(best_len 0)
  foreach(layer IN LISTS QUELVAR_LAYERS)
    string(LENGTH "${layer}/" len)
    string(SUBSTRING "${path}" 0 ${len} head)
    if(head STREQUAL "${layer}/" AND len GREATER best_len)
      set(best "${layer}")
      set(best_len ${len})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(files)
foreach(layer IN LISTS QUELVAR_LAYERS)
  file(GLOB_RECURSE found RELATIVE "${SOURCE_DIR}"
       "${SOURCE_DIR}/${layer}/*.cpp" "${SOURCE_DIR}/${layer}/*.h")
  list(APPEND files ${found})
endforeach()
list(REMOVE_DUPLICATES files)
list(SORT files)

set(violations 0)
set(pairs)
foreach(src IN LISTS files)
  quelvar_layer_of("${src}" from)
  list(FIND QUELVAR_LAYERS "${from}" from_rank)
  file(STRINGS "${SOURCE_DIR}/${src}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" target "${line}")
    quelvar_layer_of("${target}" to)
    if(to STREQUAL "")
      continue()
    endif()
    list(FIND QUELVAR_LAYERS "${to}" to_rank)
    if(NOT from STREQUAL to)
      string(REPLACE "/" "." key "${from}__${to}")
      if(NOT DEFINED count_${key})
        set(count_${key} 0)
        list(APPEND pairs "${from}__${to}")
      endif()
      math(EXPR count_${key} "${count_${key}} + 1")
    endif()
    if(to_rank LESS from_rank)
      message("upward include: ${src} (${from}) includes ${target} (${to})")
      math(EXPR violations "${violations} + 1")
    endif()
  endforeach()
endforeach()

if(MODE STREQUAL "table")
  list(SORT pairs)
  foreach(pair IN LISTS pairs)
    string(REPLACE "/" "." key "${pair}")
    string(REPLACE "__" " -> " shown "${pair}")
    message("${count_${key}}\t${shown}")
  endforeach()
  return()
endif()

if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) point up the layer table")
endif()
message("layers hold: no include points up")
