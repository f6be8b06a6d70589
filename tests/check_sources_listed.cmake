cmake_minimum_required(VERSION 3.25)
# Fails when a source file of the toolkit's folders, the application or the tests is in no
# target's list. Run with -DSOURCE_DIR=<source tree> -DLISTED=<file of listed paths, one a line>.
file(STRINGS "${LISTED}" listed)
file(GLOB_RECURSE present
  "${SOURCE_DIR}/ui/*.cpp" "${SOURCE_DIR}/ui/*.h" "${SOURCE_DIR}/expr/*.cpp" "${SOURCE_DIR}/expr/*.h"
  "${SOURCE_DIR}/util/*.cpp" "${SOURCE_DIR}/util/*.h" "${SOURCE_DIR}/app/*.cpp" "${SOURCE_DIR}/app/*.h"
  "${SOURCE_DIR}/tests/tst_*.cpp")
set(missing "")
foreach(file IN LISTS present)
  if(NOT file IN_LIST listed)
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
    list(APPEND missing "${name}")
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " missing)
  message(FATAL_ERROR "not in any CMake list (cmake/ToolkitSources.cmake, app/ or tests/CMakeLists.txt):\n  ${missing}")
endif()
