# Cross-compiles for 32-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-i686).
# Libraries and headers come only from the MinGW root and from the
# dependencies that scripts/windows cross-builds; programs from the build
# machine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(SHARDFALL_MINGW_TRIPLET i686-w64-mingw32)
# The win32 thread model: the posix one links winpthreads into every program
# and DLL, and with it an import of GetTickCount64, which Windows XP lacks.
set(CMAKE_C_COMPILER ${SHARDFALL_MINGW_TRIPLET}-gcc-win32)
set(CMAKE_CXX_COMPILER ${SHARDFALL_MINGW_TRIPLET}-g++-win32)
set(CMAKE_RC_COMPILER ${SHARDFALL_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${SHARDFALL_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Without this every program and DLL would need libgcc_s_dw2-1.dll and
# libstdc++-6.dll beside it; DLLs named by their import libraries (Allegro's,
# the system's) are still imported.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)

# Allegro 4.2 and FreeType cross-built by scripts/windows, each in its own root.
if(SHARDFALL_WINDOWS_DEPS)
  list(APPEND CMAKE_FIND_ROOT_PATH ${SHARDFALL_WINDOWS_DEPS}/allegro-4.2 ${SHARDFALL_WINDOWS_DEPS}/freetype)
endif()
