# Runs GENERATOR to write the files WRITTEN and fails unless each holds exactly what the file of
# COMMITTED in its place, kept in the sources, holds: a generated file is never edited by hand nor
# left behind its generator.
#   cmake -DGENERATOR=program "-DWRITTEN=file;..." "-DCOMMITTED=file;..." -P check_generated.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${GENERATOR} ${WRITTEN} RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${GENERATOR} failed:\n${log}")
endif()
foreach(written committed IN ZIP_LISTS WRITTEN COMMITTED)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${written} ${committed} RESULT_VARIABLE differs)
    if(differs)
        list(JOIN COMMITTED " " all)
        message(FATAL_ERROR "${committed} is not what ${GENERATOR} writes (${written}); write them again with\n"
            "  ${GENERATOR} ${all}")
    endif()
endforeach()
message(STATUS "${COMMITTED} are what ${GENERATOR} writes:\n${log}")
