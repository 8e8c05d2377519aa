# Installs the build in BUILD into the scratch PREFIX and checks that every
# file lands where the program (its data, release notes and guide) and the
# desktop (entry, icon, MIME types) look for it. Run by ctest:
#   cmake -D BUILD=<build> -D SOURCE=<source> -D PREFIX=<scratch> -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()

set(failures "")
function(expect_file relative)
  if(NOT EXISTS "${PREFIX}/${relative}" OR IS_DIRECTORY "${PREFIX}/${relative}")
    set(failures "${failures}\n  missing: ${relative}" PARENT_SCOPE)
  endif()
endfunction()

set(data "share/torvane/DataFiles (Torvane)")
expect_file(bin/torvane)
expect_file(share/torvane/ReleaseNotes.txt)
expect_file(share/torvane/Worksheet.pdf)
expect_file("${data}/Engine.csv")
expect_file("${data}/Route Files/Route.csv")
expect_file(share/applications/torvane.desktop)
expect_file(share/icons/hicolor/scalable/apps/torvane.svg)
expect_file(share/mime/packages/torvane.xml)
# Every shipped example, and nothing a run of them left beside them.
file(GLOB shipped_examples RELATIVE ${SOURCE}/samples
     ${SOURCE}/samples/*.cfg ${SOURCE}/samples/*.pct ${SOURCE}/samples/*.sct
     ${SOURCE}/samples/*.lpf ${SOURCE}/samples/*.tvn)
file(GLOB installed_examples RELATIVE ${PREFIX}/share/torvane/samples ${PREFIX}/share/torvane/samples/*)
list(SORT shipped_examples)
list(SORT installed_examples)
if(NOT shipped_examples STREQUAL installed_examples)
  set(failures "${failures}\n  the samples folder holds: ${installed_examples}\n  expected: ${shipped_examples}")
endif()
foreach(kind cfg pct sct lpf tvn)
  if(NOT shipped_examples MATCHES "\\.${kind}(;|$)")
    set(failures "${failures}\n  no example of the .${kind} files is shipped")
  endif()
endforeach()
if(EXISTS ${SOURCE}/help/index.html)
  expect_file(share/torvane/help/index.html)
endif()

# Every shipped table, and nothing the program wrote beside them in the source
# tree (caches, reports).
file(GLOB_RECURSE shipped RELATIVE ${SOURCE}/data ${SOURCE}/data/*.csv)
file(GLOB_RECURSE installed RELATIVE "${PREFIX}/${data}" "${PREFIX}/${data}/*")
list(SORT shipped)
list(SORT installed)
if(NOT shipped STREQUAL installed)
  set(failures "${failures}\n  the data folder holds: ${installed}\n  expected: ${shipped}")
endif()

if(EXISTS ${PREFIX}/bin/torvane)
  execute_process(COMMAND test -x ${PREFIX}/bin/torvane RESULT_VARIABLE not_executable)
  if(NOT not_executable EQUAL 0)
    set(failures "${failures}\n  bin/torvane cannot be run")
  endif()
endif()

# A build runs in place: the same files lie beside the built program.
foreach(beside ReleaseNotes.txt Worksheet.pdf "DataFiles (Torvane)/Engine.csv" "samples/Regional delivery.lpf")
  if(NOT EXISTS "${BUILD}/${beside}")
    set(failures "${failures}\n  missing beside the built program: ${beside}")
  endif()
endforeach()
# What the program writes beside its data and examples (caches, exports,
# reports) stays in the build folder: those are the build's own copies.
get_filename_component(build_real "${BUILD}" REALPATH)
foreach(written "DataFiles (Torvane)" "DataFiles (Torvane)/Route Files" samples)
  get_filename_component(real "${BUILD}/${written}" REALPATH)
  string(FIND "${real}" "${build_real}/" at)
  if(IS_SYMLINK "${BUILD}/${written}" OR NOT at EQUAL 0)
    set(failures "${failures}\n  beside the built program, ${written} leads out of the build folder: ${real}")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "The installation in ${PREFIX} is not as expected:${failures}")
endif()
file(REMOVE_RECURSE ${PREFIX})
message(STATUS "Installation layout as expected")
