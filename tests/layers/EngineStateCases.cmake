# The engine state check itself, on small trees planted in a scratch folder:
# it must find a mutable variable at namespace scope, a static one in a
# function and in a class (in the rules, the solver, the explanations and
# the expression model, their subfolders too), pass constant tables,
# functions and locals, and pass the expression model's pools and caches
# only under their own names in their own files.
# Run as a script:
#   cmake -DCHECK=<cmake/CheckEngineState.cmake> -DWORK=<scratch folder> -P EngineStateCases.cmake

if(NOT CHECK OR NOT WORK)
  message(FATAL_ERROR "CHECK and WORK must be given")
endif()

set(failures 0)

include("${CMAKE_CURRENT_LIST_DIR}/PlantedTrees.cmake")

plant_alone("${WORK}/counter" simplify/Counter.cpp
      "namespace {\n\nint passes = 0@\n\n} // namespace\n\nvoid Count()\n{\n    ++passes@\n}\n")
expect("a counter in an anonymous namespace" "${WORK}/counter"
       "mutable state: simplify/Counter.cpp:3: int passes = 0")

plant_alone("${WORK}/hook" solve/Hook.cpp
      "using Hook = void (*)()@\nHook installed = nullptr@\n")
expect("a function pointer at namespace scope" "${WORK}/hook"
       "mutable state: solve/Hook.cpp:2: Hook installed = nullptr")

plant_alone("${WORK}/local" solve/Local.cpp
      "int Next()\n{\n    static int next = 0@\n    return ++next@\n}\n")
expect("a static variable in a function" "${WORK}/local"
       "mutable state: solve/Local.cpp:3: static int next = 0")

plant_alone("${WORK}/member" simplify/Member.h
      "#pragma once\n\nclass Member\n{\npublic:\n    static int bound@\n    static int Bound()@\n}@\n")
expect("a static data member" "${WORK}/member"
       "mutable state: simplify/Member.h:6: static int bound")

plant_alone("${WORK}/panel" explain/Panel.h
      "#pragma once\n\nclass Panel\n{\npublic:\n    static bool betweenLines@\n}@\n")
expect("a static data member of the explanations" "${WORK}/panel"
       "mutable state: explain/Panel.h:6: static bool betweenLines")

plant_alone("${WORK}/texts" explain/texts/Shown.cpp
      "namespace {\n\nint shown = 0@\n\n} // namespace\n")
expect("a counter in a folder of the explanations" "${WORK}/texts"
       "mutable state: explain/texts/Shown.cpp:3: int shown = 0")

plant_alone("${WORK}/answerer" solve/Answerer.h
      "#pragma once\n\n#include <functional>\n\nclass Answerer\n{\npublic:\n    static std::function<bool(int &rows)> answer@\n}@\n")
expect("a static function object, whose type has brackets" "${WORK}/answerer"
       "mutable state: solve/Answerer.h:8: static std::function")

plant_alone("${WORK}/templated" simplify/Templated.cpp
      "namespace {\n\nstd::vector<const char *> names@\n\n} // namespace\n")
expect("a container of constants, itself mutable" "${WORK}/templated"
       "mutable state: simplify/Templated.cpp:3: std::vector<const char *> names")

plant_alone("${WORK}/operator" explain/Shape.cpp
      "bool Shape::operator==(const Shape &other) const\n{\n    return size == other.size@\n}\n\nbool operator!=(const Shape &a, const Shape &b)\n{\n    return !(a == b)@\n}\n")
expect("an operator defined at namespace scope" "${WORK}/operator" "")

plant_alone("${WORK}/tables" simplify/Tables.cpp
      "namespace {\n\nconstexpr int kStage = 4@\nconst char *const kNames[] = {\"a\", \"b\"}@\nconst QString kText = QStringLiteral(\"x\")@\n\nint Twice(int value)\n{\n    int result = value * 2@\n    return result@\n}\n\n} // namespace\n\nclass Tables@\nstatic constexpr int kMore = 1@\nstatic int Helper(int a = 0)@\n")
expect("constant tables, functions and locals" "${WORK}/tables" "")

plant_alone("${WORK}/matrixsize" expr/edit/MatrixSizeChoice.h
      "#pragma once\n\nclass MatrixSizeChoice\n{\npublic:\n    static int lastRows@\n    static int lastColumns@\n}@\n")
expect("a last choice kept in the expression model" "${WORK}/matrixsize"
       "mutable state: expr/edit/MatrixSizeChoice.h:6: static int lastRows")

plant_alone("${WORK}/pool" expr/NodePool.cpp
      "namespace {\n\nthread_local Lists lists@\nthread_local Keeper keeper@\n\n} // namespace\n")
expect("the node pool, memory kept in its own file" "${WORK}/pool" "")

plant_alone("${WORK}/elsewhere" expr/Lines.cpp
      "namespace {\n\nthread_local Lists lists@\n\n} // namespace\n")
expect("a pool's name in another file of the expression model" "${WORK}/elsewhere"
       "mutable state: expr/Lines.cpp:3: thread_local Lists lists")

plant_alone("${WORK}/another" expr/NodePool.cpp
      "namespace {\n\nthread_local Lists lists@\nint lastPage = 0@\n\n} // namespace\n")
expect("a new variable beside the node pool" "${WORK}/another"
       "mutable state: expr/NodePool.cpp:4: int lastPage = 0")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) of the engine state check failed")
endif()
