/* FreeType's stream over the font file its face keeps open.  FreeType reads
 * a glyph in several small pieces, each of which would cost a call into the
 * system: the file is read in aligned blocks instead, the last few kept. */
#include "text/typeface_internal.h"

#include <stdlib.h>
#include <string.h>

/* 64 KB a font: enough for the outlines of a line of text to stay at hand. */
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
    TF_FONT_FILE file;
    unsigned long uses;
    BLOCK blocks[BLOCK_COUNT];
} FILE_STREAM;

/* The block holding `offset`, read in place of the one used longest ago when
 * it is not kept; NULL when the file gives nothing there. */
static const BLOCK* block_at(FILE_STREAM* s, unsigned long offset) {
    unsigned long start = offset - offset % BLOCK_SIZE;
    unsigned long wanted =
        s->stream.size - start < BLOCK_SIZE ? s->stream.size - start : BLOCK_SIZE;
    BLOCK* oldest = &s->blocks[0];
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
    oldest->start = start;
    oldest->length = tf_read_font_file(&s->file, start, oldest->bytes, wanted);
    oldest->last_use = ++s->uses;
    return oldest->length > 0 ? oldest : NULL;
}

/* FreeType's reader: with a count of 0 a seek that answers 0 on success,
 * otherwise the number of bytes read, short where the file now ends. */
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
        unsigned long within;
        unsigned long n;

        /* A block cut short by the file's end gives what it holds. */
        if (!block || offset + done - block->start >= block->length) {
            break;
        }
        within = offset + done - block->start;
        n = block->length - within < count - done ? block->length - within : count - done;
        memcpy(buffer + done, block->bytes + within, n);
        done += n;
    }
    return done;
}

static void close_stream(FT_Stream stream) {
    FILE_STREAM* s = (FILE_STREAM*)stream;

    tf_close_font_file(&s->file);
    free(s);
}

FT_Stream tf_open_file_stream(const char* filename) {
    FILE_STREAM* s = calloc(1, sizeof(FILE_STREAM));

    if (!s) {
        return NULL;
    }
    if (tf_open_font_file(filename, &s->file) != 0) {
        free(s);
        return NULL;
    }
    s->stream.size = s->file.size;
    s->stream.read = read_stream;
    s->stream.close = close_stream;
    return &s->stream;
}
