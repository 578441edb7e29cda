# The zip that `./dev package` makes.

include(CMakePackageConfigHelpers)

install(TARGETS quillet tavlon corvane pellow dastrel gallery RUNTIME DESTINATION bin ARCHIVE DESTINATION lib)
install(TARGETS zorvath RUNTIME DESTINATION bin ARCHIVE EXCLUDE_FROM_ALL) # loaded at run time, never linked
list(TRANSFORM QUILLET_TOOLCHAIN_DLLS PREPEND ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/ OUTPUT_VARIABLE toolchain_dlls)
install(FILES ${toolchain_dlls} DESTINATION bin)
# --strip strips the targets only.
foreach(dll IN LISTS QUILLET_TOOLCHAIN_DLLS)
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND ${CMAKE_STRIP} \${CMAKE_INSTALL_PREFIX}/bin/${dll} COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endforeach()
install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/image ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/language DESTINATION bin)
install(DIRECTORY inc/ inc_core/ DESTINATION include)
# The pages for contributors speak of the sources, which the package does not hold.
install(DIRECTORY docs DESTINATION . PATTERN architecture.md EXCLUDE PATTERN contributing.md EXCLUDE)
# The gallery's sources are the manual by example, beside the gallery.exe that they build.
install(DIRECTORY examples/hello examples/gallery DESTINATION examples)
install(FILES README.package.md DESTINATION . RENAME README.md)

configure_file(cmake/quilletConfig.cmake.in quilletConfig.cmake @ONLY)
configure_file(cmake/quilletCheckLink.cmake.in quilletCheckLink.cmake @ONLY)
write_basic_package_version_file(quilletConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/quilletConfig.cmake ${PROJECT_BINARY_DIR}/quilletConfigVersion.cmake
        ${PROJECT_BINARY_DIR}/quilletCheckLink.cmake DESTINATION lib/cmake/quillet)

set(package_name quillet-${PROJECT_VERSION})
set(package_stage ${PROJECT_BINARY_DIR}/stage)
add_custom_target(zip
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${package_stage}
    COMMAND ${CMAKE_COMMAND} --install . --strip --prefix ${package_stage}/${package_name} >install.log
    COMMAND ${CMAKE_COMMAND} -E chdir ${package_stage}
            ${CMAKE_COMMAND} -E tar cf ${PROJECT_BINARY_DIR}/${package_name}.zip --format=zip ${package_name}
    DEPENDS gallery)
