# Every C++ source and header of the tree is as the tree's .clang-format lays
# it out, so that a change never carries a reformat of lines it did not touch.
# The files a generator writes are left out: they are as their generator
# writes them, and a new run of it must give the same bytes. On a failure the
# files are listed with the command that lays them out.
# -D TREE=<source tree>  -D CLANG_FORMAT=<clang-format program>
set(generated
  src/fueldata/fuel_data_code_module.cpp # written by CFuelDataDataFile::SaveCodeModule
)
file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE ${TREE}
  ${TREE}/src/* ${TREE}/tests/* ${TREE}/bench/* ${TREE}/tools/*)
list(FILTER sources INCLUDE REGEX "\\.(h|cpp)$")
list(REMOVE_ITEM sources ${generated})
list(SORT sources)
set(unformatted "")
# A few hundred files a call keeps each command line short and the check quick.
list(LENGTH sources count)
set(at 0)
while(at LESS count)
  list(SUBLIST sources ${at} 200 batch)
  math(EXPR at "${at} + 200")
  execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${batch}
    WORKING_DIRECTORY ${TREE} RESULT_VARIABLE result ERROR_VARIABLE report OUTPUT_QUIET)
  if(NOT result EQUAL 0)
    string(REGEX MATCHALL "[^\n]*: (warning|error): code should be clang-formatted" lines "${report}")
    if(NOT lines)
      message(FATAL_ERROR "${CLANG_FORMAT} failed:\n${report}")
    endif()
    foreach(line IN LISTS lines)
      string(REGEX REPLACE ":[0-9]+:[0-9]+: .*" "" file "${line}")
      list(APPEND unformatted ${file})
    endforeach()
  endif()
endwhile()
list(REMOVE_DUPLICATES unformatted)
if(unformatted)
  list(LENGTH unformatted number)
  list(JOIN unformatted "\n  " listed)
  message(FATAL_ERROR "${number} sources are not laid out as .clang-format says:\n  ${listed}\n"
    "Lay each out from the top of the tree with ${CLANG_FORMAT} -i <source>")
endif()
list(LENGTH sources count)
message(STATUS "${count} sources laid out as .clang-format says")
