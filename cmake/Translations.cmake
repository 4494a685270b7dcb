# The translations: resources/translations/Quelvar.<code>.ts are compiled
# into the program folder's Languages/ as Quelvar.<code>.qm. English is also
# installed as the plain Quelvar.qm, which the translator's search falls back
# to for a language without a file of its own; the language check against
# "main-lang" then decides whether that language may run.
set(QUELVAR_TS_DIR "${CMAKE_SOURCE_DIR}/resources/translations")
set(QUELVAR_LANGUAGES_DIR "${QUELVAR_PROGRAM_DIR}/Languages")
file(GLOB QUELVAR_TS_FILES CONFIGURE_DEPENDS "${QUELVAR_TS_DIR}/Quelvar.*.ts")

set(_qm_files)
foreach(_ts IN LISTS QUELVAR_TS_FILES)
  get_filename_component(_file "${_ts}" NAME)
  string(REGEX REPLACE "^Quelvar\\.(.*)\\.ts$" "\\1" _code "${_file}")
  set(_qm "${QUELVAR_LANGUAGES_DIR}/Quelvar.${_code}.qm")
  set(_commands COMMAND Qt5::lrelease -silent "${_ts}" -qm "${_qm}")
  set(_outputs "${_qm}")
  if(_code STREQUAL "en")
    list(APPEND _commands COMMAND "${CMAKE_COMMAND}" -E copy "${_qm}" "${QUELVAR_LANGUAGES_DIR}/Quelvar.qm")
    list(APPEND _outputs "${QUELVAR_LANGUAGES_DIR}/Quelvar.qm")
  endif()
  add_custom_command(
    OUTPUT ${_outputs}
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${QUELVAR_LANGUAGES_DIR}"
    ${_commands}
    DEPENDS "${_ts}"
    COMMENT "Compiling translation Quelvar.${_code}"
    VERBATIM)
  list(APPEND _qm_files ${_outputs})
endforeach()

add_custom_target(translations ALL DEPENDS ${_qm_files})
add_dependencies(quelvar translations)

# Refreshes the .ts sources from the code: lupdate collects every text, the
# English file gets its own texts as translations (it ships complete), and
# lconvert writes each file back in Qt's canonical layout. Locations are left
# out so that moving code does not change the files. The explanation texts
# declare their context with a macro of their own that lupdate reads as Qt's
# (app/Translators.h); the matrix texts go through a Translate(context,
# source, comment) of their own, read as QCoreApplication::translate.
set(_source_dirs)
foreach(_dir IN LISTS QUELVAR_SOURCE_DIRS ITEMS forms)
  if(IS_DIRECTORY "${CMAKE_SOURCE_DIR}/${_dir}")
    list(APPEND _source_dirs "${CMAKE_SOURCE_DIR}/${_dir}")
  endif()
endforeach()
set(_update_commands)
foreach(_ts IN LISTS QUELVAR_TS_FILES)
  list(APPEND _update_commands
    COMMAND Qt5::lupdate -silent -no-obsolete -locations none -extensions cpp,h,ui
            -tr-function-alias Q_DECLARE_TR_FUNCTIONS+=QUELVAR_DECLARE_TR_FUNCTIONS,translate+=Translate
            -I "${CMAKE_SOURCE_DIR}" ${_source_dirs} -ts "${_ts}")
  get_filename_component(_file "${_ts}" NAME)
  if(_file STREQUAL "Quelvar.en.ts")
    list(APPEND _update_commands
      COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=minimal ASAN_OPTIONS=detect_leaks=0
              $<TARGET_FILE:qvtsfill> "${_ts}")
  endif()
  list(APPEND _update_commands COMMAND Qt5::lconvert -locations none -i "${_ts}" -o "${_ts}")
endforeach()
add_custom_target(update_translations
  ${_update_commands}
  DEPENDS qvtsfill
  WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
  COMMENT "Refreshing resources/translations from the sources"
  VERBATIM)
