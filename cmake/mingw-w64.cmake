# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
# The programs link the C and C++ runtimes and the thread library statically, so that each
# .exe is one file that needs nothing but Windows' own DLLs. Wine runs what the build makes
# (the tests), each run in a Wine prefix and an X server of its own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_ziel x86_64-w64-mingw32)
# The posix variant: the one with std::thread and std::mutex.
set(CMAKE_C_COMPILER ${mingw_ziel}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_ziel}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_ziel}-windres)

# Libraries and headers come from the MinGW tree only, programs from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_ziel})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Marked as written for Windows 6.0 and later, as Microsoft's linker marks 64-bit programs;
# binutils would mark 5.2 (Windows XP x64), for which Windows keeps older behaviour, such as
# the frame metrics it reports to programs of that age. No time of the link in the header,
# which Windows never reads: the same sources link to the same file.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ \
-Wl,--major-subsystem-version,6,--minor-subsystem-version,0 \
-Wl,--major-os-version,6,--minor-os-version,0 -Wl,--no-insert-timestamp")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/win32/mit-wine.sh)
