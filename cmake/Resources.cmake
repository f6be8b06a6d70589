# Embedded resource collection, served under ":/Rsc/RESSOURCES_UI/".
# The artwork lives in RESSOURCES_UI/ (sources in art/); the Roboto faces are taken from
# OSTREVANE_ROBOTO_DIR at build time and never committed.
set(_faces Thin ThinItalic Light LightItalic Regular Italic Medium MediumItalic Bold BoldItalic Black BlackItalic)
set(_qrc "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/Rsc\">\n")
foreach(face IN LISTS _faces)
  set(_ttf "${OSTREVANE_ROBOTO_DIR}/Roboto-${face}.ttf")
  if(NOT EXISTS "${_ttf}")
    message(FATAL_ERROR "Missing font face ${_ttf}: install fonts-roboto-unhinted or set OSTREVANE_ROBOTO_DIR")
  endif()
  string(APPEND _qrc "  <file alias=\"RESSOURCES_UI/Roboto/Roboto-${face}.ttf\">${_ttf}</file>\n")
endforeach()
set(_art
  CB_BG_DISABLE.png
  CB_BG_ENABLE_COL1.png
  CB_BG_ENABLE_COL2.png
  OSTREVANE.ico
  OSTREVANE_256x256.png
  OSTREVANE_512x512.png
  PROCESS_PAUSE.png
  PROCESS_PLAY.png
  PROCESS_STOP.png
  SOUND_mute.png
  SOUND_mute_OFF.png
  SPINBOX_DOWN.png
  SPINBOX_UP.png
  STATE_ENDED_ERROR.png
  STATE_ENDED_SUCCES.png
  SUBMENU_CHECKED.png
  SUBMENU_TRIANGLE.png
  TRIANGLE_CLOSE.png
  TRIANGLE_OPEN.png)
foreach(_name IN LISTS _art)
  string(APPEND _qrc "  <file alias=\"RESSOURCES_UI/${_name}\">${PROJECT_SOURCE_DIR}/resources/RESSOURCES_UI/${_name}</file>\n")
endforeach()
string(APPEND _qrc "</qresource>\n</RCC>\n")
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/resources/ostrevane.qrc" CONTENT "${_qrc}")

# The generated source registers the collection from a static initialiser when the library loads.
# Stored uncompressed: the faces are read at start-up, and inflating them cost more than their size.
qt_add_resources(_rcc_sources "${PROJECT_BINARY_DIR}/resources/ostrevane.qrc" OPTIONS --no-compress)
set(OSTREVANE_RESOURCE_SOURCES ${_rcc_sources})

# Desktop integration: the freedesktop entry and hicolor icons stand in for a program-file icon.
install(FILES ${PROJECT_SOURCE_DIR}/resources/ostrevane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
  COMPONENT app)
configure_file(${PROJECT_SOURCE_DIR}/resources/org.ostrevane.Ostrevane.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/resources/org.ostrevane.Ostrevane.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/resources/org.ostrevane.Ostrevane.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT app)
foreach(size 256 512)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/RESSOURCES_UI/OSTREVANE_${size}x${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ostrevane.png COMPONENT app)
endforeach()
