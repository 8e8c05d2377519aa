# Run after a GoogleTest binary is linked: lists its cases and writes the CTest
# lines that run it as one process per CASES_PER_SHARD cases (GoogleTest's
# sharding), or as one process when it has no more than that.
# -D BINARY=<test binary> -D NAME=<test name> -D OUTPUT=<file to write>
# -D CASES_PER_SHARD=<n> -D CONFIG_HOME=<folder under which each process gets its settings folder>
# -D LABELS=<the ctest labels of each process, or nothing>
execute_process(COMMAND ${BINARY} --gtest_list_tests
  OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${BINARY} --gtest_list_tests failed (${result})")
endif()
# A case is a line indented under its suite's line.
string(REGEX MATCHALL "\n  " cases "\n${listing}")
list(LENGTH cases count)
math(EXPR shards "(${count} + ${CASES_PER_SHARD} - 1) / ${CASES_PER_SHARD}")

set(lines "")
if(shards LESS_EQUAL 1)
  string(APPEND lines "add_test([=[${NAME}]=] [=[${BINARY}]=])\n"
    "set_tests_properties([=[${NAME}]=] PROPERTIES ENVIRONMENT [=[TORVANE_CONFIG_HOME=${CONFIG_HOME}/${NAME}]=]"
    " LABELS [=[${LABELS}]=])\n")
else()
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    set(test ${NAME}-shard${index})
    string(APPEND lines "add_test([=[${test}]=] [=[${BINARY}]=])\n"
      "set_tests_properties([=[${test}]=] PROPERTIES ENVIRONMENT \"GTEST_TOTAL_SHARDS=${shards};"
      "GTEST_SHARD_INDEX=${index};TORVANE_CONFIG_HOME=${CONFIG_HOME}/${test}\" LABELS [=[${LABELS}]=])\n")
  endforeach()
endif()
file(WRITE ${OUTPUT} "${lines}")
