# One GoogleTest program for each folder under tests/, and the stress program.

set(GOOGLETEST_DIR /usr/src/googletest CACHE PATH "The sources of GoogleTest and GoogleMock")
set(googletest_includes ${GOOGLETEST_DIR}/googletest/include ${GOOGLETEST_DIR}/googlemock/include)

add_library(googletest STATIC
    ${GOOGLETEST_DIR}/googletest/src/gtest-all.cc ${GOOGLETEST_DIR}/googlemock/src/gmock-all.cc)
target_include_directories(googletest SYSTEM
    PUBLIC ${googletest_includes} PRIVATE ${GOOGLETEST_DIR}/googletest ${GOOGLETEST_DIR}/googlemock)
target_compile_options(googletest PRIVATE -O1 -g0 -w)

quillet_add_precompiled_header(test_pch
    HEADERS ${QUILLET_STABLE_HEADERS} <gmock/gmock.h> <gtest/gtest.h> OPTIONS ${QUILLET_TEST_OPTIONS})
target_include_directories(test_pch SYSTEM PRIVATE ${googletest_includes})

# The code blocks of the host's guide, a file for each, which the tests include: what they compile and run is the
# guide's own text. An edit of the guide configures again.
execute_process(
    COMMAND ${PYTHON} -B scripts/guide-snippets.py docs/host-guide.md ${PROJECT_BINARY_DIR}/snippets tests scripts
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/host-guide.md)

quillet_find_sources(support_sources tests/support)
add_library(support STATIC ${support_sources})
quillet_compile_like(support test_pch)
target_include_directories(support PUBLIC tests ${PROJECT_BINARY_DIR}/snippets)
target_link_libraries(support PUBLIC googletest)
quillet_import(support quillet tavlon corvane pellow dastrel)

quillet_list_folders(test_folders tests)
list(REMOVE_ITEM test_folders support stress reload_plugin)
if(NOT QUILLET_CHECKED)
    list(REMOVE_ITEM test_folders heap)
endif()
foreach(folder IN LISTS test_folders)
    quillet_add_program(test_${folder} FOLDER tests/${folder} COMPILE_LIKE test_pch LIBRARIES support)
    add_test(NAME test_${folder} WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} COMMAND
             ${PROJECT_SOURCE_DIR}/scripts/run-test ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:test_${folder}>)
    set_tests_properties(test_${folder} PROPERTIES TIMEOUT 300 RUN_SERIAL ON)
endforeach()

# What test_reload loads and unloads.
add_library(reload_plugin MODULE tests/reload_plugin/Plugin.cpp)
set_target_properties(reload_plugin PROPERTIES PREFIX "" DEFINE_SYMBOL "")
quillet_compile_like(reload_plugin library_pch)
quillet_import(reload_plugin quillet tavlon corvane pellow dastrel)
quillet_use_checked_heap(reload_plugin)
add_dependencies(test_reload reload_plugin)

# It has a main function of its own, and takes from the harness only what it calls.
quillet_add_program(stress FOLDER tests/stress COMPILE_LIKE test_pch LIBRARIES support)
