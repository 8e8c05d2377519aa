# The windows' layers as the compiler sees them: each case names one include
# from a layer and says whether it must compile, on the include folders that
# the build gives the layer's library and, again, its test program: what
# their own roots hold and whatever the targets they link hand on. The
# Qt-free parts are named plain_<folder>_<part>.
# An include from a layer to one above it must fail because the header is not
# there to be found, not for any other reason; the headers that must be found
# need nothing but the core and their own folder.
# -D CXX=<compiler> -D SCRATCH=<folder to write in>
# -D INCLUDE_DIRS=<file setting targets_<layer> and each target's dirs_<target>>
set(cases
  # layer         header                            compiles
  "uikit          uikit/string_ids.h                yes"
  "uikit          foundation/units.h                yes"
  "uikit          simulation/string_ids.h           yes"
  "uikit          run_dialogs/progress_dialog.h     no"
  "uikit          documents/string_ids.h            no"
  "uikit          documents/config_doc.h            no"
  "uikit          app/torvane_app.h                 no"
  "uikit          people/accounts/user_login.h      no"
  "uikit          reports/views/torvane_view.h      no"
  "run_dialogs    simulation/string_ids.h           yes"
  "run_dialogs    uikit/string_ids.h                yes"
  "run_dialogs    documents/string_ids.h            no"
  "run_dialogs    calculators/calculator_tools.h    no"
  "documents      documents/string_ids.h            yes"
  "documents      uikit/string_ids.h                yes"
  "documents      reports/string_ids.h              no"
  "documents      dialogs/string_ids.h              no"
  "documents      people/string_ids.h               no"
  "documents      app/string_ids.h                  no"
  "documents      calculators/calculator_tools.h    no"
  "reports        reports/string_ids.h              yes"
  "reports        documents/string_ids.h            yes"
  "reports        uikit/string_ids.h                yes"
  "reports        dialogs/string_ids.h              no"
  "reports        people/string_ids.h               no"
  "reports        app/string_ids.h                  no"
  "reports        run_dialogs/progress_dialog.h     no"
  "reports        run_dialogs/route_select_dialog.h no"
  "dialogs        dialogs/string_ids.h              yes"
  "dialogs        documents/string_ids.h            yes"
  "dialogs        reports/string_ids.h              no"
  "dialogs        people/string_ids.h               no"
  "dialogs        app/string_ids.h                  no"
  "dialogs        run_dialogs/progress_dialog.h     no"
  "people         people/string_ids.h               yes"
  "people         uikit/string_ids.h                yes"
  "people         documents/string_ids.h            no"
  "people         reports/string_ids.h              no"
  "people         app/string_ids.h                  no"
  "people         documents/config_doc.h            no"
  "people         dialogs/engine_dialog.h           no"
  "calculators    reports/string_ids.h              yes"
  "calculators    documents/string_ids.h            yes"
  "calculators    dialogs/string_ids.h              no"
  "calculators    app/string_ids.h                  no"
  "calculators    run_dialogs/progress_dialog.h     no"
  "app            app/string_ids.h                  yes"
  "app            reports/string_ids.h              yes"
  "app            dialogs/string_ids.h              yes"
  "app            people/string_ids.h               yes"
  # The Qt-free parts of the windows see neither Qt nor a window of their own
  # folder, and of the folders below only the Qt-free headers they name.
  "plain_uikit_tiling uikit/tiling/window_tiling.h      yes"
  "plain_uikit_tiling QtCore/QString                    no"
  "plain_uikit_tiling uikit/doc_template.h              no"
  "plain_dialogs_values dialogs/values/field_checks.h     yes"
  "plain_dialogs_values dialogs/values/regen_trigger_values.h yes"
  "plain_dialogs_values documents/string_ids.h            yes"
  "plain_dialogs_values QDialog                           no"
  "plain_dialogs_values dialogs/field_validator.h         no"
  "plain_dialogs_values dialogs/engine_dialog.h           no"
  "plain_dialogs_values documents/config_doc.h            no"
  "plain_dialogs_values app/rules/command_rules.h         no"
  "plain_reports_pages reports/pages/page_drawer.h       yes"
  "plain_reports_pages reports/tables/summary_table.h    yes"
  "plain_reports_pages QtGui/QPainter                    no"
  "plain_reports_pages reports/views/torvane_view.h      no"
  "plain_reports_pages reports/charts/graph.h            no"
  "plain_reports_pages documents/string_ids.h            no"
  "plain_reports_chart_model reports/chart_model/chart_callout.h yes"
  "plain_reports_chart_model QtCharts/QChart                   no"
  "plain_reports_chart_model reports/charts/graph.h            no"
  "plain_people_accounts people/accounts/user_login.h      yes"
  "plain_people_accounts people/string_ids.h               yes"
  "plain_people_accounts QtCore/QString                    no"
  "plain_people_accounts people/login_dialog.h             no"
  "plain_people_accounts people/qt_login_prompts.h         no"
  "plain_people_accounts documents/string_ids.h            no"
  "plain_app_rules app/rules/main_frame_rules.h      yes"
  "plain_app_rules app/rules/command_rules.h         yes"
  "plain_app_rules uikit/command_ids.h               yes"
  "plain_app_rules QtWidgets/QAction                 no"
  "plain_app_rules app/main_frame.h                  no"
  "plain_app_rules uikit/doc_template.h              no"
  "plain_app_rules dialogs/values/field_checks.h     no"
  "plain_app_rules people/accounts/user_login.h      no")

file(MAKE_DIRECTORY ${SCRATCH})
include(${INCLUDE_DIRS})

# One compiler run per layer and target: the headers it must reach are
# included, each on a line of its own, and the headers it must not reach are
# asked of the preprocessor with __has_include, which searches exactly as
# #include does and is false only where the include would fail for want of
# the header. Every header the layer reaches is from its own folder or below,
# so a header that leans on a declaration from above fails here as it would
# alone; starting the compiler is most of a run's cost, once per header it was
# most of this check.
set(layers "")
foreach(case IN LISTS cases)
  string(REGEX REPLACE " +" ";" fields "${case}")
  list(GET fields 0 layer)
  list(GET fields 1 header)
  list(GET fields 2 compiles)
  list(APPEND layers ${layer})
  if(compiles STREQUAL "yes")
    list(APPEND reached_${layer} ${header})
  else()
    list(APPEND refused_${layer} ${header})
  endif()
endforeach()

set(failures "")
list(REMOVE_DUPLICATES layers)
foreach(layer IN LISTS layers)
  if(NOT targets_${layer})
    string(APPEND failures "${layer} is no layer the build makes\n")
    continue()
  endif()
  set(text "")
  foreach(header IN LISTS reached_${layer})
    string(APPEND text "#include \"${header}\"\n")
  endforeach()
  foreach(header IN LISTS refused_${layer})
    string(APPEND text "#if __has_include(\"${header}\")\n#pragma message(\"found ${header}\")\n#endif\n")
  endforeach()
  set(source ${SCRATCH}/${layer}.cpp)
  file(WRITE ${source} "${text}")
  foreach(target IN LISTS targets_${layer})
    set(flags "")
    foreach(dir IN LISTS dirs_${target})
      list(APPEND flags -I ${dir})
    endforeach()
    execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only ${flags} ${source}
      RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
      string(REPLACE ";" ", " reached "${reached_${layer}}")
      string(APPEND failures "${target} cannot include all of ${reached}:\n${output}\n")
      continue()
    endif()
    foreach(header IN LISTS refused_${layer})
      string(FIND "${output}" "found ${header}" at)
      if(NOT at EQUAL -1)
        string(APPEND failures "${target} can include ${header}, which is above ${layer}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
