# Checks that the rules, the solver and the problem commands never write the
# user's settings of a problem (ProblemSettings: the choices copied from the
# main window and saved with the worksheet). A run that needs another method,
# level, notation or arithmetic for a while makes it its own choice in the
# step state (StepState::UseQuadraticMethod, or a keeper on one of the run's
# fields); the settings stay the user's. Writes found: an assignment, an
# increment, a keeper or a reference on a settings field, a non-const
# reference to the whole record, and the problem's settings opened for a
# change (Data::EditSettings). The problem hides the fields themselves; there
# the settings are read as the run works with them (Data::VisibilityLevel and
# the like), never as the user chose them past the run's own choice
# (Data::UserSettings, which the worksheet and the window read). Run as a
# script:
#   cmake -DSOURCE_DIR=<tree> -P cmake/CheckSettingsWrites.cmake
set(QUELVAR_SETTINGS_READERS simplify solve problem)
set(QUELVAR_SETTINGS_FIELDS
    realArithmetic intervalNotation angleUnit systemMethod quadraticMethod
    graphAfterSolution openGraphWindow visibilityLevel)

include("${CMAKE_CURRENT_LIST_DIR}/SourceLines.cmake")

if(NOT SOURCE_DIR)
  get_filename_component(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()

string(REPLACE ";" "|" fields "${QUELVAR_SETTINGS_FIELDS}")
# A member access to a settings field; what stands after it ends the name.
set(member "(\\.|->)(${fields})([^A-Za-z0-9_]|$)")
# The field assigned or stepped: x.field = ..., x->field += ..., x.field++.
set(assigned "(\\.|->)(${fields}) *([-+*/%|&^]?=[^=]|\\+\\+|--)")
# Stepped before: ++x.field.
set(stepped "(\\+\\+|--) *[A-Za-z_][A-Za-z0-9_.>()*-]*(\\.|->)(${fields})([^A-Za-z0-9_]|$)")
# Handed to something that may change it: a keeper, std::exchange or
# std::swap, or its address taken (&x.field, but not a && b).
set(handed "(Keeper[A-Za-z0-9_<>]* +[A-Za-z_][A-Za-z0-9_]* *[({]|std::exchange *\\(|std::swap *\\()[^;]*(\\.|->)(${fields})([^A-Za-z0-9_]|$)")
set(address "(^|[^&])& *[A-Za-z_][A-Za-z0-9_.>()*-]*(\\.|->)(${fields})([^A-Za-z0-9_(]|$)")
# The whole record reached for writing.
set(record "ProblemSettings *&")
# The problem's settings opened for a change, or read past the run's choice.
set(opened "(\\.|->) *EditSettings *\\(")
set(past "(\\.|->) *UserSettings *\\(")

set(faults "")
foreach(folder IN LISTS QUELVAR_SETTINGS_READERS)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
  list(SORT files)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
    file(READ "${file}" text)
    quelvar_source_lines("${text}" lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      string(REGEX REPLACE "//.*" "" code "${line}")
      set(write FALSE)
      if(code MATCHES "${member}" AND (code MATCHES "${assigned}" OR code MATCHES "${stepped}"
                                      OR code MATCHES "${handed}" OR code MATCHES "${address}"))
        set(write TRUE)
      endif()
      string(REGEX REPLACE "const +ProblemSettings" "" unconst "${code}")
      if(unconst MATCHES "${record}" OR code MATCHES "${opened}")
        set(write TRUE)
      endif()
      if(write)
        quelvar_shown_line("${line}" shown)
        list(APPEND faults "settings write: ${name}:${number}: ${shown}")
      elseif(code MATCHES "${past}")
        quelvar_shown_line("${line}" shown)
        list(APPEND faults "settings read past the run's choice: ${name}:${number}: ${shown}")
      endif()
    endforeach()
  endforeach()
endforeach()

string(REPLACE ";" ", " folders "${QUELVAR_SETTINGS_READERS}")
quelvar_report_faults("${faults}"
                      "No write to the problem's settings in ${folders}, and no read past the run's choice")
