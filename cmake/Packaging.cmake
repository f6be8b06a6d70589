# Debian packages, one per install component:
#   libostrevane-toolkit<major>  the shared library (component toolkit)
#   libostrevane-toolkit-dev   headers, CMake package, pkg-config file, Designer plugin (component dev)
#   ostrevane                  the application with its desktop entry, icons and metainfo (component app)
#   libostrevane-toolkit-doc   the API reference, HTML and Qt Help file (component doc)
# Built with `cpack -G DEB` in a build configured for /usr (scripts/package.sh does it).
set(_doc_packages toolkit:libostrevane-toolkit${PROJECT_VERSION_MAJOR} dev:libostrevane-toolkit-dev app:ostrevane doc:libostrevane-toolkit-doc)

# Every package carries its copyright file and a compressed changelog, as Debian policy asks.
set(_changelog "${PROJECT_BINARY_DIR}/packaging/changelog")
file(WRITE "${_changelog}"
  "ostrevane (${PROJECT_VERSION}) unstable; urgency=medium\n\n"
  "  * Release ${PROJECT_VERSION}.\n\n"
  " -- Ostrevane developers <dev@ostrevane.org>  Sat, 02 Jan 2027 00:00:00 +0000\n")
# Without a time stamp in the gzip header, so that packages build reproducibly.
execute_process(COMMAND gzip -9nkf "${_changelog}" RESULT_VARIABLE _gzip)
if(_gzip)
  message(FATAL_ERROR "gzip failed on ${_changelog}")
endif()
foreach(entry IN LISTS _doc_packages)
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 component)
  list(GET entry 1 package)
  install(FILES "${PROJECT_SOURCE_DIR}/resources/copyright"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
  install(FILES "${_changelog}.gz"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ostrevane)
set(CPACK_PACKAGE_VENDOR "Ostrevane developers")
set(CPACK_PACKAGE_CONTACT "Ostrevane developers <dev@ostrevane.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Each package's synopsis is the first line of its component description. CPack would put a summary
# that differs from its default before it, repeating the synopsis; the default leaves it out.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL toolkit dev app doc)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://ostrevane.org")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
# The application's own library comes from the package built beside it, not from the system.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${PROJECT_BINARY_DIR}")

set(CPACK_DEBIAN_TOOLKIT_PACKAGE_NAME libostrevane-toolkit${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)  # only the library package has a shared object
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# ldconfig runs through the trigger Debian asks for.
file(WRITE "${PROJECT_BINARY_DIR}/packaging/triggers" "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_TOOLKIT_PACKAGE_CONTROL_EXTRA "${PROJECT_BINARY_DIR}/packaging/triggers")
set(CPACK_COMPONENT_TOOLKIT_DESCRIPTION "Dark-themed Qt widget toolkit for media tools
Labels of fixed looks, picture buttons, dialogs, spin boxes that evaluate
expressions, timecode fields, audio controls, overlay menus, parameter groups,
file links and choosers for Qt 6 programs.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libostrevane-toolkit-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "qt6-base-dev")
set(CPACK_COMPONENT_DEV_DEPENDS toolkit)
set(CPACK_COMPONENT_DEV_DESCRIPTION "Development files of the Ostrevane widget toolkit
Headers, CMake package (find_package(OstrevaneToolkit)) and pkg-config file
(ostrevane-toolkit) for building Qt 6 programs with the Ostrevane toolkit.")

set(CPACK_DEBIAN_APP_PACKAGE_NAME ostrevane)
set(CPACK_DEBIAN_APP_PACKAGE_SECTION video)
set(CPACK_COMPONENT_APP_DEPENDS toolkit)
set(CPACK_COMPONENT_APP_DESCRIPTION "Gallery of the Ostrevane widget toolkit
A desktop application showing every widget of the Ostrevane toolkit, with an
event log of the signals they send.")

set(CPACK_DEBIAN_DOC_PACKAGE_NAME libostrevane-toolkit-doc)
set(CPACK_DEBIAN_DOC_PACKAGE_SECTION doc)
set(CPACK_DEBIAN_DOC_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DOC_PACKAGE_SHLIBDEPS OFF)
set(CPACK_COMPONENT_DOC_DESCRIPTION "API reference of the Ostrevane widget toolkit
The reference of every public class of the Ostrevane toolkit as HTML, and as a
Qt Help file for Qt Creator and Qt Assistant (namespace org.ostrevane.toolkit).")

include(CPack)
