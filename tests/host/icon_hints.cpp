// Reads back the icon a window gives window managers both ways: the WM_HINTS
// pixmap with its mask, and the _NET_WM_ICON pixels, and says whether they
// hold the same picture. Usage: icon_hints WINDOW_ID
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

// The 8-bit value of the channel a visual's mask keeps.
unsigned Channel(unsigned long pixel, unsigned long mask) {
    // Finds the mask's lowest set bit, e.g. 16 for 0xFF0000, so the channel can be moved down to
    // bit 0.
    int shift = 0;
    while ((mask >> shift & 1) == 0) {
        ++shift;
    }
    const unsigned long value = (pixel & mask) >> shift;
    const unsigned long most = mask >> shift;
    // Scales the channel to 0..255: a 5-bit channel holding 16 gives 16 * 255 / 31 = 131, while an
    // 8-bit channel keeps its value.
    return static_cast<unsigned>(value * 255 / most);
}

// Prints the reason and returns 1, which main passes on as the exit status.
int Fail(const char* what) {
    std::fprintf(stderr, "icon_hints: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        return Fail("usage: icon_hints WINDOW_ID");
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return Fail("cannot open the display");
    }
    // Base 0 accepts the window id in decimal or in 0x-prefixed hex.
    const Window window = std::strtoul(argv[1], nullptr, 0);
    XWMHints* hints = XGetWMHints(display, window);
    // The comparison needs both the picture pixmap and its mask, so a missing flag for either one
    // ends the run.
    if (hints == nullptr || (hints->flags & IconPixmapHint) == 0 ||
        (hints->flags & IconMaskHint) == 0) {
        return Fail("no icon pixmap and mask in WM_HINTS");
    }
    Window root;
    int x, y;
    unsigned w, h, border, depth;
    XGetGeometry(display, hints->icon_pixmap, &root, &x, &y, &w, &h, &border, &depth);
    XImage* picture = XGetImage(display, hints->icon_pixmap, 0, 0, w, h, AllPlanes, ZPixmap);
    // Only plane 1 of the one-bit mask is read, so XGetPixel gives 0 or 1 for each pixel.
    XImage* mask = XGetImage(display, hints->icon_mask, 0, 0, w, h, 1, XYPixmap);
    Atom type;
    int format;
    unsigned long count, left;
    unsigned char* data = nullptr;
    // Asks for the whole property in one read; Xlib hands format-32 data back as an array of C
    // longs, which is why it is read as unsigned long.
    XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), 0,
                       LONG_MAX / 4, False, XA_CARDINAL, &type, &format, &count, &left, &data);
    const auto* argb = reinterpret_cast<const unsigned long*>(data);
    // The property must hold width, height and then one ARGB value per pixel, row by row, and its
    // size must match the pixmap.
    if (picture == nullptr || mask == nullptr || argb == nullptr || count != 2 + w * h ||
        argb[0] != w || argb[1] != h) {
        return Fail("the pixmap, its mask and _NET_WM_ICON differ in size");
    }
    const Visual* visual = DefaultVisual(display, DefaultScreen(display));
    unsigned long shown = 0;
    for (unsigned j = 0; j < h; ++j) {
        for (unsigned i = 0; i < w; ++i) {
            const unsigned long want = argb[2 + j * w + i];
            // Any non-zero alpha counts as shown, and the mask bit must agree pixel for pixel.
            const bool opaque = want >> 24 != 0;
            if ((XGetPixel(mask, i, j) != 0) != opaque) {
                std::fprintf(stderr, "icon_hints: the mask differs at %u,%u\n", i, j);
                return 1;
            }
            const unsigned long pixel = XGetPixel(picture, i, j);
            // Rebuilds 0xRRGGBB from the pixmap pixel with the default visual's masks, so it can
            // be compared with the low 24 bits of the ARGB value.
            const unsigned long rgb = Channel(pixel, visual->red_mask) << 16 |
                                      Channel(pixel, visual->green_mask) << 8 |
                                      Channel(pixel, visual->blue_mask);
            // The colours of hidden pixels are not compared.
            if (opaque && rgb != (want & 0xFFFFFF)) {
                std::fprintf(stderr, "icon_hints: %06lX in the pixmap at %u,%u, %06lX wanted\n",
                             rgb, i, j, want & 0xFFFFFF);
                return 1;
            }
            shown += opaque ? 1 : 0;
        }
    }
    std::printf("%ux%u icon, %lu pixels shown, the same both ways\n", w, h, shown);
    XFree(data);
    XDestroyImage(picture);
    XDestroyImage(mask);
    XFree(hints);
    XCloseDisplay(display);
    return 0;
}
