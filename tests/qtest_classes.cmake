# Run after a QtTest program is linked: lists its test classes and writes the
# CTest lines that run each class as a process of its own.
# -D BINARY=<test program> -D NAME=<program name> -D OUTPUT=<file to write>
# -D CONFIG_HOME=<folder under which each process gets its settings folder>
# -D SOURCES=<how many test_*.cpp sources the program has: each registers one class>
# -D ENVIRONMENT=<what every class's process gets besides, |-separated; an
#    item <class>:<variable>=<value> goes to that class's process alone>
# -D FILE_CLASSES=<the classes labelled "files", |-separated>
execute_process(COMMAND ${BINARY} --classes
  OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${BINARY} --classes failed (${result})")
endif()
string(REGEX MATCHALL "[^\n]+" classes "${listing}")
string(REPLACE "|" ";" environment "${ENVIRONMENT}")
string(REPLACE "|" ";" file_classes "${FILE_CLASSES}")
foreach(class IN LISTS file_classes)
  list(FIND classes "${class}" index)
  if(index EQUAL -1)
    message(FATAL_ERROR "${BINARY} has no test class ${class}, which TORVANE_FILE_TESTS names")
  endif()
endforeach()
# A source that registers no class would never run, and no one would notice.
list(LENGTH classes count)
if(NOT count EQUAL SOURCES)
  message(FATAL_ERROR "${BINARY} has ${count} test classes for ${SOURCES} test sources: each "
    "test_*.cpp source registers its class with TORVANE_TEST_CLASS")
endif()

set(lines "")
foreach(class IN LISTS classes)
  set(test ${NAME}.${class})
  set(own "")
  foreach(item IN LISTS environment)
    if(item MATCHES "^([A-Za-z_][A-Za-z0-9_]*):(.*)$")
      if(CMAKE_MATCH_1 STREQUAL class)
        list(APPEND own "${CMAKE_MATCH_2}")
      endif()
    else()
      list(APPEND own "${item}")
    endif()
  endforeach()
  set(labels "")
  list(FIND file_classes "${class}" index)
  if(NOT index EQUAL -1)
    set(labels files)
  endif()
  string(APPEND lines "add_test([=[${test}]=] [=[${BINARY}]=] [=[${class}]=])\n"
    "set_tests_properties([=[${test}]=] PROPERTIES ENVIRONMENT "
    "[=[QT_QPA_PLATFORM=offscreen;TORVANE_CONFIG_HOME=${CONFIG_HOME}/${test};${own}]=] LABELS [=[${labels}]=])\n")
endforeach()
file(WRITE ${OUTPUT} "${lines}")
