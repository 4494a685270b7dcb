# Checks that the installed translators change only through Translators
# (app/Translators.cpp): the cached translations of the explanation texts
# stay right only because every install, removal and load there is counted.
# A source or test file that calls installTranslator or removeTranslator,
# or that names QTranslator and calls a load() on something, fails. Run as a
# script:
#   cmake -DSOURCE_DIR=<tree> -P cmake/CheckTranslators.cmake
#
# The check reads words, not types: a file that names QTranslator keeps its
# other loads (an atomic's, a library's) in another file.
set(QUELVAR_CHECKED_FOLDERS app expr explain simplify solve problem ui graph document wizard window
                            startup platform tests bench tools)
set(QUELVAR_TRANSLATOR_DOOR app/Translators.h app/Translators.cpp)

include("${CMAKE_CURRENT_LIST_DIR}/SourceLines.cmake")

if(NOT SOURCE_DIR)
  get_filename_component(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()

set(faults "")
foreach(folder IN LISTS QUELVAR_CHECKED_FOLDERS)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
  foreach(file IN LISTS files)
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
    list(FIND QUELVAR_TRANSLATOR_DOOR "${name}" door)
    if(door GREATER -1)
      continue()
    endif()
    file(READ "${file}" text)
    set(names_translator FALSE)
    if(text MATCHES "QTranslator")
      set(names_translator TRUE)
    elseif(NOT text MATCHES "(install|remove)Translator")
      continue()
    endif()
    quelvar_source_lines("${text}" lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "(install|remove)Translator *\\("
         OR (names_translator AND line MATCHES "(\\.|->) *load *\\("))
        quelvar_shown_line("${line}" shown)
        list(APPEND faults "translator changed outside Translators: ${name}:${number}: ${shown}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  # One line each, unwrapped, so that a file and line can be read off.
  foreach(fault IN LISTS faults)
    message("${fault}")
  endforeach()
  list(LENGTH faults count)
  message(FATAL_ERROR "${count} translator change(s) outside Translators")
endif()
message("Translators change only through app/Translators.cpp")
