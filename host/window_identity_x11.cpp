#include <allegro.h>

#ifdef ALLEGRO_WITH_XWINDOWS

#include "host/window_identity.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>
#include <xalleg.h>

// Allegro's X11 icon, documented in its manual but declared in no header.
extern "C" void* allegro_icon;

namespace {

constexpr int kTransparent = -1;

// kTransparent where the picture holds Allegro's mask colour (magenta), which
// Allegro's own drawing leaves out too.
int Rgb(BITMAP* icon, int x, int y) {
    const int c = getpixel(icon, x, y);
    if (c == bitmap_mask_color(icon)) {
        return kTransparent;
    }
    const int depth = bitmap_color_depth(icon);
    return getr_depth(depth, c) << 16 | getg_depth(depth, c) << 8 | getb_depth(depth, c);
}

// One 8-bit channel placed where the visual's mask keeps it, at its width.
unsigned long Channel(int value, unsigned long mask) {
    if (mask == 0) {
        return 0;
    }
    int shift = 0;
    while (shift < 64 && (mask >> shift & 1) == 0) {
        ++shift;
    }
    int width = 0;
    while (shift + width < 64 && (mask >> (shift + width) & 1) != 0) {
        ++width;
    }
    const unsigned long scaled = width >= 8 ? static_cast<unsigned long>(value) << (width - 8)
                                            : static_cast<unsigned long>(value) >> (8 - width);
    return scaled << shift & mask;
}

// Window managers that read WM_HINTS take a pixmap and a mask.  Allegro makes
// them from an XPM, asking the server for each of its colours in turn, which
// costs seconds and tens of megabytes for a picture of many colours; in the
// window's own true-colour format every pixel is written at once instead.
// Other visuals keep no such icon: _NET_WM_ICON carries it.
void SetIconHints(BITMAP* icon) {
    if (!_xwin.visual_is_truecolor) {
        return;
    }
    Display* const display = _xwin.display;
    Visual* const visual = _xwin.visual;
    const int depth = _xwin.window_depth;
    XImage* image =
        XCreateImage(display, visual, depth, ZPixmap, 0, nullptr, icon->w, icon->h, 32, 0);
    if (image == nullptr) {
        return;
    }
    image->data = static_cast<char*>(
        std::malloc(static_cast<size_t>(image->bytes_per_line) * static_cast<size_t>(icon->h)));
    if (image->data == nullptr) {
        XDestroyImage(image);
        return;
    }
    const int maskLine = (icon->w + 7) / 8;
    std::vector<char> shown(static_cast<size_t>(maskLine) * static_cast<size_t>(icon->h));
    for (int y = 0; y < icon->h; ++y) {
        for (int x = 0; x < icon->w; ++x) {
            const int rgb = Rgb(icon, x, y);
            unsigned long pixel = 0;
            if (rgb != kTransparent) {
                pixel = Channel(rgb >> 16 & 255, visual->red_mask) |
                        Channel(rgb >> 8 & 255, visual->green_mask) |
                        Channel(rgb & 255, visual->blue_mask);
                shown[static_cast<size_t>(y * maskLine + x / 8)] |= static_cast<char>(1 << (x % 8));
            }
            XPutPixel(image, x, y, pixel);
        }
    }
    const Pixmap picture = XCreatePixmap(display, _xwin.wm_window, icon->w, icon->h, depth);
    const GC gc = XCreateGC(display, picture, 0, nullptr);
    XPutImage(display, picture, gc, image, 0, 0, 0, 0, icon->w, icon->h);
    XFreeGC(display, gc);
    XDestroyImage(image);
    const Pixmap mask =
        XCreateBitmapFromData(display, _xwin.wm_window, shown.data(), icon->w, icon->h);
    XWMHints* hints = XGetWMHints(display, _xwin.wm_window);
    XWMHints* const own = hints != nullptr ? hints : XAllocWMHints();
    if (own == nullptr) {
        return;
    }
    own->flags |= IconPixmapHint | IconMaskHint;
    own->icon_pixmap = picture;
    own->icon_mask = mask;
    XSetWMHints(display, _xwin.wm_window, own);
    XFree(own);
}

// Task bars of today read the icon from _NET_WM_ICON: width, height, then one
// ARGB value per pixel, each in a long whatever its width.
std::vector<unsigned long> NetWmIcon(BITMAP* icon) {
    std::vector<unsigned long> property = {static_cast<unsigned long>(icon->w),
                                           static_cast<unsigned long>(icon->h)};
    for (int y = 0; y < icon->h; ++y) {
        for (int x = 0; x < icon->w; ++x) {
            const int rgb = Rgb(icon, x, y);
            property.push_back(
                rgb == kTransparent ? 0ul : 0xFF000000ul | static_cast<unsigned long>(rgb));
        }
    }
    return property;
}

} // namespace

// Allegro applies its window name and icon when it creates the window, which
// allegro_init does; running its defaults again applies ours.
void SetWindowIdentity(const char* name, BITMAP* icon) {
    std::string instance = name;
    for (char& c : instance) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    xwin_set_window_name(instance.c_str(), name);
    // Allegro's icon stays only where there is none of ours.
    void* const allegroIcon = allegro_icon;
    if (icon != nullptr) {
        allegro_icon = nullptr;
    }
    XLOCK();
    if (_xwin.display != nullptr && _xwin.wm_window != None) {
        _xwin_window_defaultor();
        if (icon != nullptr) {
            SetIconHints(icon);
            std::vector<unsigned long> property = NetWmIcon(icon);
            const Atom atom = XInternAtom(_xwin.display, "_NET_WM_ICON", False);
            XChangeProperty(_xwin.display, _xwin.wm_window, atom, XA_CARDINAL, 32, PropModeReplace,
                            reinterpret_cast<unsigned char*>(property.data()),
                            static_cast<int>(property.size()));
        }
        XFlush(_xwin.display);
    }
    XUNLOCK();
    allegro_icon = allegroIcon;
}

#endif
