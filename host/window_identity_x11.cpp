#include <allegro.h>

#ifdef ALLEGRO_WITH_XWINDOWS

#include "host/window_identity.h"

#include <X11/Xatom.h>
#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <vector>
#include <xalleg.h>

// Allegro's X11 icon, documented in its manual but declared in no header.
extern "C" void* allegro_icon;

namespace {

// Characters an XPM pixel code may use: printable, no quote or backslash.
const char kCodeChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-*/";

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

// The picture as the lines of an XPM file, which is what Allegro hands X.
std::vector<std::string> Xpm(BITMAP* icon) {
    std::map<int, int> colours;
    for (int y = 0; y < icon->h; ++y) {
        for (int x = 0; x < icon->w; ++x) {
            colours.emplace(Rgb(icon, x, y), 0);
        }
    }
    const int base = sizeof(kCodeChars) - 1;
    int width = 1;
    for (long reach = base; reach < static_cast<long>(colours.size()); reach *= base) {
        ++width;
    }
    auto code = [&](int index) {
        std::string text;
        for (int i = 0; i < width; ++i, index /= base) {
            text += kCodeChars[index % base];
        }
        return text;
    };
    std::vector<std::string> lines = {std::to_string(icon->w) + " " + std::to_string(icon->h) +
                                      " " + std::to_string(colours.size()) + " " +
                                      std::to_string(width)};
    int index = 0;
    for (auto& entry : colours) {
        entry.second = index;
        char colour[8];
        std::snprintf(colour, sizeof colour, "#%06X", static_cast<unsigned>(entry.first));
        lines.push_back(code(index++) + " c " + (entry.first == kTransparent ? "None" : colour));
    }
    for (int y = 0; y < icon->h; ++y) {
        std::string row;
        for (int x = 0; x < icon->w; ++x) {
            row += code(colours[Rgb(icon, x, y)]);
        }
        lines.push_back(row);
    }
    return lines;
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
    std::vector<std::string> lines;
    std::vector<char*> xpm;
    void* const allegroIcon = allegro_icon;
    if (icon != nullptr) {
        lines = Xpm(icon);
        for (std::string& line : lines) {
            xpm.push_back(&line[0]);
        }
        allegro_icon = xpm.data();
    }
    XLOCK();
    if (_xwin.display != nullptr && _xwin.wm_window != None) {
        _xwin_window_defaultor();
        if (icon != nullptr) {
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
