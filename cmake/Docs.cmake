# The API reference: `cmake --build build --target docs` writes Doxygen HTML to build/docs/html.
# Each widget's page shows a picture of it, rendered offscreen at build time by render_pictures.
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
configure_file(${PROJECT_SOURCE_DIR}/docs/Doxyfile.in ${_docs_dir}/Doxyfile @ONLY)

add_custom_command(OUTPUT ${_docs_dir}/html/index.html
  COMMAND ${DOXYGEN_EXECUTABLE} ${_docs_dir}/Doxyfile
  DEPENDS ${_docs_dir}/Doxyfile ${_pictures_dir}/pictures.dox ${OSTREVANE_PUBLIC_HEADERS}
          ${PROJECT_SOURCE_DIR}/docs/mainpage.md
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Building the API reference")
add_custom_target(docs DEPENDS ${_docs_dir}/html/index.html)
