# Allegro 4.2.3.1's upstream archive, the one the Windows build compiles:
# SHARDFALL_ALLEGRO_ARCHIVE in the environment names a copy, else it is
# looked for in ../shared/deps/ beside the repository, as scripts/windows
# does.  Sets ALLEGRO42_ARCHIVE to it once its SHA-256 (the one in
# allegro-4.2.3.1.sha256, which scripts/windows checks too) matches, or
# leaves it empty and says why in ALLEGRO42_MISSING.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/allegro-4.2.3.1.sha256 ALLEGRO42_SHA256 LIMIT_COUNT 1)
set(archive "$ENV{SHARDFALL_ALLEGRO_ARCHIVE}")
if(archive STREQUAL "")
  get_filename_component(archive ${CMAKE_SOURCE_DIR}/../shared/deps/allegro-4.2.3.1.tar.gz ABSOLUTE)
endif()
set(ALLEGRO42_ARCHIVE "")
set(ALLEGRO42_MISSING "")
if(NOT EXISTS ${archive})
  set(ALLEGRO42_MISSING "it needs allegro-4.2.3.1.tar.gz (SHA-256 ${ALLEGRO42_SHA256}), which is not at ${archive}; set SHARDFALL_ALLEGRO_ARCHIVE to a copy of it")
else()
  file(SHA256 ${archive} hash)
  if(hash STREQUAL ALLEGRO42_SHA256)
    set(ALLEGRO42_ARCHIVE ${archive})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${archive})
  else()
    set(ALLEGRO42_MISSING "${archive} is not Allegro 4.2.3.1's archive: its SHA-256 is not ${ALLEGRO42_SHA256}")
  endif()
endif()
unset(archive)
