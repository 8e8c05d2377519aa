# No include names a parent folder. A quoted include is looked up beside its
# source before the include folders, so "../../run_dialogs/progress_dialog.h"
# in a reports source reaches a header that the reports' include root leaves
# out; and an include root is a folder of links to source folders, so
# "reports/../run_dialogs/progress_dialog.h" leaves through the link into
# src/, where every layer lies. The layers hold only while every header is
# named from an include root, downward. An include with ".." anywhere in its
# path is refused, quoted or not; the lines it is on are listed. A Designer
# form's <header> (of a promoted widget) and <include> elements are includes
# too: uic writes each into the ui_*.h it makes, which the form's target
# compiles as its own header.
# -D TREE=<source tree>: its src/, tests/, bench/ and tools/ are read.
set(include_line "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">]")
set(form_line "<(header|include)([ \t][^>]*)?>([^<]*)</(header|include)>")
file(GLOB_RECURSE sources LIST_DIRECTORIES false ${TREE}/src/* ${TREE}/tests/* ${TREE}/bench/* ${TREE}/tools/*)
list(FILTER sources INCLUDE REGEX "\\.(h|hpp|cpp|inc|ui)$")
set(failures "")
foreach(source IN LISTS sources)
  # The path is the pattern's first group in a source, its third in a form.
  if(source MATCHES "\\.ui$")
    set(pattern "${form_line}")
    set(path_group 3)
  else()
    set(pattern "${include_line}")
    set(path_group 1)
  endif()
  # Only the lines that name a parent folder are looked at closely.
  file(STRINGS ${source} lines REGEX "${pattern}" ENCODING UTF-8)
  list(FILTER lines INCLUDE REGEX "\\.\\.")
  if(NOT lines)
    continue()
  endif()
  file(READ ${source} text)
  set(from 0)
  foreach(line IN LISTS lines)
    string(REGEX MATCH "${pattern}" found "${line}")
    set(included "${CMAKE_MATCH_${path_group}}")
    if(NOT included MATCHES "(^|/)\\.\\.(/|$)")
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
  message(FATAL_ERROR "These includes name a parent folder (..); name the header from an include root "
                      "(the folder's, or one the build gives the target), downward only:\n${failures}")
endif()
