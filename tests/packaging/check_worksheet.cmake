# The blank interview worksheet the build puts beside the program: a letter
# page PDF whose text carries its title, every block's title, both page
# numbers, and no third page.
# Run by ctest:
#   cmake -D BUILD=<build> -P check_worksheet.cmake
set(sheet "${BUILD}/Worksheet.pdf")
if(NOT EXISTS "${sheet}")
  message(FATAL_ERROR "missing beside the built program: Worksheet.pdf")
endif()
find_program(PDFTOTEXT pdftotext REQUIRED)
find_program(PDFINFO pdfinfo REQUIRED)
execute_process(COMMAND ${PDFTOTEXT} -layout "${sheet}" - RESULT_VARIABLE result OUTPUT_VARIABLE text
                ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "pdftotext cannot read ${sheet} (${result}): ${errors}")
endif()
execute_process(COMMAND ${PDFINFO} "${sheet}" OUTPUT_VARIABLE info)

set(failures "")
foreach(wanted "Worksheet" "Customer Name:" "Vehicle Type" "Customer Preferences" "Vehicle Configuration"
        "Tires" "Engine Family Preferences" "Accessories" "Transmission" "Rear Axle" "Road Surface" "Terrain"
        "Performance Reports" "Simulation Reports" "Typical Routes and Additional Information"
        "Page 1 of 2" "Page 2 of 2")
  string(FIND "${text}" "${wanted}" at)
  if(at EQUAL -1)
    set(failures "${failures}\n  no text \"${wanted}\"")
  endif()
endforeach()
if(NOT info MATCHES "Pages: +2\n")
  set(failures "${failures}\n  not two pages:\n${info}")
endif()
if(NOT info MATCHES "Page size: +612 x 792 pts")
  set(failures "${failures}\n  not US Letter portrait:\n${info}")
endif()
if(failures)
  message(FATAL_ERROR "${sheet} is not as expected:${failures}")
endif()
message(STATUS "Worksheet as expected")
