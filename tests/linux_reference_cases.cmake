# For a cross build: the reference cases that the Linux build writes, with MPFR's correctly rounded
# cos and sin, in QUORVANE_REFERENCE_CASES; configuring stops, saying how to write them, until
# they exist.
set(QUORVANE_REFERENCE_CASES ${PROJECT_SOURCE_DIR}/build/default/reference_cases.txt
    CACHE FILEPATH "Reference cases written by the Linux build")
if(NOT EXISTS ${QUORVANE_REFERENCE_CASES})
    message(FATAL_ERROR "The tests of this target read the reference cases that the Linux build "
        "writes, and ${QUORVANE_REFERENCE_CASES} does not exist yet. Build them first:\n"
        "  cmake --preset default && cmake --build --preset default --target reference_cases\n"
        "then configure this preset again (or set QUORVANE_REFERENCE_CASES to a cases file).")
endif()
