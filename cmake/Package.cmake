# The installed package: find_package(qvkx) gives qvkx::data_adapter, which brings qvkx::host.

include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/qvkx)

install(TARGETS qvkx_host qvkx_data_adapter EXPORT qvkxTargets FILE_SET HEADERS)
install(EXPORT qvkxTargets NAMESPACE qvkx:: DESTINATION ${package_dir})

write_basic_package_version_file(qvkxConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/qvkxConfig.cmake ${PROJECT_BINARY_DIR}/qvkxConfigVersion.cmake DESTINATION ${package_dir})
