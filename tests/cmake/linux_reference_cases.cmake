# For a cross build: the reference cases that the Linux build writes, with MPFR's correctly rounded
# cos and sin, in QUORVANE_REFERENCE_CASES, made by this build when they are missing or stale.
include(${CMAKE_CURRENT_LIST_DIR}/from_linux_build.cmake)
quorvane_from_linux_build(QUORVANE_REFERENCE_CASES default reference_cases
    ${PROJECT_SOURCE_DIR}/build/default/reference_cases.txt "Reference cases written by the Linux build")
