# The check that no include names a parent folder (check_climbing_includes.cmake),
# run on a made-up tree per case: one source holding the line, and whether the
# check refuses it, naming the source and the line's number.
# -D SCRATCH=<folder to write in>
set(cases
  # refused  line
  "yes|#include \"../reports/report_job_fixture.h\""
  "yes|  #  include \"../../run_dialogs/progress_dialog.h\""
  "yes|#include \"pages/../../report_job_fixture.h\""
  "yes|#include <../ui_app/app/torvane_app.h>"
  "yes|#include \"..\""
  # Through a layer root, a folder of links: its ".." is src/ itself.
  "yes|#include \"reports/../run_dialogs/progress_dialog.h\""
  "yes|#include \"documents/../app/rules/command_table.h\""
  "yes|#include \"pages/../report_job_fixture.h\""
  "yes|#include \"reports/pages/..\""
  "no|#include \"reports/report_job_fixture.h\""
  "no|#include \"report_job_fixture.h\""
  "no|#include \"..name.h\""
  "no|#include \"pages/name...h\""
  "no|// #include \"../reports/report_job_fixture.h\""
  "no|const char* text = \"../reports/report_job_fixture.h\"")
# Each folder that the check reads, with a line it refuses.
set(folders src/reports/pages tests/reports/pages bench tools)
# Lines of a Designer form: uic makes an include of each <header> and
# <include> element.
set(form_cases
  # refused  line
  "yes|<header>dialogs/../app/main_frame.h</header>"
  "yes|   <header location=\"global\">../uikit/dialog_scroll_area.h</header>"
  "yes|<include location=\"local\">reports/../run_dialogs/progress_dialog.h</include>"
  "no|<header>dialogs/picture_frame.h</header>"
  "no|<include location=\"global\">QFrame</include>"
  "no|<string>../reports/report_job_fixture.h</string>")

set(failures "")
set(index 0)
list(LENGTH cases case_count)
list(LENGTH folders folder_count)
math(EXPR cases_and_folders "${case_count} + ${folder_count}")
foreach(case IN LISTS cases folders form_cases)
  math(EXPR index "${index} + 1")
  set(source made_up.cpp)
  if(case MATCHES "^(yes|no)\\|(.*)$")
    set(refused ${CMAKE_MATCH_1})
    set(line "${CMAKE_MATCH_2}")
    set(folder tests/reports/pages)
    if(index GREATER cases_and_folders)
      set(source made_up.ui)
      set(folder src/dialogs)
    endif()
  else()
    set(refused yes)
    set(line "#include \"reports/../run_dialogs/progress_dialog.h\"")
    set(folder ${case})
  endif()
  set(tree ${SCRATCH}/case${index})
  file(REMOVE_RECURSE ${tree})
  # After lines that a list of CMake would split or join.
  if(source STREQUAL "made_up.ui")
    file(WRITE ${tree}/${folder}/${source} "<ui version=\"4.0\">\n <customwidgets>\n  <customwidget>\n${line}\n"
      "  </customwidget>\n </customwidgets>\n</ui>\n")
  else()
    file(WRITE ${tree}/${folder}/${source} "int x[2] = {1, 2};\n// [ no closing bracket\n#include \"ok.h\"\n${line}\nint y;\n")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -D TREE=${tree} -P ${CMAKE_CURRENT_LIST_DIR}/check_climbing_includes.cmake
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(refused STREQUAL "yes")
    if(result EQUAL 0)
      string(APPEND failures "not refused in ${folder}: ${line}\n")
    elseif(NOT output MATCHES "${folder}/${source}:4: ")
      string(APPEND failures "refused without its source and line: ${line}\n${output}\n")
    endif()
  elseif(NOT result EQUAL 0)
    string(APPEND failures "refused: ${line}\n${output}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
