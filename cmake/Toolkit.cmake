# The toolkit library: every class of ui/, ui/dialogs/, expr/ and util/ (listed in
# cmake/ToolkitSources.cmake), plus the embedded resources.
#
# The sources are compiled once, with hidden visibility, into OstrevaneToolkitObjects. The shipped
# shared library is made of those objects and exports only what carries OSTREVANE_TOOLKIT_EXPORT;
# tests and benchmarks that reach internals (slider track, spin box logic, expression parser) link
# the objects directly instead of going through the shared library.
include(GenerateExportHeader)
include(CMakePackageConfigHelpers)

include(${CMAKE_CURRENT_LIST_DIR}/ToolkitSources.cmake)
set(_toolkit_dirs ui ui/dialogs expr util)
# A header is public or internal by where it lives: internal ones sit in a private/ folder beside
# the public ones, named *_p.h; only the public ones are installed.
set(_toolkit_sources ${OSTREVANE_TOOLKIT_FILES})
list(TRANSFORM _toolkit_sources PREPEND "${PROJECT_SOURCE_DIR}/")
set_property(GLOBAL APPEND PROPERTY OSTREVANE_LISTED_SOURCES ${_toolkit_sources})
set(OSTREVANE_PUBLIC_HEADERS ${_toolkit_sources})
list(FILTER OSTREVANE_PUBLIC_HEADERS INCLUDE REGEX "\\.h$")
list(FILTER OSTREVANE_PUBLIC_HEADERS EXCLUDE REGEX "/private/")
set(_toolkit_private_dirs ${_toolkit_dirs})
list(TRANSFORM _toolkit_private_dirs REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/\\1/private")

# Generated headers, reachable as <OstrevaneVersion.h> and <ostrevane/OstrevaneVersion.h>.
set(OSTREVANE_GENERATED_INCLUDE_DIR "${PROJECT_BINARY_DIR}/include")
set(_generated "${OSTREVANE_GENERATED_INCLUDE_DIR}/ostrevane")
configure_file(${PROJECT_SOURCE_DIR}/cmake/OstrevaneVersion.h.in ${_generated}/OstrevaneVersion.h @ONLY)

# What compiling against the toolkit's headers needs, without choosing which copy is linked: the
# application's classes are built once and linked with the shared library into the program, with
# the objects into the tests.
add_library(OstrevaneToolkitHeaders INTERFACE)
foreach(dir IN LISTS _toolkit_dirs)
  target_include_directories(OstrevaneToolkitHeaders INTERFACE ${PROJECT_SOURCE_DIR}/${dir})
endforeach()
target_include_directories(OstrevaneToolkitHeaders INTERFACE ${_generated} ${OSTREVANE_GENERATED_INCLUDE_DIR})
target_link_libraries(OstrevaneToolkitHeaders INTERFACE Qt6::Core Qt6::Gui Qt6::Widgets)

add_library(OstrevaneToolkitObjects OBJECT ${_toolkit_sources} ${OSTREVANE_RESOURCE_SOURCES})
set_target_properties(OstrevaneToolkitObjects PROPERTIES
  POSITION_INDEPENDENT_CODE ON
  CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON
  DEFINE_SYMBOL OstrevaneToolkit_EXPORTS)  # named for the export header; set by hand below
target_link_libraries(OstrevaneToolkitObjects PUBLIC OstrevaneToolkitHeaders)
# Internal headers: for the library's own sources and for the tests and benchmarks that link the
# objects; never for the shared library's users.
target_include_directories(OstrevaneToolkitObjects PUBLIC ${_toolkit_private_dirs})
# The desktop file manager is asked over the session bus to show a file (DesktopLauncher).
target_link_libraries(OstrevaneToolkitObjects PUBLIC Qt6::DBus)
# Loudness is measured by libebur128, hidden behind LoudnessMeter: no public header names it.
find_package(PkgConfig REQUIRED)
pkg_check_modules(EBUR128 REQUIRED IMPORTED_TARGET libebur128)
target_link_libraries(OstrevaneToolkitObjects PRIVATE PkgConfig::EBUR128)
target_compile_definitions(OstrevaneToolkitObjects PRIVATE OstrevaneToolkit_EXPORTS)
# Calls inside the library bind directly instead of through the PLT (GCC otherwise keeps every
# exported function interposable); the expression engine's one-shot speed depends on it.
target_compile_options(OstrevaneToolkitObjects PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-semantic-interposition>)
generate_export_header(OstrevaneToolkitObjects
  BASE_NAME OSTREVANE_TOOLKIT
  EXPORT_FILE_NAME ${_generated}/OstrevaneToolkitExport.h)

# The toolkit's catalogues are compiled from translations/ and embedded under ":/i18n/" with the
# objects, so the shared library and the tests carry them alike; a new language is one more file there
# and in this list.
set(_toolkit_catalogues "${PROJECT_SOURCE_DIR}/translations/ostrevane-toolkit_fr.ts")
qt_add_lupdate(OstrevaneToolkitObjects TS_FILES ${_toolkit_catalogues} OPTIONS -locations none -no-obsolete)
qt_add_lrelease(OstrevaneToolkitObjects TS_FILES ${_toolkit_catalogues} QM_FILES_OUTPUT_VARIABLE _toolkit_qm)
set(_i18n_qrc "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/i18n\">\n")
foreach(qm IN LISTS _toolkit_qm)
  get_filename_component(_name "${qm}" NAME)
  string(APPEND _i18n_qrc "  <file alias=\"${_name}\">${qm}</file>\n")
endforeach()
string(APPEND _i18n_qrc "</qresource>\n</RCC>\n")
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/resources/ostrevane-i18n.qrc" CONTENT "${_i18n_qrc}")
qt_add_resources(_i18n_sources "${PROJECT_BINARY_DIR}/resources/ostrevane-i18n.qrc")
target_sources(OstrevaneToolkitObjects PRIVATE ${_i18n_sources})

add_library(OstrevaneToolkit SHARED $<TARGET_OBJECTS:OstrevaneToolkitObjects>)
add_library(Ostrevane::Toolkit ALIAS OstrevaneToolkit)
set_target_properties(OstrevaneToolkit PROPERTIES
  EXPORT_NAME Toolkit
  OUTPUT_NAME ostrevane-toolkit
  VERSION ${PROJECT_VERSION}
  SOVERSION ${PROJECT_VERSION_MAJOR})
target_link_libraries(OstrevaneToolkit
  PUBLIC $<BUILD_INTERFACE:OstrevaneToolkitHeaders> Qt6::Core Qt6::Gui Qt6::Widgets
  PRIVATE Qt6::DBus PkgConfig::EBUR128)
target_include_directories(OstrevaneToolkit PUBLIC
  $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/ostrevane>
  $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)

# Install components: "toolkit" is the library alone (its pictures and faces are embedded), "dev"
# what building against it needs, "app" the gallery application (app/CMakeLists.txt).
install(TARGETS OstrevaneToolkit EXPORT OstrevaneToolkitTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT toolkit NAMELINK_COMPONENT dev
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT toolkit)
install(FILES ${OSTREVANE_PUBLIC_HEADERS}
              ${_generated}/OstrevaneVersion.h ${_generated}/OstrevaneToolkitExport.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ostrevane COMPONENT dev)
install(EXPORT OstrevaneToolkitTargets NAMESPACE Ostrevane::
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/OstrevaneToolkit COMPONENT dev)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/OstrevaneToolkitConfig.cmake.in
  ${PROJECT_BINARY_DIR}/OstrevaneToolkitConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/OstrevaneToolkit)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/OstrevaneToolkitConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/OstrevaneToolkitConfig.cmake
              ${PROJECT_BINARY_DIR}/OstrevaneToolkitConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/OstrevaneToolkit COMPONENT dev)

# pkg-config, for builds that do not use CMake. The prefix is found from the file's own place, so an
# installation moved or made under any prefix stays right.
set(_pkgconfig_dir "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
if(IS_ABSOLUTE "${_pkgconfig_dir}")
  set(OSTREVANE_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH _pc_to_prefix "/prefix/${_pkgconfig_dir}" "/prefix")
  string(REGEX REPLACE "/$" "" _pc_to_prefix "${_pc_to_prefix}")
  set(OSTREVANE_PC_PREFIX "\${pcfiledir}/${_pc_to_prefix}")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/ostrevane-toolkit.pc.in ${PROJECT_BINARY_DIR}/ostrevane-toolkit.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/ostrevane-toolkit.pc DESTINATION ${_pkgconfig_dir} COMPONENT dev)

# The Qt Designer plugin belongs to the "dev" component too, in a Qt plugin folder under the one
# library folder (on Debian with the /usr prefix that is Qt's own, lib/<multiarch>/qt6/plugins).
set(OSTREVANE_DESIGNER_PLUGIN_DIR "${CMAKE_INSTALL_LIBDIR}/qt6/plugins/designer"
    CACHE STRING "Where the Qt Designer plugin is installed, relative to the prefix")
