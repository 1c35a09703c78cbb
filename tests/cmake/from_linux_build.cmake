# quorvane_from_linux_build(VAR preset target file description): a cross build's tests read `file`,
# which the Linux build `preset` writes (its `target`), in the cache variable VAR. Where VAR is left
# at that file, this build makes it itself: a target of its own, built with everything, configures
# the Linux preset if it has never been configured and builds its `target` there, which does nothing
# once the file is up to date. A VAR set to another file is read as it is. The suites that this
# project builds for a library made elsewhere are given the file and never build it.
function(quorvane_from_linux_build var preset target file description)
    set(${var} ${file} CACHE FILEPATH "${description}")
    if(NOT "${${var}}" STREQUAL "${file}" OR QUORVANE_TESTED_ELSEWHERE OR TARGET linux_${target})
        return()
    endif()
    add_custom_target(linux_${target} ALL
        COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DPRESET=${preset} -DTARGET=${target}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/build_linux_target.cmake
        COMMENT "Bringing ${file} up to date in the ${preset} build"
        USES_TERMINAL VERBATIM)
endfunction()
