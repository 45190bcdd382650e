# Cross build for 64-bit Windows with MinGW-w64 (the posix thread model, for std::thread).
# The libraries come from deps/windows.sh, which builds them into a cache folder named after the
# script's hash; a missing folder is built here, during the first configure.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ORVANE_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ORVANE_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORVANE_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ORVANE_MINGW}-windres)

# ORVANE_WINDOWS_DEPS names the prefix directly (deps/windows.sh sets it while building).
if(DEFINED ENV{ORVANE_WINDOWS_DEPS})
  set(ORVANE_WINDOWS_DEPS $ENV{ORVANE_WINDOWS_DEPS})
else()
  file(SHA256 ${CMAKE_CURRENT_LIST_DIR}/../deps/windows.sh ORVANE_DEPS_HASH)
  string(SUBSTRING ${ORVANE_DEPS_HASH} 0 16 ORVANE_DEPS_HASH)
  if(DEFINED ENV{ORVANE_WINDOWS_DEPS_CACHE})
    set(ORVANE_DEPS_BASE $ENV{ORVANE_WINDOWS_DEPS_CACHE})
  elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(ORVANE_DEPS_BASE $ENV{XDG_CACHE_HOME}/orvane/windows-deps)
  else()
    set(ORVANE_DEPS_BASE $ENV{HOME}/.cache/orvane/windows-deps)
  endif()
  set(ORVANE_WINDOWS_DEPS ${ORVANE_DEPS_BASE}/${ORVANE_DEPS_HASH})
  if(NOT EXISTS ${ORVANE_WINDOWS_DEPS}/.complete)
    message(STATUS "Building the Windows libraries into ${ORVANE_WINDOWS_DEPS}")
    execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../deps/windows.sh
                    RESULT_VARIABLE ORVANE_DEPS_RESULT OUTPUT_QUIET)
    if(NOT ORVANE_DEPS_RESULT EQUAL 0)
      message(FATAL_ERROR "deps/windows.sh failed")
    endif()
  endif()
endif()

# The desktop application (ORVANE_WINDOWS_QT, the windows-app preset) builds against Qt for
# Windows from deps/windows-qt.sh, built into its own cache when missing; Qt's tools (moc, uic,
# rcc) are the host's, of the same version. The environment carries the prefix into the
# try_compile projects, which see no cache variables.
if(ORVANE_WINDOWS_QT AND NOT DEFINED ENV{ORVANE_WINDOWS_QT_PREFIX})
  message(STATUS "Looking for Qt for Windows (deps/windows-qt.sh builds it when missing)")
  execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../deps/windows-qt.sh
                  OUTPUT_VARIABLE ORVANE_QT_OUTPUT RESULT_VARIABLE ORVANE_QT_RESULT)
  if(NOT ORVANE_QT_RESULT EQUAL 0)
    message(FATAL_ERROR "deps/windows-qt.sh failed")
  endif()
  string(STRIP "${ORVANE_QT_OUTPUT}" ORVANE_QT_OUTPUT)
  string(REGEX REPLACE ".*\n" "" ORVANE_QT_OUTPUT "${ORVANE_QT_OUTPUT}")
  set(ENV{ORVANE_WINDOWS_QT_PREFIX} ${ORVANE_QT_OUTPUT})
endif()
set(CMAKE_FIND_ROOT_PATH ${ORVANE_WINDOWS_DEPS} /usr/${ORVANE_MINGW})
if(DEFINED ENV{ORVANE_WINDOWS_QT_PREFIX})
  list(APPEND CMAKE_FIND_ROOT_PATH $ENV{ORVANE_WINDOWS_QT_PREFIX})
  set(QT_HOST_PATH /usr)
  execute_process(COMMAND dpkg-architecture -qDEB_HOST_MULTIARCH
                  OUTPUT_VARIABLE ORVANE_MULTIARCH OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${ORVANE_MULTIARCH}/cmake)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} ${ORVANE_WINDOWS_DEPS}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# Programs run without MinGW's DLLs beside them; tests and discovery run under Wine.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
find_program(ORVANE_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(ORVANE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVANE_WINE})
endif()
