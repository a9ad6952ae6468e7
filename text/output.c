/*
 * Draws TrueType strings through one of two drawing routines, monochrome or antialiased, after
 * shifting x for left, centre or right alignment. Every public form reaches put, which measures
 * the text only when the alignment needs it and then calls the routine once. The printf forms
 * first format into a stack buffer in print and hand that buffer to put. Forms without a bg
 * argument read the shared typeface_default_bg at each call, so a later typeface_text_mode change
 * affects the next draw.
 */
#include "text/typeface_internal.h"

#include <allegro.h>
#include <stdarg.h>

/* ALIGN_LEFT is zero and is handled by neither branch in put, so left-aligned text keeps x as
   given. */
enum { ALIGN_LEFT, ALIGN_CENTRE, ALIGN_RIGHT };

/* Matches the signatures of typeface_textout_ex and typeface_textout_aa_ex, so either can be
   passed to put and print unchanged. */
typedef void (*DRAW_ROUTINE)(BITMAP* bmp, TYPEFACE* font, const char* s, int x, int y, int color,
                             int bg);

/* Turns the caller's anchor x into the text's start, then draws once; the measuring pass caches
   every glyph of s, so the draw that follows renders none of them again. */
static void put(BITMAP* bmp, TYPEFACE* font, const char* s, int x, int y, int color, int bg,
                int align, DRAW_ROUTINE draw) {
    if (align == ALIGN_CENTRE) {
        /* Integer division truncates: a 101-pixel text centred on x = 200 starts at 150. */
        x -= typeface_text_length(font, s) / 2;
    } else if (align == ALIGN_RIGHT) {
        /* Right alignment subtracts the whole length, which includes the spacing after the last
           glyph, so the text ends at x. */
        x -= typeface_text_length(font, s);
    }
    draw(bmp, font, s, x, y, color, bg);
}

/* Formats into a 512-byte buffer on the stack and draws it through put; the text lives only for
   this call, and output past the buffer is cut by uvszprintf, the cut text being what is measured. */
static void print(BITMAP* bmp, TYPEFACE* font, int x, int y, int color, int bg, int align,
                  DRAW_ROUTINE draw, const char* fmt, va_list args) {
    char text[512];

    /* A formatter that writes nothing must leave a text to draw. */
    usetc(text, 0);
    /* args is consumed here, once; callers own its va_start and va_end, so print must not read it
       again. */
    uvszprintf(text, sizeof text, fmt, args);
    put(bmp, font, text, x, y, color, bg, align, draw);
}

void typeface_textout(BITMAP* bmp, TYPEFACE* font, const char* s, int x, int y, int color) {
    put(bmp, font, s, x, y, color, typeface_default_bg, ALIGN_LEFT, typeface_textout_ex);
}

/* The _aa forms differ from their monochrome twins only in the routine passed, so their
   drawing-mode effects are those of typeface_textout_aa_ex. */
void typeface_textout_aa(BITMAP* bmp, TYPEFACE* font, const char* s, int x, int y, int color) {
    put(bmp, font, s, x, y, color, typeface_default_bg, ALIGN_LEFT, typeface_textout_aa_ex);
}

void typeface_textout_centre(BITMAP* bmp, TYPEFACE* font, const char* s, int x, int y, int color) {
    put(bmp, font, s, x, y, color, typeface_default_bg, ALIGN_CENTRE, typeface_textout_ex);
}

void typeface_textout_centre_ex(BITMAP* bmp, TYPEFACE* font, const char* s, int x, int y, int color,
                                int bg) {
    /* The _ex forms pass bg through as given; a negative value still means no box. */
    put(bmp, font, s, x, y, color, bg, ALIGN_CENTRE, typeface_textout_ex);
}

void typeface_textout_centre_aa(BITMAP* bmp, TYPEFACE* font, const char* s, int x, int y,
                                int color) {
    put(bmp, font, s, x, y, color, typeface_default_bg, ALIGN_CENTRE, typeface_textout_aa_ex);
}

void typeface_textout_centre_aa_ex(BITMAP* bmp, TYPEFACE* font, const char* s, int x, int y,
                                   int color, int bg) {
    put(bmp, font, s, x, y, color, bg, ALIGN_CENTRE, typeface_textout_aa_ex);
}

void typeface_textout_right(BITMAP* bmp, TYPEFACE* font, const char* s, int x, int y, int color) {
    put(bmp, font, s, x, y, color, typeface_default_bg, ALIGN_RIGHT, typeface_textout_ex);
}

void typeface_textout_right_ex(BITMAP* bmp, TYPEFACE* font, const char* s, int x, int y, int color,
                               int bg) {
    put(bmp, font, s, x, y, color, bg, ALIGN_RIGHT, typeface_textout_ex);
}

void typeface_textout_right_aa(BITMAP* bmp, TYPEFACE* font, const char* s, int x, int y,
                               int color) {
    put(bmp, font, s, x, y, color, typeface_default_bg, ALIGN_RIGHT, typeface_textout_aa_ex);
}

void typeface_textout_right_aa_ex(BITMAP* bmp, TYPEFACE* font, const char* s, int x, int y,
                                  int color, int bg) {
    put(bmp, font, s, x, y, color, bg, ALIGN_RIGHT, typeface_textout_aa_ex);
}

void typeface_textprintf(BITMAP* bmp, TYPEFACE* font, int x, int y, int color, const char* fmt,
                         ...) {
    va_list args;

    va_start(args, fmt);
    /* The va_list is started here and passed to print, which hands it on to uvszprintf; va_end
       follows only after the draw has returned. */
    print(bmp, font, x, y, color, typeface_default_bg, ALIGN_LEFT, typeface_textout_ex, fmt, args);
    va_end(args);
}

void typeface_textprintf_ex(BITMAP* bmp, TYPEFACE* font, int x, int y, int color, int bg,
                            const char* fmt, ...) {
    va_list args;

    va_start(args, fmt);
    print(bmp, font, x, y, color, bg, ALIGN_LEFT, typeface_textout_ex, fmt, args);
    va_end(args);
}

void typeface_textprintf_aa(BITMAP* bmp, TYPEFACE* font, int x, int y, int color, const char* fmt,
                            ...) {
    va_list args;

    va_start(args, fmt);
    print(bmp, font, x, y, color, typeface_default_bg, ALIGN_LEFT, typeface_textout_aa_ex, fmt,
          args);
    va_end(args);
}

void typeface_textprintf_aa_ex(BITMAP* bmp, TYPEFACE* font, int x, int y, int color, int bg,
                               const char* fmt, ...) {
    va_list args;

    va_start(args, fmt);
    print(bmp, font, x, y, color, bg, ALIGN_LEFT, typeface_textout_aa_ex, fmt, args);
    va_end(args);
}

void typeface_textprintf_centre(BITMAP* bmp, TYPEFACE* font, int x, int y, int color,
                                const char* fmt, ...) {
    va_list args;

    va_start(args, fmt);
    print(bmp, font, x, y, color, typeface_default_bg, ALIGN_CENTRE, typeface_textout_ex, fmt,
          args);
    va_end(args);
}

void typeface_textprintf_centre_ex(BITMAP* bmp, TYPEFACE* font, int x, int y, int color, int bg,
                                   const char* fmt, ...) {
    va_list args;

    va_start(args, fmt);
    print(bmp, font, x, y, color, bg, ALIGN_CENTRE, typeface_textout_ex, fmt, args);
    va_end(args);
}

void typeface_textprintf_centre_aa(BITMAP* bmp, TYPEFACE* font, int x, int y, int color,
                                   const char* fmt, ...) {
    va_list args;

    va_start(args, fmt);
    print(bmp, font, x, y, color, typeface_default_bg, ALIGN_CENTRE, typeface_textout_aa_ex, fmt,
          args);
    va_end(args);
}

void typeface_textprintf_centre_aa_ex(BITMAP* bmp, TYPEFACE* font, int x, int y, int color, int bg,
                                      const char* fmt, ...) {
    va_list args;

    va_start(args, fmt);
    print(bmp, font, x, y, color, bg, ALIGN_CENTRE, typeface_textout_aa_ex, fmt, args);
    va_end(args);
}

void typeface_textprintf_right(BITMAP* bmp, TYPEFACE* font, int x, int y, int color,
                               const char* fmt, ...) {
    va_list args;

    va_start(args, fmt);
    print(bmp, font, x, y, color, typeface_default_bg, ALIGN_RIGHT, typeface_textout_ex, fmt, args);
    va_end(args);
}

void typeface_textprintf_right_ex(BITMAP* bmp, TYPEFACE* font, int x, int y, int color, int bg,
                                  const char* fmt, ...) {
    va_list args;

    va_start(args, fmt);
    print(bmp, font, x, y, color, bg, ALIGN_RIGHT, typeface_textout_ex, fmt, args);
    va_end(args);
}

void typeface_textprintf_right_aa(BITMAP* bmp, TYPEFACE* font, int x, int y, int color,
                                  const char* fmt, ...) {
    va_list args;

    va_start(args, fmt);
    print(bmp, font, x, y, color, typeface_default_bg, ALIGN_RIGHT, typeface_textout_aa_ex, fmt,
          args);
    va_end(args);
}

void typeface_textprintf_right_aa_ex(BITMAP* bmp, TYPEFACE* font, int x, int y, int color, int bg,
                                     const char* fmt, ...) {
    va_list args;

    va_start(args, fmt);
    /* Like each printf form, this adds nothing to print but a fixed alignment and routine. */
    print(bmp, font, x, y, color, bg, ALIGN_RIGHT, typeface_textout_aa_ex, fmt, args);
    va_end(args);
}
