# For a portable build tested against the portable build for Linux: the digests of its values, in
# QUORVANE_IDENTITY_DIGEST, made by this build when they are missing or stale.
include(${CMAKE_CURRENT_LIST_DIR}/from_linux_build.cmake)
quorvane_from_linux_build(QUORVANE_IDENTITY_DIGEST default-portable identity_digest
    ${PROJECT_SOURCE_DIR}/build/default-portable/identity_digest.txt
    "Digests of the values of the portable build for Linux")
