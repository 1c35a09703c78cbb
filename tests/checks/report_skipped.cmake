# Reports the tests of a suite run on a library built elsewhere that did not run there, which the
# suite's own test, one for the whole run, cannot show: prints "skipped: <test>" for each, which
# makes this test count as skipped (its SKIP_REGULAR_EXPRESSION), or that none were.
#   cmake -DSKIPPED=skipped.txt -P report_skipped.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT EXISTS "${SKIPPED}")
    message(FATAL_ERROR "${SKIPPED} is missing: the suite has not run")
endif()
file(STRINGS "${SKIPPED}" lines)
foreach(line IN LISTS lines)
    message("skipped: ${line}")
endforeach()
if(NOT lines)
    message("every test of the suite ran")
endif()
