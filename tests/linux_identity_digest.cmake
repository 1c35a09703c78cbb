# For a portable build tested against the portable build for Linux: the digests of its values, in
# QUORVANE_IDENTITY_DIGEST; configuring stops, saying how to write them, until they exist.
set(QUORVANE_IDENTITY_DIGEST ${PROJECT_SOURCE_DIR}/build/default-portable/identity_digest.txt
    CACHE FILEPATH "Digests of the values of the portable build for Linux")
if(NOT EXISTS ${QUORVANE_IDENTITY_DIGEST})
    message(FATAL_ERROR "The tests of this portable build compare its values with those of the portable build "
        "for Linux, and ${QUORVANE_IDENTITY_DIGEST} does not exist yet. Write them first:\n"
        "  cmake --workflow --preset default-portable\n"
        "then configure this preset again (or set QUORVANE_IDENTITY_DIGEST to a digest file).")
endif()
