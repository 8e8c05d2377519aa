# The examples in samples/ are what their generators make of the shipped data
# and the sample configurations today: the load profile
# (tools/generate_load_profile.py) and the test script and comparisons
# (tools/make_sample_examples.cpp), each written into a scratch folder and
# compared byte for byte. The examples tool also opens the shipped
# comparisons and names each cell that shows otherwise than what the program
# makes of the samples today. A change to the data, the calculations or a file
# layout fails here until tools/make_samples.sh has made them again. Run by ctest:
#   cmake -D SOURCE=<source> -D EXAMPLES_TOOL=<make_sample_examples> -D SCRATCH=<folder> -P check_samples.cmake
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})

execute_process(COMMAND python3 ${SOURCE}/tools/generate_load_profile.py ${SCRATCH}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the load profile generator failed (${result}):\n${output}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env TORVANE_SAMPLES=${SCRATCH} ${EXAMPLES_TOOL} --gtest_brief=1
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make_sample_examples failed (${result}):\n${output}")
endif()

set(failures "")
set(written "Regional delivery.lpf" "Sample runs.tvn" "Three samples.pct" "Korrin Gap runs.sct")
foreach(name IN LISTS written)
  if(NOT EXISTS "${SCRATCH}/${name}")
    string(APPEND failures "\n  not written: ${name}")
  elseif(NOT EXISTS "${SOURCE}/samples/${name}")
    string(APPEND failures "\n  written, but not in samples/: ${name}")
  else()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${SCRATCH}/${name}" "${SOURCE}/samples/${name}"
                    RESULT_VARIABLE different)
    if(different)
      string(APPEND failures "\n  samples/${name} differs from what its generator writes now")
    endif()
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "The examples are not current:${failures}\nRemake them with tools/make_samples.sh")
endif()
file(REMOVE_RECURSE ${SCRATCH})
message(STATUS "The examples are what their generators write")
