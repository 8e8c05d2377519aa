# Each test source compiled six to a unit keeps its names to itself: its code
# lies in
#   namespace {
#   namespace TORVANE_UNITY_ID {
# which the build defines anew for each source of a unit, so that no name of
# one source can meet a name of another (two sources that each define TOTAL,
# or a helper of the same name), and every name is the unit's own, as in a
# source compiled alone (GCC warns of a test class with a base of the
# anonymous namespace in a file that is not the unit's main one). Outside lie
# only preprocessor lines, the specializations of a shared harness's
# templates (template <>), which must lie in the harness's namespace, and the
# printers of the program's types (PrintTo), which GoogleTest looks for beside
# the type. A source that leaves anything else outside is named with its line,
# and the build stops before it compiles any of them.
# -D SOURCES=<the sources>  -D STAMP=<file written when every one keeps to the rule>
cmake_minimum_required(VERSION 3.25) # a list's empty elements (its blank lines) count
# Characters no source holds, which stand for those that a list of CMake
# reads: ; [ ] and \ would split or join the lines.
string(ASCII 28 semicolon)
string(ASCII 29 open_bracket)
string(ASCII 30 close_bracket)
string(ASCII 31 backslash)
set(failures "")
foreach(source IN LISTS SOURCES)
  file(READ ${source} text)
  string(REPLACE "\\" "${backslash}" text "${text}")
  string(REPLACE ";" "${semicolon}" text "${text}")
  string(REPLACE "[" "${open_bracket}" text "${text}")
  string(REPLACE "]" "${close_bracket}" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  # Each line as the compiler reads its braces (no comment, no preprocessor
  # line, no text or character literal), judged by how deep it starts: at the
  # top only the anonymous namespace, the harnesses' specializations and the
  # printers, in that namespace only TORVANE_UNITY_ID.
  set(number 0)
  set(depth 0)
  set(in_comment FALSE)
  set(continued FALSE)
  set(block "")
  set(statement_open FALSE)
  set(outside "")
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(continued OR line MATCHES "^[ \t]*#")
      set(continued FALSE)
      if(line MATCHES "${backslash}$")
        set(continued TRUE)
      endif()
      continue()
    endif()
    if(in_comment)
      if(NOT line MATCHES "\\*/")
        continue()
      endif()
      string(REGEX REPLACE "^.*\\*/" "" line "${line}")
      set(in_comment FALSE)
    endif()
    string(REGEX REPLACE "${backslash}." "_" line "${line}")
    string(REGEX REPLACE "\"[^\"]*\"" "\"\"" line "${line}")
    string(REGEX REPLACE "'[^']*'" "''" line "${line}")
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " line "${line}")
    string(REGEX REPLACE "//.*$" "" line "${line}")
    if(line MATCHES "/\\*")
      string(REGEX REPLACE "/\\*.*$" "" line "${line}")
      set(in_comment TRUE)
    endif()
    string(STRIP "${line}" statement)
    if(statement STREQUAL "")
      continue()
    endif()
    if(depth EQUAL 0)
      if(statement STREQUAL "namespace {")
        set(block names)
      elseif(statement MATCHES "^(template <>|void PrintTo\\()" OR statement_open)
        set(block beside_a_type)
        # Its head may go on over lines until its body opens.
        set(statement_open TRUE)
        if(statement MATCHES "[{;]")
          set(statement_open FALSE)
        endif()
      else()
        list(APPEND outside ${number})
      endif()
    elseif(depth EQUAL 1 AND block STREQUAL "names")
      if(statement STREQUAL "namespace TORVANE_UNITY_ID {")
        set(block names_opened)
      elseif(NOT statement STREQUAL "}")
        list(APPEND outside ${number})
      endif()
    elseif(depth EQUAL 1 AND block STREQUAL "names_opened" AND NOT statement STREQUAL "}")
      list(APPEND outside ${number})
    endif()
    string(REGEX MATCHALL "{" opened "${statement}")
    string(REGEX MATCHALL "}" closed "${statement}")
    list(LENGTH opened opened)
    list(LENGTH closed closed)
    math(EXPR depth "${depth} + ${opened} - ${closed}")
    if(depth LESS 0)
      break()
    endif()
  endforeach()
  file(RELATIVE_PATH shown ${CMAKE_CURRENT_LIST_DIR}/../.. ${source})
  if(NOT depth EQUAL 0)
    string(APPEND failures "  ${shown}: its braces do not pair as this check reads them\n")
    continue()
  endif()
  # The first line that lies outside, as the source has it.
  if(outside)
    list(GET outside 0 number)
    math(EXPR index "${number} - 1")
    list(GET lines ${index} line)
    string(STRIP "${line}" line)
    string(REPLACE "${backslash}" "\\" line "${line}")
    string(REPLACE "${semicolon}" ";" line "${line}")
    string(REPLACE "${open_bracket}" "[" line "${line}")
    string(REPLACE "${close_bracket}" "]" line "${line}")
    list(LENGTH outside more)
    math(EXPR more "${more} - 1")
    string(APPEND failures "  ${shown}:${number}: ${line}")
    if(more GREATER 0)
      string(APPEND failures "  (and ${more} more lines)")
    endif()
    string(APPEND failures "\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "These test sources are compiled six to a unit, and these lines lie outside their "
                      "namespace TORVANE_UNITY_ID, where their names could meet those of the other sources "
                      "of the unit. Put the source's code, after its includes, in\n"
                      "  namespace {\n  namespace TORVANE_UNITY_ID {\n  ...\n"
                      "  } // namespace TORVANE_UNITY_ID\n  } // namespace\n"
                      "(only the specializations of a shared harness's templates and the printers of the "
                      "program's types stay outside it):\n"
                      "${failures}")
endif()
file(TOUCH ${STAMP})
