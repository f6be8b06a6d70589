# The API reference: `cmake --build build --target docs` writes Doxygen HTML to build/docs/html and,
# with Qt's qhelpgenerator, the Qt Help file build/docs/ostrevane-toolkit.qch. Each widget's page
# shows a picture of it, rendered offscreen at build time by render_pictures. Once built, both are
# installed by the "doc" component to share/doc/libostrevane-toolkit-doc/.
option(OSTREVANE_DOCS_STRICT "Fail the docs build on any undocumented public class or member" ON)
find_package(Doxygen QUIET)
if(NOT DOXYGEN_FOUND)
  return()
endif()

add_executable(render_pictures EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/docs/pictures/render_pictures.cpp)
target_link_libraries(render_pictures PRIVATE Ostrevane::Toolkit)

set(_docs_dir "${PROJECT_BINARY_DIR}/docs")
set(_pictures_dir "${_docs_dir}/pictures")
add_custom_command(OUTPUT ${_pictures_dir}/pictures.dox
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:render_pictures> ${_pictures_dir}
  DEPENDS render_pictures
  COMMENT "Rendering the widget pictures")

if(OSTREVANE_DOCS_STRICT)
  set(OSTREVANE_DOXYGEN_WARN_IF_UNDOCUMENTED YES)
else()
  set(OSTREVANE_DOXYGEN_WARN_IF_UNDOCUMENTED NO)
endif()
list(JOIN OSTREVANE_PUBLIC_HEADERS " \\\n  " OSTREVANE_DOXYGEN_INPUT)
string(APPEND OSTREVANE_DOXYGEN_INPUT " \\\n  ${OSTREVANE_GENERATED_INCLUDE_DIR}/ostrevane/OstrevaneVersion.h")
set(OSTREVANE_DOXYGEN_OUTPUT "${_docs_dir}")
set(OSTREVANE_DOXYGEN_PICTURES "${_pictures_dir}")
set(OSTREVANE_QHP_NAMESPACE "org.ostrevane.toolkit.${PROJECT_VERSION_MAJOR}${PROJECT_VERSION_MINOR}${PROJECT_VERSION_PATCH}")
find_program(OSTREVANE_QHELPGENERATOR qhelpgenerator
  HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}" /usr/lib/qt6/libexec)
if(OSTREVANE_QHELPGENERATOR)
  set(OSTREVANE_DOXYGEN_QHP YES)
else()
  set(OSTREVANE_DOXYGEN_QHP NO)
  set(OSTREVANE_QHELPGENERATOR "")
endif()
configure_file(${PROJECT_SOURCE_DIR}/docs/Doxyfile.in ${_docs_dir}/Doxyfile @ONLY)

add_custom_command(OUTPUT ${_docs_dir}/html/index.html
  COMMAND ${DOXYGEN_EXECUTABLE} ${_docs_dir}/Doxyfile
  DEPENDS ${_docs_dir}/Doxyfile ${_pictures_dir}/pictures.dox ${OSTREVANE_PUBLIC_HEADERS}
          ${PROJECT_SOURCE_DIR}/docs/mainpage.md
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Building the API reference")
add_custom_target(docs DEPENDS ${_docs_dir}/html/index.html)

# Opens the Qt Help file as Qt Creator does (scripts/package.sh runs it).
find_package(Qt6 QUIET COMPONENTS Help)
if(TARGET Qt6::Help)
  add_executable(check_qch EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/docs/check/check_qch.cpp)
  target_link_libraries(check_qch PRIVATE Ostrevane::Toolkit Qt6::Help)
endif()

set(OSTREVANE_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/libostrevane-toolkit-doc")
install(DIRECTORY ${_docs_dir}/html/ DESTINATION ${OSTREVANE_DOC_DIR}/html COMPONENT doc OPTIONAL
  PATTERN index.qhp EXCLUDE)
install(FILES ${_docs_dir}/ostrevane-toolkit.qch DESTINATION ${OSTREVANE_DOC_DIR} COMPONENT doc OPTIONAL)
