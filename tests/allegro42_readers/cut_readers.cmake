# Cuts Allegro 4.2.3.1's image and sample readers out of its archive, each
# with only the helpers it calls, into OUT/*.c:
#   cmake -DARCHIVE=allegro-4.2.3.1.tar.gz -DOUT=dir -P cut_readers.cmake
# The rest of each file (the savers, the loaders by file name, the sound
# system with its globals) stays out: everything else the readers call is
# Allegro 4.4's.  #line keeps a report's lines those of the archive's file.
set(top allegro-4.2.3.1/src)
set(sources ${OUT}/archive/${top})
file(REMOVE_RECURSE ${OUT}/archive)
file(ARCHIVE_EXTRACT INPUT ${ARCHIVE} DESTINATION ${OUT}/archive
  PATTERNS ${top}/bmp.c ${top}/tga.c ${top}/pcx.c ${top}/fontbmp.c ${top}/sound.c)

# A definition starts at the first column, its brace on the next line.
set(signature "[^\n;]*\\([^\n;]*\\)[ \t]*\n{\n")

# The text of `source` from `at` to the end of its definition, after a #line.
function(take text source at out)
  string(SUBSTRING "${text}" 0 ${at} before)
  string(REGEX MATCHALL "\n" lines "${before}")
  list(LENGTH lines line)
  math(EXPR line "${line} + 2")
  string(SUBSTRING "${text}" ${at} -1 rest)
  string(FIND "${rest}" "\n}\n" end)
  math(EXPR end "${end} + 3")
  string(SUBSTRING "${rest}" 1 ${end} body)
  set(${out} "#line ${line} \"${sources}/${source}\"\n${body}\n" PARENT_SCOPE)
endfunction()

# cut(SOURCE OUTPUT PRELUDE FUNCTIONS...): PRELUDE keeps what comes before
# the file's first definition (its includes, types and statics), or else
# gives the includes alone.
function(cut source output prelude)
  file(READ ${sources}/${source} text)
  if(prelude)
    string(REGEX MATCH "\n[A-Za-z]${signature}" first "${text}")
    string(FIND "${text}" "${first}" at)
    string(SUBSTRING "${text}" 0 ${at} kept)
    set(kept "#line 1 \"${sources}/${source}\"\n${kept}\n")
  else()
    set(kept "#include <string.h>\n#include \"allegro.h\"\n#include \"allegro/internal/aintern.h\"\n")
  endif()
  foreach(name ${ARGN})
    string(REGEX MATCH "\n[A-Za-z][^\n;]*[ *]${name}${signature}" found "${text}")
    if(NOT found)
      message(FATAL_ERROR "${source} defines no ${name}")
    endif()
    string(FIND "${text}" "${found}" at)
    take("${text}" ${source} ${at} body)
    string(APPEND kept "${body}")
  endforeach()
  file(WRITE ${OUT}/${output} "${kept}")
endfunction()

cut(bmp.c bmp.c TRUE read_bmfileheader read_win_bminfoheader read_os2_bminfoheader
  read_bmicolors read_1bit_line read_4bit_line read_8bit_line read_24bit_line read_32bit_line
  read_bitfields_image read_image read_RLE8_compressed_image read_RLE4_compressed_image
  load_bmp_pf)
cut(tga.c tga.c TRUE raw_tga_read8 rle_tga_read8 single_tga_read32 raw_tga_read32 rle_tga_read32
  single_tga_read24 raw_tga_read24 rle_tga_read24 single_tga_read16 raw_tga_read16
  rle_tga_read16 load_tga_pf)
cut(pcx.c pcx.c TRUE load_pcx_pf)
cut(fontbmp.c fontbmp.c TRUE font_find_character import_bitmap_font_mono
  import_bitmap_font_color bitmap_font_ismono bitmap_font_count grab_font_from_bitmap)
cut(sound.c wav.c FALSE load_wav_pf)
