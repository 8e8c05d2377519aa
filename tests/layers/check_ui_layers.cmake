# The windows' layers as the compiler sees them: each case compiles one
# include against a layer's include root (the layers of the core subsystems'
# qt/ folders are named with an underscore: simulation_qt), and says whether
# it must compile.
# An include from a layer to one above it must fail because the header is not
# there to be found, not for any other reason; the headers that must be found
# need nothing but the core and their own folder.
# -D CXX=<compiler> -D LAYERS=<build>/layers -D SCRATCH=<folder to write in>
set(cases
  # layer         header                            compiles
  "uikit          uikit/string_ids.h                yes"
  "uikit          foundation/units.h                yes"
  "uikit          simulation/string_ids.h           yes"
  "uikit          simulation/qt/progress_dialog.h   no"
  "uikit          documents/string_ids.h            no"
  "uikit          documents/config_doc.h            no"
  "uikit          app/torvane_app.h                 no"
  "uikit          people/user_login.h               no"
  "uikit          reports/views/torvane_view.h      no"
  "simulation_qt  simulation/string_ids.h           yes"
  "simulation_qt  uikit/string_ids.h                yes"
  "simulation_qt  documents/string_ids.h            no"
  "simulation_qt  performance/qt/calculator_tools.h no"
  "documents      documents/string_ids.h            yes"
  "documents      uikit/string_ids.h                yes"
  "documents      reports/string_ids.h              no"
  "documents      dialogs/string_ids.h              no"
  "documents      people/string_ids.h               no"
  "documents      app/string_ids.h                  no"
  "documents      performance/qt/calculator_tools.h no"
  "reports        reports/string_ids.h              yes"
  "reports        documents/string_ids.h            yes"
  "reports        uikit/string_ids.h                yes"
  "reports        dialogs/string_ids.h              no"
  "reports        people/string_ids.h               no"
  "reports        app/string_ids.h                  no"
  "reports        simulation/qt/progress_dialog.h   no"
  "dialogs        dialogs/string_ids.h              yes"
  "dialogs        documents/string_ids.h            yes"
  "dialogs        reports/string_ids.h              no"
  "dialogs        people/string_ids.h               no"
  "dialogs        app/string_ids.h                  no"
  "people         people/string_ids.h               yes"
  "people         uikit/string_ids.h                yes"
  "people         documents/string_ids.h            no"
  "people         reports/string_ids.h              no"
  "people         app/string_ids.h                  no"
  "people         documents/config_doc.h            no"
  "people         dialogs/engine_dialog.h           no"
  "performance_qt reports/string_ids.h              yes"
  "performance_qt documents/string_ids.h            yes"
  "performance_qt dialogs/string_ids.h              no"
  "performance_qt app/string_ids.h                  no"
  "app            app/string_ids.h                  yes"
  "app            reports/string_ids.h              yes"
  "app            dialogs/string_ids.h              yes"
  "app            people/string_ids.h               yes")

file(MAKE_DIRECTORY ${SCRATCH})
set(failures "")
foreach(case IN LISTS cases)
  string(REGEX REPLACE " +" ";" fields "${case}")
  list(GET fields 0 layer)
  list(GET fields 1 header)
  list(GET fields 2 compiles)
  set(source ${SCRATCH}/include_check.cpp)
  file(WRITE ${source} "#include \"${header}\"\n")
  execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -I ${LAYERS}/ui_${layer} ${source}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(compiles STREQUAL "yes" AND NOT result EQUAL 0)
    string(APPEND failures "${layer} cannot include ${header}:\n${output}\n")
  elseif(compiles STREQUAL "no")
    if(result EQUAL 0)
      string(APPEND failures "${layer} can include ${header}, which is above it\n")
    # GCC's words and Clang's for a header that is not found.
    elseif(NOT output MATCHES "(${header}: No such file|'${header}' file not found)")
      string(APPEND failures "${layer} including ${header} failed, but not for want of the header:\n${output}\n")
    endif()
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
