# The layer check itself, on small trees planted in a scratch folder: it must
# find a member defined in a folder above its class's and an include that
# points up, and pass the same trees without them. Run as a script:
#   cmake -DCHECK=<cmake/CheckLayers.cmake> -DWORK=<scratch folder> -P LayerCheckCases.cmake

if(NOT CHECK OR NOT WORK)
  message(FATAL_ERROR "CHECK and WORK must be given")
endif()

set(failures 0)

include("${CMAKE_CURRENT_LIST_DIR}/PlantedTrees.cmake")

set(header "// A planted class.\n#pragma once\n\nclass Planted\n{\npublic:\n    Planted()@\n    int Value() const@\n}@\n")
set(constructor "#include \"expr/Planted.h\"\n\nPlanted::Planted() {}\n")
set(value "#include \"expr/Planted.h\"\n\nint Planted::Value() const\n{\n    return 1@\n}\n")

# A fresh tree with the planted class declared in expr/ and its member
# Value defined in folder.
function(plant_class tree folder)
  file(REMOVE_RECURSE "${tree}")
  plant("${tree}" expr/Planted.h "${header}")
  plant("${tree}" expr/Planted.cpp "${constructor}")
  plant("${tree}" ${folder}/PlantedValue.cpp "${value}")
endfunction()

plant_class("${WORK}/above" solve)
expect("a member defined in a folder above its class's" "${WORK}/above"
       "upward definition: solve/PlantedValue.cpp (solve) defines Planted::Value, declared in expr")

plant_class("${WORK}/own" expr)
expect("members defined in their class's own folder" "${WORK}/own" "")

# A class of the same name that a higher folder declares for itself, and a
# call of a member in a statement at the start of a line, are no definitions
# above the class.
plant_class("${WORK}/local" expr)
plant("${WORK}/local" solve/Local.cpp
      "struct Planted\n{\n    int Value() const@\n}@\n\nint Planted::Value() const\n{\n    return 2@\n}\n")
plant("${WORK}/local" graph/Call.cpp
      "#include \"expr/Planted.h\"\n\nconst int planted = Planted::Value(\n    Planted())@\n")
expect("a local class of the same name, and calls" "${WORK}/local" "")

plant_class("${WORK}/include" expr)
plant("${WORK}/include" expr/Planted.cpp
      "#include \"expr/Planted.h\"\n#include \"solve/Solver.h\"\n\nPlanted::Planted() {}\n")
plant("${WORK}/include" solve/Solver.h "#pragma once\n")
expect("an include that points up" "${WORK}/include"
       "upward include: expr/Planted.cpp (expr) includes solve/Solver.h (solve)")

# The start-up tops the table and may include the window; the pictures and
# message boxes sit below the graph and above the services, and reach neither
# the graph nor the start-up.
file(REMOVE_RECURSE "${WORK}/startup")
plant("${WORK}/startup" startup/Main.cpp
      "#include \"window/Window.h\"\n#include \"ui/Box.h\"\n#include \"app/Settings.h\"\n")
plant("${WORK}/startup" window/Window.h "#pragma once\n#include \"ui/Box.h\"\n")
plant("${WORK}/startup" graph/Plot.h "#pragma once\n#include \"ui/Box.h\"\n")
plant("${WORK}/startup" ui/Box.h "#pragma once\n#include \"app/Settings.h\"\n")
plant("${WORK}/startup" app/Settings.h "#pragma once\n")
expect("the start-up over the window, the pictures over the services" "${WORK}/startup" "")

plant("${WORK}/startup" ui/Box.cpp "#include \"ui/Box.h\"\n#include \"graph/Plot.h\"\n")
expect("a message box that includes the graph" "${WORK}/startup"
       "upward include: ui/Box.cpp (ui) includes graph/Plot.h (graph)")

plant("${WORK}/startup" ui/Box.cpp "#include \"ui/Box.h\"\n")
plant("${WORK}/startup" app/Settings.cpp "#include \"startup/Main.h\"\n")
plant("${WORK}/startup" startup/Main.h "#pragma once\n")
expect("a service that includes the start-up" "${WORK}/startup"
       "upward include: app/Settings.cpp (app) includes startup/Main.h (startup)")

file(REMOVE_RECURSE "${WORK}")
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) of the layer check went wrong")
endif()
