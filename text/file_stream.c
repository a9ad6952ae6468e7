/* The font file read through Allegro's file routines, so its path is taken
 * in Allegro's text encoding like every other data file's, and only what
 * FreeType asks for is read.  A PACKFILE seeks only forward, while FreeType
 * goes back and forth between a glyph's metrics and its outline: the file is
 * read in aligned blocks, the last few kept, and a block behind the file's
 * position reopens the file and skips ahead with the raw seek. */
#include "text/typeface_internal.h"

#include <allegro.h>
#include <limits.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

/* 64 KB a font: enough for the metrics and the outlines of a line of text
 * to stay at hand. */
#define BLOCK_SIZE 4096
#define BLOCK_COUNT 16

typedef struct BLOCK {
    unsigned long start;
    unsigned long length; /* 0 while the block holds nothing */
    unsigned long last_use;
    unsigned char bytes[BLOCK_SIZE];
} BLOCK;

typedef struct FILE_STREAM {
    FT_StreamRec stream; /* first, so FreeType's handle is the record's */
    PACKFILE* file;      /* NULL after a failed seek, reopened on the next read */
    unsigned long position;
    unsigned long uses;
    BLOCK blocks[BLOCK_COUNT];
    int name_format; /* Allegro's text encoding when the font was loaded */
    char name[];
} FILE_STREAM;

static int seek_to(FILE_STREAM* s, unsigned long offset) {
    if (s->file && offset < s->position) {
        pack_fclose(s->file);
        s->file = NULL;
    }
    if (!s->file) {
        /* The name is read in the encoding it was given in, whichever is
         * current now. */
        int format = get_uformat();
        set_uformat(s->name_format);
        s->file = pack_fopen(s->name, F_READ);
        set_uformat(format);
        s->position = 0;
        if (!s->file) {
            return 0;
        }
    }
    if (offset > s->position) {
        if (pack_fseek(s->file, (int)(offset - s->position)) != 0) {
            pack_fclose(s->file);
            s->file = NULL;
            return 0;
        }
        s->position = offset;
    }
    return 1;
}

/* The block holding `offset`, read from the file in place of the one used
 * longest ago when it is not kept; NULL when the file gives nothing. */
static const BLOCK* block_at(FILE_STREAM* s, unsigned long offset) {
    unsigned long start = offset - offset % BLOCK_SIZE;
    unsigned long wanted =
        s->stream.size - start < BLOCK_SIZE ? s->stream.size - start : BLOCK_SIZE;
    BLOCK* oldest = &s->blocks[0];
    long read;
    int i;

    for (i = 0; i < BLOCK_COUNT; i++) {
        BLOCK* block = &s->blocks[i];
        if (block->length > 0 && block->start == start) {
            block->last_use = ++s->uses;
            return block;
        }
        if (block->last_use < oldest->last_use) {
            oldest = block;
        }
    }
    oldest->length = 0;
    if (!seek_to(s, start)) {
        return NULL;
    }
    read = pack_fread(oldest->bytes, (long)wanted, s->file);
    if (read <= 0) {
        return NULL;
    }
    s->position += (unsigned long)read;
    oldest->start = start;
    oldest->length = (unsigned long)read;
    oldest->last_use = ++s->uses;
    return oldest;
}

/* FreeType's reader: with a count of 0 a seek that answers 0 on success,
 * otherwise the number of bytes read. */
static unsigned long read_stream(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                                 unsigned long count) {
    FILE_STREAM* s = (FILE_STREAM*)stream;
    unsigned long done = 0;

    if (offset > stream->size) {
        return count == 0 ? 1 : 0;
    }
    if (count > stream->size - offset) {
        count = stream->size - offset;
    }
    while (done < count) {
        const BLOCK* block = block_at(s, offset + done);
        unsigned long within = offset + done - (block ? block->start : 0);
        unsigned long n;

        /* A block cut short by the file's end gives what it holds. */
        if (!block || within >= block->length) {
            break;
        }
        n = block->length - within < count - done ? block->length - within : count - done;
        memcpy(buffer + done, block->bytes + within, n);
        done += n;
    }
    return done;
}

static void close_stream(FT_Stream stream) {
    FILE_STREAM* s = (FILE_STREAM*)stream;

    if (s->file) {
        pack_fclose(s->file);
    }
    free(s);
}

FT_Stream tf_open_file_stream(const char* filename) {
    /* Only a file is opened: a named pipe or a device reports no size, and
     * opening a pipe would wait for a writer; a folder opens on some
     * systems and then fails every read. */
    uint64_t length = file_size_ex(filename);
    int name_size = ustrsizez(filename);
    FILE_STREAM* s;

    if (length == 0 || length > INT_MAX || !file_exists(filename, FA_ALL & ~FA_DIREC, NULL)) {
        return NULL;
    }
    s = calloc(1, sizeof(FILE_STREAM) + (size_t)name_size);
    if (!s) {
        return NULL;
    }
    s->name_format = get_uformat();
    memcpy(s->name, filename, (size_t)name_size);
    s->file = pack_fopen(filename, F_READ);
    if (!s->file) {
        free(s);
        return NULL;
    }
    s->stream.size = (unsigned long)length;
    s->stream.read = read_stream;
    s->stream.close = close_stream;
    return &s->stream;
}
