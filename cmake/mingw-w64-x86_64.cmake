# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (g++ 12, posix threads), against the
# Qt for Windows built with that same compiler: RQN_QT_WINDOWS (a cache variable or the
# environment), else ../shared/qt6-mingw/6.4.2 beside the project. Qt's host tools (moc, rcc,
# uic) are Debian's own Qt 6.4.2.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(NOT RQN_QT_WINDOWS)
  if(DEFINED ENV{RQN_QT_WINDOWS})
    set(RQN_QT_WINDOWS "$ENV{RQN_QT_WINDOWS}")
  else()
    set(RQN_QT_WINDOWS "${CMAKE_CURRENT_LIST_DIR}/../../shared/qt6-mingw/6.4.2")
  endif()
endif()
get_filename_component(RQN_QT_WINDOWS "${RQN_QT_WINDOWS}" ABSOLUTE)
set(RQN_QT_WINDOWS "${RQN_QT_WINDOWS}" CACHE PATH "Qt 6 for Windows (mingw-w64)")
# The mingw runtime DLLs every program needs beside it: libstdc++, libgcc and winpthread.
set(RQN_MINGW_RUNTIME_DIRS /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib)

# Libraries and packages come from the mingw root and that Qt only, never from the host.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 "${RQN_QT_WINDOWS}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
list(APPEND CMAKE_PREFIX_PATH "${RQN_QT_WINDOWS}")
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
