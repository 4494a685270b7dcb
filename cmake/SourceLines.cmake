# The lines of a source text as a CMake list, for the checks that read the
# sources line by line. A CMake list splits at ';' and holds together what
# stands in brackets, so in the lines ';', '[' and ']' stand as @SEMI@,
# @LB@ and @RB@; quelvar_shown_line gives a line back as it was written,
# without its semicolons, for a report.

function(quelvar_source_lines text out)
  string(REPLACE ";" "@SEMI@" text "${text}")
  string(REPLACE "[" "@LB@" text "${text}")
  string(REPLACE "]" "@RB@" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

function(quelvar_shown_line line out)
  string(REPLACE "@SEMI@" "" shown "${line}")
  string(REPLACE "@LB@" "[" shown "${shown}")
  string(REPLACE "@RB@" "]" shown "${shown}")
  string(STRIP "${shown}" shown)
  set(${out} "${shown}" PARENT_SCOPE)
endfunction()

# Ends a check: its faults, one a line, fail the script; with none it says
# what it found clean.
function(quelvar_report_faults faults clean)
  if(faults)
    string(REPLACE ";" "\n" report "${faults}")
    message(FATAL_ERROR "${report}")
  endif()
  message("${clean}")
endfunction()
