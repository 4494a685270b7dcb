# Checks that every #include in the program's sources points down the layer
# table, so the expression model and the engine never pull in the page or the
# window; and that no member function is defined in a folder above the one
# that declares its class, which no include would show but the linker would
# (a class of the expression model whose members run the solver). Run as a
# script:
#   cmake -DSOURCE_DIR=<tree> -P cmake/CheckLayers.cmake             check, fail on either fault
#   cmake -DSOURCE_DIR=<tree> -DMODE=table -P cmake/CheckLayers.cmake  print include counts per folder pair
#
# The layer table, top to bottom. A file belongs to the longest folder that
# holds it; an include may name a file of its own layer or of one below.
set(QUELVAR_LAYERS
  startup
  window
  wizard
  document
  problem
  graph
  ui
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

# Member definitions. A class is declared where a line opens it (class or
# struct and its name, not followed by ';'), in a header or a source file;
# a definition is a line at column 0 that names Class::member( and is no
# statement (no ';' at its end, no '=' or '(' before the name). A member
# defined in a higher layer than every declaration of its class is a fault;
# a class declared in the defining file's own layer (a local class of the
# same name) is not.
foreach(src IN LISTS files)
  quelvar_layer_of("${src}" layer)
  list(FIND QUELVAR_LAYERS "${layer}" rank)
  file(STRINGS "${SOURCE_DIR}/${src}" declarations
       REGEX "^[ \t]*(class|struct)[ \t]+[A-Za-z_][A-Za-z0-9_]*([ \t]+final)?[ \t]*($|[:{])")
  foreach(line IN LISTS declarations)
    string(REGEX REPLACE "^[ \t]*(class|struct)[ \t]+([A-Za-z_][A-Za-z0-9_]*).*" "\\2" name "${line}")
    list(APPEND declared_in_${name} ${rank})
  endforeach()
endforeach()

set(upward_definitions 0)
foreach(src IN LISTS files)
  quelvar_layer_of("${src}" layer)
  list(FIND QUELVAR_LAYERS "${layer}" rank)
  file(STRINGS "${SOURCE_DIR}/${src}" definitions
       REGEX "^[A-Za-z_~].*[A-Za-z0-9_]::~?[A-Za-z_][A-Za-z0-9_]*[ \t]*\\(")
  foreach(line IN LISTS definitions)
    if(line MATCHES ";[ \t]*$")
      continue()
    endif()
    string(REGEX MATCH "([A-Za-z_][A-Za-z0-9_]*)::(~?[A-Za-z_][A-Za-z0-9_]*)[ \t]*\\(" named "${line}")
    set(class "${CMAKE_MATCH_1}")
    set(member "${CMAKE_MATCH_2}")
    string(FIND "${line}" "${named}" at)
    string(SUBSTRING "${line}" 0 ${at} before)
    if(before MATCHES "[=(]" OR NOT DEFINED declared_in_${class})
      continue()
    endif()
    set(lowest -1)
    foreach(declared IN LISTS declared_in_${class})
      if(declared GREATER lowest)
        set(lowest ${declared})
      endif()
    endforeach()
    set(highest ${lowest})
    foreach(declared IN LISTS declared_in_${class})
      if(declared LESS highest)
        set(highest ${declared})
      endif()
    endforeach()
    if(highest GREATER rank)
      list(GET QUELVAR_LAYERS ${highest} declared_layer)
      message("upward definition: ${src} (${layer}) defines ${class}::${member}, declared in ${declared_layer}")
      math(EXPR upward_definitions "${upward_definitions} + 1")
    endif()
  endforeach()
endforeach()

if(violations GREATER 0 OR upward_definitions GREATER 0)
  message(FATAL_ERROR "${violations} include(s) point up the layer table; "
                      "${upward_definitions} member(s) are defined above their class's folder")
endif()
message("layers hold: no include points up, no member is defined above its class")
