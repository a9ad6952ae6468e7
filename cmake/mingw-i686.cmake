# Cross-compiles for 32-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-i686).
# Libraries and headers come only from the MinGW root and from
# CMAKE_PREFIX_PATH (the cross-built Allegro and FreeType); programs from the
# build machine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(SHARDFALL_MINGW_TRIPLET i686-w64-mingw32)
# The POSIX thread model: GoogleTest needs std::mutex, which the win32 model
# of GCC 12 lacks.
set(CMAKE_C_COMPILER ${SHARDFALL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${SHARDFALL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${SHARDFALL_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${SHARDFALL_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Without this every program and DLL would need libgcc_s_dw2-1.dll,
# libstdc++-6.dll and libwinpthread-1.dll beside it; DLLs named by their
# import libraries (Allegro's, the system's) are still imported.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)

# Allegro and FreeType cross-built by scripts/windows, searched as a second root.
if(SHARDFALL_WINDOWS_DEPS)
  list(APPEND CMAKE_FIND_ROOT_PATH ${SHARDFALL_WINDOWS_DEPS}/prefix)
endif()
