# The bindings page's programs (docs/README-bindings.md), one test each, bindings.<language>: each
# taken from the page as it stands, built and run against this build's library as a host runs it,
# and what it prints checked against the library's own values to the bit (binding_values). Under
# CI a missing tool fails the test; elsewhere it skips it.
add_executable(binding_values ${CMAKE_CURRENT_LIST_DIR}/binding_values.cpp)
target_compile_features(binding_values PRIVATE cxx_std_17)
target_include_directories(binding_values PRIVATE ${PROJECT_SOURCE_DIR}/include ${PROJECT_SOURCE_DIR}/examples)
target_link_libraries(binding_values PRIVATE ${CMAKE_DL_LIBS})

if(DEFINED ENV{CI} AND "$ENV{CI}" STREQUAL "true")
    set(bindings_required ON)
else()
    set(bindings_required OFF)
endif()
find_file(QUORVANE_JNA_JAR jna.jar PATHS /usr/share/java NO_DEFAULT_PATH)
foreach(language python csharp lua pascal java javascript rust go)
    add_test(NAME bindings.${language}
        COMMAND ${CMAKE_COMMAND} -DLANGUAGE=${language} -DPAGE=${PROJECT_SOURCE_DIR}/docs/README-bindings.md
            -DLIBRARY=$<TARGET_FILE:quorvane_extension> -DCHECKER=$<TARGET_FILE:binding_values>
            -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/bindings -DREQUIRED=${bindings_required}
            -DJNA=${QUORVANE_JNA_JAR} -DNPM_LOCK_DIR=${CMAKE_CURRENT_LIST_DIR}/javascript
            -P ${CMAKE_CURRENT_LIST_DIR}/run_binding.cmake)
    set_tests_properties(bindings.${language} PROPERTIES SKIP_REGULAR_EXPRESSION "binding skipped:" TIMEOUT 600)
endforeach()
