# No include of the sources and tests climbs out of its folder. A quoted
# include is looked up beside its source before the include folders, so
# "../../run_dialogs/progress_dialog.h" in a reports source reaches a header
# that the reports' include root leaves out, and an include root's "../" leads
# into the roots of the other layers: the layers hold only while every header
# is named from an include root. An include whose path, once its "a/.." pairs
# are taken out, still starts with ".." is refused, quoted or not; the lines
# it is on are listed.
# -D TREE=<source tree>: its src/ and tests/ are read.
set(include_line "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">]")
file(GLOB_RECURSE sources LIST_DIRECTORIES false ${TREE}/src/* ${TREE}/tests/*)
list(FILTER sources INCLUDE REGEX "\\.(h|hpp|cpp|inc)$")
set(failures "")
foreach(source IN LISTS sources)
  # Only the lines that name a parent folder are looked at closely.
  file(STRINGS ${source} lines REGEX "${include_line}" ENCODING UTF-8)
  list(FILTER lines INCLUDE REGEX "\\.\\.")
  if(NOT lines)
    continue()
  endif()
  file(READ ${source} text)
  set(from 0)
  foreach(line IN LISTS lines)
    string(REGEX MATCH "${include_line}" found "${line}")
    cmake_path(SET included NORMALIZE "${CMAKE_MATCH_1}")
    if(NOT included MATCHES "^\\.\\.(/|$)")
      continue()
    endif()
    # Its line number: the line ends before it, from where the last one was found.
    string(SUBSTRING "${text}" ${from} -1 rest)
    string(FIND "${rest}" "${line}" at)
    math(EXPR from "${from} + ${at} + 1")
    string(SUBSTRING "${text}" 0 ${from} before)
    string(REGEX MATCHALL "\n" ends "${before}")
    list(LENGTH ends number)
    math(EXPR number "${number} + 1")
    file(RELATIVE_PATH shown ${TREE} ${source})
    string(STRIP "${line}" line)
    string(APPEND failures "  ${shown}:${number}: ${line}\n")
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "These includes climb out of their folder; name the header from an include root "
                      "(the folder's, or one the build gives the target):\n${failures}")
endif()
