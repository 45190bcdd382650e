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

set(CMAKE_FIND_ROOT_PATH ${ORVANE_WINDOWS_DEPS} /usr/${ORVANE_MINGW})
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
