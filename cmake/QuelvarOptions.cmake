# Build settings of the product. The cipher key and IV seal every package,
# feature file, exam and stored password: they were chosen once and must be
# kept, or files written by earlier builds become unreadable.
set(QUELVAR_AES_KEY_HEX "83eeaffe09be803b8e8d43fb355835b3d36d0601a50ff0c4afee7d68954fa237"
    CACHE STRING "AES-256 key of the encrypted container (64 hex digits)")
set(QUELVAR_AES_IV_HEX "6866e416db2f0b9f9fcb08e9b9724a8b"
    CACHE STRING "Initialisation vector of the encrypted container (32 hex digits)")
string(LENGTH "${QUELVAR_AES_KEY_HEX}" _key_len)
string(LENGTH "${QUELVAR_AES_IV_HEX}" _iv_len)
if(NOT _key_len EQUAL 64 OR NOT QUELVAR_AES_KEY_HEX MATCHES "^[0-9a-fA-F]+$")
  message(FATAL_ERROR "QUELVAR_AES_KEY_HEX must be 64 hexadecimal digits")
endif()
if(NOT _iv_len EQUAL 32 OR NOT QUELVAR_AES_IV_HEX MATCHES "^[0-9a-fA-F]+$")
  message(FATAL_ERROR "QUELVAR_AES_IV_HEX must be 32 hexadecimal digits")
endif()
# The header carries the bytes as C initialisers.
string(REGEX REPLACE "([0-9a-fA-F][0-9a-fA-F])" "0x\\1," QUELVAR_AES_KEY_BYTES "${QUELVAR_AES_KEY_HEX}")
string(REGEX REPLACE "([0-9a-fA-F][0-9a-fA-F])" "0x\\1," QUELVAR_AES_IV_BYTES "${QUELVAR_AES_IV_HEX}")

set(QUELVAR_LEVEL "full" CACHE STRING "Level of the installation: middle-school, high-school, college or full")
set_property(CACHE QUELVAR_LEVEL PROPERTY STRINGS middle-school high-school college full)
if(NOT QUELVAR_LEVEL MATCHES "^(middle-school|high-school|college|full)$")
  message(FATAL_ERROR "QUELVAR_LEVEL must be middle-school, high-school, college or full")
endif()
option(QUELVAR_DEVEL "Development build: the level package adds level-devel" OFF)

option(QUELVAR_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(QUELVAR_SANITIZE)
  # A target whose QUELVAR_PLAIN_CODE property is set (the test programs'
  # own code, see QUELVAR_PLAIN_TESTS) is compiled without the checks; it
  # still links the sanitizer runtime, which checks every allocation.
  set(_checked "$<NOT:$<BOOL:$<TARGET_PROPERTY:QUELVAR_PLAIN_CODE>>>")
  add_compile_options("$<${_checked}:-fsanitize=address,undefined,float-cast-overflow>"
                      "$<${_checked}:-fno-sanitize-recover=all>" -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# A tree built only to run the tests (CI) needs from the debug information
# just what sanitizer reports print: functions, files and lines. Line tables
# alone take about half the time to compile and link that full debug
# information does.
option(QUELVAR_LINE_TABLES "Debug information as line tables only (-g1)" OFF)
if(QUELVAR_LINE_TABLES)
  # The last -g option wins over the build type's -g.
  add_compile_options(-g1)
endif()

# The Qt and standard headers that nearly every unit includes are compiled
# once per target instead of once per unit; the test programs share one
# compiled copy with their support library.
option(QUELVAR_PCH "Precompile the common Qt headers" OFF)
# The engine's list holds Qt Core and Gui headers only; the layers above add
# the widgets, dialogs and the DOM that their units include most.
set(QUELVAR_ENGINE_PCH_HEADERS
  <QString> <QStringList> <QList> <QObject> <QCoreApplication> <QVariant> <QMap> <QHash>
  <QPainter> <QFont> <QFontMetrics> <QColor> <QRect> <QImage>
  <memory> <vector> <functional> <algorithm> <cmath>)
set(QUELVAR_PCH_HEADERS ${QUELVAR_ENGINE_PCH_HEADERS}
  <QApplication> <QWidget> <QPushButton> <QLabel> <QLineEdit> <QCheckBox> <QComboBox>
  <QDialog> <QMessageBox> <QMenu> <QAction> <QVBoxLayout> <QHBoxLayout> <QKeyEvent>
  <QTimer> <QPointer> <QPrinter> <QDomDocument> <QDomElement>)

# Where the build carries debug information, the linker compresses it in
# every program (debuggers and sanitizer reports read it as before); a build
# without (the test tree CI builds) would only spend each link compressing
# the sanitizer runtime's.
include(CheckLinkerFlag)
string(TOUPPER "${CMAKE_BUILD_TYPE}" _build_type)
if("${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${_build_type}}" MATCHES "(^| )-g($|[ 123])")
  set(QUELVAR_DEBUG_INFO ON)
else()
  set(QUELVAR_DEBUG_INFO OFF)
endif()
check_linker_flag(CXX "LINKER:--compress-debug-sections=zlib" QUELVAR_LINKER_COMPRESSES_DEBUG)
if(QUELVAR_LINKER_COMPRESSES_DEBUG AND (QUELVAR_DEBUG_INFO OR QUELVAR_LINE_TABLES))
  add_link_options(LINKER:--compress-debug-sections=zlib)
endif()
# A test tree links some two hundred small programs side by side; lld would
# start threads for each of them, which only costs time when every core is
# busy linking already.
check_linker_flag(CXX "LINKER:--threads=1" QUELVAR_LINKER_THREADS)

# Test programs' own sources compiled as written (the core they drive keeps
# the build type's optimisation, sanitizer checks and debug information): a
# test tree that is built once and run once, as in CI, spends most of its
# compiling on the test programs' data tables. Without the checks and the
# debug information a test unit takes about half the time; a report from the
# sanitizers still names the test function, and a failed check its line.
option(QUELVAR_PLAIN_TESTS "Compile the test programs' own sources with -O0, without sanitizer checks or debug information" OFF)
# quelvar_plain_code(<target> [UNOPTIMISED]): compile the sources of a test
# or benchmark program, or of the tests' helpers, as QUELVAR_PLAIN_TESTS
# says; the helpers keep the build type's optimisation, for the checks they
# repeat over every step of a test.
function(quelvar_plain_code target)
  if(QUELVAR_PLAIN_TESTS)
    set_target_properties(${target} PROPERTIES QUELVAR_PLAIN_CODE ON)
    target_compile_options(${target} PRIVATE -g0)
    if("UNOPTIMISED" IN_LIST ARGN)
      target_compile_options(${target} PRIVATE -O0)
    endif()
  endif()
endfunction()

# The window, wizard, document, graph and ui layers compiled without
# optimisation in a test tree: with the sanitizers, an optimised unit of
# theirs takes twice as long to compile, and the tests spend their time in
# the engine below them, which keeps the build type's optimisation.
option(QUELVAR_UNOPTIMISED_UI "Compile the window, wizard, document, graph and ui layers with -O0 (for test trees)" OFF)

# Working trees that only need to know whether the tests pass can leave the
# debug information out of the test programs (sanitizer reports still name
# the functions); a tree then needs a fraction of the disk.
option(QUELVAR_LEAN_TESTS "Link test programs without debug information" OFF)

# Relative relocations packed as bitmaps (DT_RELR) instead of one 24-byte
# entry each: the program carries some ten thousand of them, which a start
# reads and applies; packed, they take a few kilobytes instead of 250 and
# less of the start's memory. Linkers that do not know the option only warn
# (lld before 15), so the check makes its warnings errors.
check_linker_flag(CXX "LINKER:--fatal-warnings,-z,pack-relative-relocs"
                  QUELVAR_LINKER_PACKS_RELOCATIONS)
if(QUELVAR_LINKER_PACKS_RELOCATIONS)
  add_link_options(LINKER:-z,pack-relative-relocs)
endif()

# The step engine runs through many small functions spread over the core's
# units (node questions, the node pool, the rule tables); optimised at link
# time, the program inlines across units what no unit can alone, and the
# engine benchmark runs a tenth or more faster. The core's objects carry
# ordinary code as well, so the test programs link as before, without an
# optimising link each. Sanitizer and shared-core trees build as before.
option(QUELVAR_LTO "Optimise the program and the benchmarks at link time (g++)" ON)
