# The settings write check itself, on small trees planted in a scratch
# folder: it must find an assignment, a keeper, a taken address, a non-const
# reference to the record, the settings opened for a change and a read past
# the run's choice, and pass reads, comparisons, a run's own choice and
# writes and the user's choices read in a folder above the problem commands.
# Run as a script:
#   cmake -DCHECK=<cmake/CheckSettingsWrites.cmake> -DWORK=<scratch folder> -P SettingsWriteCases.cmake

if(NOT CHECK OR NOT WORK)
  message(FATAL_ERROR "CHECK and WORK must be given")
endif()

set(failures 0)

include("${CMAKE_CURRENT_LIST_DIR}/PlantedTrees.cmake")

# A long report is wrapped: the cases expect the place of the write.

plant_alone("${WORK}/assigned" simplify/Method.cpp
      "void Switch(Data &problem)\n{\n    problem.quadraticMethod = kFormulaMethod@\n}\n")
expect("a method assigned by a rule" "${WORK}/assigned"
       "settings write: simplify/Method.cpp:3:")

plant_alone("${WORK}/kept" solve/Level.cpp
      "void Quiet(StepContext &context)\n{\n    StepFieldKeeper level(context.problem->visibilityLevel, 1)@\n}\n")
expect("a level kept for a run" "${WORK}/kept"
       "settings write: solve/Level.cpp:3:")

plant_alone("${WORK}/address" problem/Notation.cpp
      "void Flip(Data *problem)\n{\n    bool *notation = &problem->intervalNotation@\n    *notation = false@\n}\n")
expect("the address of a setting taken" "${WORK}/address"
       "settings write: problem/Notation.cpp:3:")

plant_alone("${WORK}/record" problem/Trial.cpp
      "void Back(Data &problem, const ProblemSettings &kept)\n{\n    static_cast<ProblemSettings &>(problem) = kept@\n}\n")
expect("the whole record written" "${WORK}/record"
       "settings write: problem/Trial.cpp:3:")

plant_alone("${WORK}/stepped" solve/Unit.cpp
      "void Next(Data &problem)\n{\n    ++problem.angleUnit@\n}\n")
expect("a setting stepped" "${WORK}/stepped"
       "settings write: solve/Unit.cpp:3:")

plant_alone("${WORK}/opened" solve/Opened.cpp
      "void Formula(Data *problem)\n{\n    problem->EditSettings().quadraticMethod = 2@\n}\n")
expect("the settings opened for a change" "${WORK}/opened"
       "settings write: solve/Opened.cpp:3:")

plant_alone("${WORK}/past" solve/Past.cpp
      "bool Quiet(const StepContext &context)\n{\n    return context.problem->UserSettings().visibilityLevel < 3@\n}\n")
expect("the user's level read past the run's" "${WORK}/past"
       "settings read past the run's choice: solve/Past.cpp:3:")

plant_alone("${WORK}/reads" simplify/Reads.cpp
      "bool Formula(const Data &problem, const ProblemSettings &settings)\n{\n    // problem.quadraticMethod = 2 would be a write\n    const bool all = problem.visibilityLevel == 4 && problem.realArithmetic@\n    StepFieldKeeper level(problem.RunVisibilityLevelField(), 1)@\n    int method = problem.QuadraticMethod()@\n    return all && settings.quadraticMethod != method@\n}\n")
plant("${WORK}/reads" window/Menus.cpp
      "void Apply(Data *problem, int method)\n{\n    problem->quadraticMethod = method@\n}\n")
plant("${WORK}/reads" document/Save.cpp
      "void Save(Data *problem, Parameters &saved)\n{\n    saved.quadratic = problem->UserSettings().quadraticMethod@\n    problem->EditSettings().angleUnit = saved.angle@\n}\n")
expect("reads, a run's own choice and the window's writes" "${WORK}/reads" "")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) of the settings write check failed")
endif()
