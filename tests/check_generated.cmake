# Runs GENERATOR to write WRITTEN and fails unless it holds exactly what COMMITTED, the file kept in
# the sources, holds: a generated file is never edited by hand nor left behind its generator.
#   cmake -DGENERATOR=program -DWRITTEN=file -DCOMMITTED=file -P check_generated.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${GENERATOR} ${WRITTEN} RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${GENERATOR} failed:\n${log}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WRITTEN} ${COMMITTED} RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "${COMMITTED} is not what ${GENERATOR} writes (${WRITTEN}); write it again with\n"
        "  ${GENERATOR} ${COMMITTED}")
endif()
message(STATUS "${COMMITTED} is what ${GENERATOR} writes:\n${log}")
