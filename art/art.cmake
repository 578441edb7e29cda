# The `resources` target renders the stock pictures beside the programs; test_pictures checks that none is missing.

find_program(PYTHON python3 REQUIRED)
set(art_dir ${CMAKE_CURRENT_LIST_DIR})
set(image_dir ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/image)
file(GLOB art_sources CONFIGURE_DEPENDS ${art_dir}/*.py ${art_dir}/pictures.txt)

# The folder is emptied first, so that a picture dropped from the table does not linger.
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/pictures.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${image_dir}
    COMMAND ${PYTHON} -B ${art_dir}/render.py ${image_dir}
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/pictures.stamp
    DEPENDS ${art_sources}
    COMMENT "Rendering the stock pictures"
    VERBATIM)
add_custom_target(resources ALL DEPENDS ${PROJECT_BINARY_DIR}/pictures.stamp)

enable_testing()
add_test(NAME test_pictures
    COMMAND ${PYTHON} -B ${art_dir}/check.py ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} wskinlib wndlib imdragmgr
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
