# Checks that the engine's folders (the rules, the solver, the explanations
# and the expression model, with their subfolders) keep no state of their
# own between passes: no variable at namespace scope and no static variable,
# in a function or a class, unless it is const or constexpr (tables). What a
# pass must remember or report lives in the problem and the records it
# points at, so that two problems never see each other's counts, bounds or
# observers; what an explanation shows depends on what its request hands in
# (where the panel stands), not on what a panel last did; what a line or a
# page last chose (a matrix size) belongs to the page or the window. Run as
# a script:
#   cmake -DSOURCE_DIR=<tree> -P cmake/CheckEngineState.cmake
#
# The check reads the layout clang-format gives: a namespace-scope
# declaration starts at column 0, a continuation line never does.
set(QUELVAR_STATELESS_FOLDERS simplify solve explain expr)

# The expression model keeps memory, not meaning, from one problem to the
# next, each variable named here with its file: its per-thread node pool and
# the pool's keeper (NodePool.cpp), the per-thread pool of tree records and
# the mark that the thread's pool is gone (edit/TreeShape.cpp), the font
# metrics cache (CachedFontMetrics.cpp), and the count of fonts asked for
# (FontRequests.cpp), which only tells that a solve measured nothing. A
# variable of the same name in another file is state like any other.
set(QUELVAR_ENGINE_MEMORY
    expr/NodePool.cpp:lists
    expr/NodePool.cpp:keeper
    expr/edit/TreeShape.cpp:pool
    expr/edit/TreeShape.cpp:poolGone
    expr/CachedFontMetrics.cpp:cache
    expr/FontRequests.cpp:requests)

include("${CMAKE_CURRENT_LIST_DIR}/SourceLines.cmake")

if(NOT SOURCE_DIR)
  get_filename_component(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()

# Words that start a column-0 line that declares no variable.
set(no_variable
    "^(using|typedef|class|struct|union|enum|namespace|template|return|friend|extern|static_assert|Q_[A-Z_]+)[^A-Za-z0-9_]")
# A declaration: a type, then a name (qualified for a static member's
# definition), an optional array size, an optional initialiser. Brackets
# and semicolons stand as @LB@, @RB@ and @SEMI@ (cmake/SourceLines.cmake).
set(declaration
    "^[A-Za-z_][A-Za-z0-9_:<>,*& ]*[ *&][A-Za-z_][A-Za-z0-9_:]*( *@LB@[^@]*@RB@)* *(=.*|{.*)?$")

set(faults "")
foreach(folder IN LISTS QUELVAR_STATELESS_FOLDERS)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
  foreach(file IN LISTS files)
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
    file(READ "${file}" text)
    quelvar_source_lines("${text}" lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      # The part before an initialiser tells a function from a variable;
      # brackets inside template arguments (a function type) and the '=' of
      # an operator's name do not count.
      string(REGEX REPLACE "<[^;]*>" "<>" head "${line}")
      string(REGEX REPLACE "operator[^(]*\\(" "operator(" head "${head}")
      string(REGEX REPLACE "=.+" "" head "${head}")
      if(head MATCHES "\\(" OR head MATCHES "(^|[^A-Za-z0-9_])(const|constexpr)([^A-Za-z0-9_]|$)")
        continue()
      endif()
      set(mutable FALSE)
      if(line MATCHES "^[ ]*(static|thread_local) ")
        set(mutable TRUE)
      elseif(line MATCHES "^[A-Za-z_]" AND NOT line MATCHES "${no_variable}")
        string(REGEX REPLACE " *//.*" "" statement "${line}")
        string(REGEX REPLACE "@SEMI@ *$" "" statement "${statement}")
        if(statement MATCHES "${declaration}")
          set(mutable TRUE)
        endif()
      endif()
      if(mutable)
        # The declared name: the last word before an initialiser or an
        # array size.
        string(REGEX REPLACE " *//.*" "" declared "${line}")
        string(REGEX REPLACE " *(=|{|@LB@|@SEMI@).*$" "" declared "${declared}")
        string(REGEX MATCH "[A-Za-z_][A-Za-z0-9_]*$" variable "${declared}")
        list(FIND QUELVAR_ENGINE_MEMORY "${name}:${variable}" kept)
        if(kept GREATER -1)
          set(mutable FALSE)
        endif()
      endif()
      if(mutable)
        quelvar_shown_line("${line}" shown)
        list(APPEND faults "mutable state: ${name}:${number}: ${shown}")
      endif()
    endforeach()
  endforeach()
endforeach()

string(REPLACE ";" ", " folders "${QUELVAR_STATELESS_FOLDERS}")
quelvar_report_faults("${faults}" "No mutable namespace-scope or static variable in ${folders}")
