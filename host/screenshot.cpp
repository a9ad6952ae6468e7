/*
 * Encodes a picture into memory through a PACKFILE whose callbacks append each written byte to a
 * vector, then hands the bytes to WriteWholeFile. Allegro's writer, chosen by the file's
 * extension, drives the packfile. The read, getc, ungetc and seek callbacks only report end of
 * file or failure. An allocation failure sets a flag, which the packfile's error callback reports
 * and WriteScreenshot checks after closing.
 */
#include "host/screenshot.h"

#include "host/writable_file.h"

#include <allegro.h>
#include <cstdint>
#include <new>
#include <vector>

namespace {

struct Encoded {
    std::vector<uint8_t> bytes;
    bool failed = false;
};

int EncodedClose(void*) {
    return 0;
}

int EncodedGetc(void*) {
    return EOF;
}

int EncodedUngetc(int, void*) {
    return EOF;
}

long EncodedRead(void*, long, void*) {
    return 0;
}

// Returning 0 after bad_alloc tells the writer the write came up short, and `failed` lets
// WriteScreenshot refuse the result even if the writer ignores that.
long EncodedWrite(const void* p, long n, void* userdata) {
    auto* encoded = static_cast<Encoded*>(userdata);
    const auto* bytes = static_cast<const uint8_t*>(p);
    try {
        encoded->bytes.insert(encoded->bytes.end(), bytes, bytes + (n > 0 ? n : 0));
    } catch (const std::bad_alloc&) {
        encoded->failed = true;
        return 0;
    }
    return n;
}

int EncodedPutc(int c, void* userdata) {
    const uint8_t byte = static_cast<uint8_t>(c);
    return EncodedWrite(&byte, 1, userdata) == 1 ? c : EOF;
}

int EncodedSeek(void*, int) {
    return -1;
}

int EncodedAtEnd(void*) {
    return 1;
}

int EncodedError(void* userdata) {
    return static_cast<Encoded*>(userdata)->failed;
}

const PACKFILE_VTABLE kEncodedTable = {EncodedClose, EncodedGetc,  EncodedUngetc,
                                       EncodedRead,  EncodedPutc,  EncodedWrite,
                                       EncodedSeek,  EncodedAtEnd, EncodedError};

using Writer = int (*)(PACKFILE*, BITMAP*, const RGB*);

// The extension is compared without case: shot.PCX gets the PCX writer, shot.tga the TGA writer,
// and anything else the BMP writer.
Writer WriterFor(const std::string& file) {
    const char* extension = get_extension(file.c_str());
    if (ustricmp(extension, "pcx") == 0) {
        return save_pcx_pf;
    }
    return ustricmp(extension, "tga") == 0 ? save_tga_pf : save_bmp_pf;
}

} // namespace

bool WriteScreenshot(const std::string& file, BITMAP* picture, const RGB* palette,
                     std::string& reason) {
    Encoded encoded;
    PACKFILE* packfile = pack_fopen_vtable(&kEncodedTable, &encoded);
    const bool written = packfile != nullptr && WriterFor(file)(packfile, picture, palette) == 0;
    // The packfile is closed on both paths; its userdata points at `encoded`, which lives in this
    // frame.
    if (packfile != nullptr) {
        pack_fclose(packfile);
    }
    if (!written || encoded.failed) {
        reason = "Allegro could not encode the picture";
        return false;
    }
    return WriteWholeFile(file, encoded.bytes, reason);
}
