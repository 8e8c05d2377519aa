# The Makefile's Release targets configure build/release as it was made
# unless told otherwise: CI builds with WERROR=ON and then runs
# `make install`, which must install that build, not configure the folder
# again without the option and compile every source once more. Each case
# asks make what it would run (make -n runs no recipe) in a scratch folder
# whose build/release holds the given cache line, or no cache at all.
# Run by ctest:
#   cmake -D SOURCE=<source tree> -D SCRATCH=<folder to write in> -P check_release_options.cmake
find_program(MAKE_PROGRAM make REQUIRED)
set(cases
  # cache line               make arguments               the option configured
  "none                      install                      OFF"
  "TORVANE_WERROR:BOOL=ON    install                      ON"
  "TORVANE_WERROR:BOOL=ON    run                          ON"
  "TORVANE_WERROR:BOOL=ON    install|WERROR=OFF           OFF"
  "TORVANE_WERROR:BOOL=OFF   build|WERROR=ON              ON"
  "TORVANE_WERROR:BOOL=OFF   install                      OFF")

set(failures "")
set(index 0)
foreach(case IN LISTS cases)
  string(REGEX REPLACE " +" ";" fields "${case}")
  list(GET fields 0 cached)
  list(GET fields 1 arguments)
  list(GET fields 2 expected)
  string(REPLACE "|" ";" arguments "${arguments}")
  math(EXPR index "${index} + 1")
  set(folder ${SCRATCH}/case-${index})
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder}/build/release)
  if(NOT cached STREQUAL "none")
    file(WRITE ${folder}/build/release/CMakeCache.txt "CMAKE_GENERATOR:INTERNAL=Ninja\n${cached}\n")
  endif()
  execute_process(COMMAND ${MAKE_PROGRAM} -n -f ${SOURCE}/Makefile ${arguments}
    WORKING_DIRECTORY ${folder} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    string(APPEND failures "make -n ${arguments} with ${cached} failed:\n${output}\n")
  elseif(NOT output MATCHES "-DTORVANE_WERROR=${expected}[ \n]")
    string(APPEND failures "make ${arguments} with ${cached} does not configure TORVANE_WERROR=${expected}:\n${output}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
