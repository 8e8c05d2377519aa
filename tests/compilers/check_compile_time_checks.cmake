# Every source and header that holds a compile-time check (a static_assert)
# compiles with each compiler given here, with the options, definitions and
# include folders the build gives it:
# the suite is built with one compiler, and another may refuse what it takes
# (GCC with the undefined-behaviour checks would not compare the address of a
# row of a constexpr table with null, where Clang did). Only the front end
# runs (-fsyntax-only), on those files alone: a header is compiled with the
# flags of the target that compiles the sources of its folder, the headers of
# one target in one unit.
# -D TREE=<source tree>: its src/, tests/, bench/ and tools/ are read
# -D BUILD=<build folder>
# -D FLAGS=<file the build writes: each target's sources and compile flags>
# -D COMPILERS=<the compilers to check with>
# -D COMPLETE=<whether the build has every target: the windows and the benchmarks>
# -D SCRATCH=<folder to write in>
# -D JOBS=<how many compiles run at once>  -D NINJA=<ninja program>
include(${FLAGS})

set(check_line "^[ \t]*static_assert")
file(GLOB_RECURSE files LIST_DIRECTORIES false ${TREE}/src/* ${TREE}/tests/* ${TREE}/bench/* ${TREE}/tools/*)
list(FILTER files INCLUDE REGEX "\\.(h|cpp)$")
list(SORT files)

# The target whose flags a file compiles with: the one that compiles it, or
# for a header the first that compiles a source of its folder, or failing
# that of a folder below it (a harness shared by the test folders beneath).
# (Paths are named by their hash, which any path makes a variable name of.)
foreach(target IN LISTS targets)
  foreach(source IN LISTS sources_${target})
    string(MD5 key "${source}")
    if(NOT DEFINED owner_${key})
      set(owner_${key} ${target})
    endif()
    get_filename_component(folder ${source} DIRECTORY)
    string(MD5 key "${folder}/")
    if(NOT DEFINED owner_${key})
      set(owner_${key} ${target})
    endif()
  endforeach()
endforeach()
foreach(target IN LISTS targets)
  foreach(source IN LISTS sources_${target})
    get_filename_component(folder ${source} DIRECTORY)
    get_filename_component(folder ${folder} DIRECTORY)
    string(LENGTH "${TREE}" tree_length)
    string(LENGTH "${folder}" length)
    while(length GREATER tree_length)
      string(MD5 key "${folder}/")
      if(NOT DEFINED owner_${key})
        set(owner_${key} ${target})
      endif()
      get_filename_component(folder ${folder} DIRECTORY)
      string(LENGTH "${folder}" length)
    endwhile()
  endforeach()
endforeach()

set(units "")
set(unplaced "")
foreach(file IN LISTS files)
  file(STRINGS ${file} checks REGEX "${check_line}" LIMIT_COUNT 1)
  if(NOT checks)
    continue()
  endif()
  get_filename_component(folder ${file} DIRECTORY)
  string(MD5 folder_key "${folder}/")
  string(MD5 file_key "${file}")
  if(file MATCHES "\\.h$" AND DEFINED owner_${folder_key})
    set(target ${owner_${folder_key}})
    list(APPEND headers_${target} ${file})
    list(APPEND units ${target})
  elseif(DEFINED owner_${file_key})
    list(APPEND units "${owner_${file_key}}|${file}")
  else()
    list(APPEND unplaced ${file})
  endif()
endforeach()
# A build without the windows or the benchmarks compiles none of theirs:
# only a build of everything must place every file.
if(unplaced AND COMPLETE)
  list(JOIN unplaced "\n  " listed)
  message(FATAL_ERROR "No target of the build compiles these files or a source beside them, so nothing "
                      "checks that their compile-time checks build:\n  ${listed}")
endif()
if(NOT units)
  message(FATAL_ERROR "No file that holds compile-time checks was found under ${TREE}: the check would "
                      "pass with nothing checked.")
endif()
list(REMOVE_DUPLICATES units)

# Each unit is an edge of a small Ninja build in the scratch folder, which
# compiles again only what changed since the last run (the file, a header it
# includes or its flags) and runs JOBS compiles at a time.
# A target's headers are compiled as one unit that includes them all.
file(MAKE_DIRECTORY ${SCRATCH})
# A shell word, written for Ninja.
function(shell_word variable word)
  string(REPLACE "'" "'\\''" word "${word}")
  string(REPLACE "$" "$$" word "${word}")
  set(${variable} "'${word}'" PARENT_SCOPE)
endfunction()
string(CONCAT ninja "rule check\n  command = $args -MD -MT $out -MF $out.d && touch $out\n"
                    "  depfile = $out.d\n  deps = gcc\n  description = $name\n")
foreach(unit IN LISTS units)
  if(unit MATCHES "^([^|]*)\\|(.*)$")
    set(target ${CMAKE_MATCH_1})
    set(source ${CMAKE_MATCH_2})
    file(RELATIVE_PATH name ${TREE} ${source})
    set(output ${name})
  else()
    set(target ${unit})
    set(source ${SCRATCH}/${target}_headers.cpp)
    set(text "")
    set(shown "")
    foreach(header IN LISTS headers_${target})
      string(APPEND text "#include \"${header}\"\n")
      file(RELATIVE_PATH header ${TREE} ${header})
      list(APPEND shown ${header})
    endforeach()
    # Written only when it changes, or every run would compile it again.
    set(before "")
    if(EXISTS ${source})
      file(READ ${source} before)
    endif()
    if(NOT before STREQUAL text)
      file(WRITE ${source} "${text}")
    endif()
    list(JOIN shown ", " name)
    set(output ${target}_headers)
  endif()
  set(flags -std=c++20 -fPIC -fsyntax-only ${options_${target}})
  foreach(definition IN LISTS definitions_${target})
    list(APPEND flags -D${definition})
  endforeach()
  # The folders of the tree and of the build as the build names them; the
  # others (Qt's, the system's) as system folders, whose headers warn of nothing.
  set(folders ${includes_${target}})
  list(REMOVE_ITEM folders ${implicit_includes})
  foreach(folder IN LISTS folders)
    string(FIND "${folder}" "${TREE}/" in_tree)
    string(FIND "${folder}" "${BUILD}/" in_build)
    if(in_tree EQUAL 0 OR in_build EQUAL 0)
      list(APPEND flags -I${folder})
    else()
      list(APPEND flags -isystem ${folder})
    endif()
  endforeach()
  list(APPEND flags ${source})
  foreach(compiler IN LISTS COMPILERS)
    set(args ${compiler})
    if(compiler MATCHES "clang")
      # A warning option of the build's compiler that this one does not know.
      list(APPEND args -Wno-unknown-warning-option)
    endif()
    set(words "")
    foreach(arg IN LISTS args flags)
      shell_word(word "${arg}")
      string(APPEND words " ${word}")
    endforeach()
    get_filename_component(compiler_name ${compiler} NAME)
    string(REPLACE " " "$ " input "${source}")
    string(APPEND ninja "build ${compiler_name}/${output}.checked: check ${input}\n"
                        "  args =${words}\n  name = ${compiler_name}: ${name}\n")
  endforeach()
endforeach()
file(WRITE ${SCRATCH}/build.ninja "${ninja}")

execute_process(COMMAND ${NINJA} -C ${SCRATCH} -k 0 -j ${JOBS} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "A compiler refuses a file that holds compile-time checks, with the flags the build "
                      "gives it (above); write the check in a form that every compiler takes.")
endif()
