# The check that no include climbs out of its folder (check_climbing_includes.cmake),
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
  "no|#include \"pages/../report_job_fixture.h\""
  "no|#include \"reports/report_job_fixture.h\""
  "no|#include \"report_job_fixture.h\""
  "no|#include \"..name.h\""
  "no|// #include \"../reports/report_job_fixture.h\""
  "no|const char* text = \"../reports/report_job_fixture.h\"")

set(failures "")
set(index 0)
foreach(case IN LISTS cases)
  math(EXPR index "${index} + 1")
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} refused)
  math(EXPR bar "${bar} + 1")
  string(SUBSTRING "${case}" ${bar} -1 line)
  set(tree ${SCRATCH}/case${index})
  file(REMOVE_RECURSE ${tree})
  # In a test folder, after lines that a list of CMake would split or join.
  file(WRITE ${tree}/tests/reports/pages/test_made_up.cpp
       "int x[2] = {1, 2};\n// [ no closing bracket\n#include \"ok.h\"\n${line}\nint y;\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -D TREE=${tree} -P ${CMAKE_CURRENT_LIST_DIR}/check_climbing_includes.cmake
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(refused STREQUAL "yes")
    if(result EQUAL 0)
      string(APPEND failures "not refused: ${line}\n")
    elseif(NOT output MATCHES "tests/reports/pages/test_made_up.cpp:4: ")
      string(APPEND failures "refused without its source and line: ${line}\n${output}\n")
    endif()
  elseif(NOT result EQUAL 0)
    string(APPEND failures "refused: ${line}\n${output}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
