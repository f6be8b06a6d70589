# The toolkit library: every class of ui/, ui/dialogs/, expr/ and util/, plus the embedded resources.
# Sources are collected by folder so that adding a class needs no edit here.
set(_toolkit_dirs ui ui/dialogs expr util)
set(_toolkit_sources "")
set(_toolkit_headers "")
foreach(dir IN LISTS _toolkit_dirs)
  file(GLOB _cpp CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
  file(GLOB _h CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.h")
  list(APPEND _toolkit_sources ${_cpp} ${_h})
  list(APPEND _toolkit_headers ${_h})
endforeach()

add_library(OstrevaneToolkit SHARED ${_toolkit_sources} ${OSTREVANE_RESOURCE_SOURCES})
add_library(Ostrevane::Toolkit ALIAS OstrevaneToolkit)
set_target_properties(OstrevaneToolkit PROPERTIES
  EXPORT_NAME Toolkit
  OUTPUT_NAME ostrevane-toolkit
  VERSION ${PROJECT_VERSION}
  SOVERSION ${PROJECT_VERSION_MAJOR})
target_link_libraries(OstrevaneToolkit PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)
# The toolkit's catalogues are compiled from translations/ and embedded under ":/i18n/"; a new
# language is one more file there.
file(GLOB _toolkit_catalogues CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/translations/ostrevane-toolkit_*.ts")
qt_add_translations(OstrevaneToolkit
  TS_FILES ${_toolkit_catalogues}
  RESOURCE_PREFIX /i18n
  LUPDATE_OPTIONS -locations none -no-obsolete)
# The desktop file manager is asked over the session bus to show a file (DesktopLauncher).
target_link_libraries(OstrevaneToolkit PRIVATE Qt6::DBus)
# Calls inside the library bind directly instead of through the PLT (GCC otherwise keeps every
# exported function interposable); the expression engine's one-shot speed depends on it.
target_compile_options(OstrevaneToolkit PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-semantic-interposition>)
foreach(dir IN LISTS _toolkit_dirs)
  target_include_directories(OstrevaneToolkit PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/${dir}>)
endforeach()
target_include_directories(OstrevaneToolkit PUBLIC $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/ostrevane>)

include(CMakePackageConfigHelpers)
install(TARGETS OstrevaneToolkit EXPORT OstrevaneToolkitTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${_toolkit_headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ostrevane)
install(EXPORT OstrevaneToolkitTargets NAMESPACE Ostrevane::
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/OstrevaneToolkit)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/OstrevaneToolkitConfig.cmake.in
  ${PROJECT_BINARY_DIR}/OstrevaneToolkitConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/OstrevaneToolkit)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/OstrevaneToolkitConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/OstrevaneToolkitConfig.cmake
              ${PROJECT_BINARY_DIR}/OstrevaneToolkitConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/OstrevaneToolkit)
