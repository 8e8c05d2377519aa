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

set(failures "")
set(index 0)
foreach(case IN LISTS cases folders)
  math(EXPR index "${index} + 1")
  if(case MATCHES "^(yes|no)\\|(.*)$")
    set(refused ${CMAKE_MATCH_1})
    set(line "${CMAKE_MATCH_2}")
    set(folder tests/reports/pages)
  else()
    set(refused yes)
    set(line "#include \"reports/../run_dialogs/progress_dialog.h\"")
    set(folder ${case})
  endif()
  set(tree ${SCRATCH}/case${index})
  file(REMOVE_RECURSE ${tree})
  # After lines that a list of CMake would split or join.
  file(WRITE ${tree}/${folder}/made_up.cpp "int x[2] = {1, 2};\n// [ no closing bracket\n#include \"ok.h\"\n${line}\nint y;\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -D TREE=${tree} -P ${CMAKE_CURRENT_LIST_DIR}/check_climbing_includes.cmake
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(refused STREQUAL "yes")
    if(result EQUAL 0)
      string(APPEND failures "not refused in ${folder}: ${line}\n")
    elseif(NOT output MATCHES "${folder}/made_up.cpp:4: ")
      string(APPEND failures "refused without its source and line: ${line}\n${output}\n")
    endif()
  elseif(NOT result EQUAL 0)
    string(APPEND failures "refused: ${line}\n${output}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
