// SPDX-License-Identifier: GPL-3.0-or-later
// Sends WM_DELETE_WINDOW to a window, as a window manager's close button does.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

// Packs a WM_DELETE_WINDOW request into one ClientMessage and sends it to the given window, so
// that the client may close itself instead of being killed.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: x_close WINDOW_ID\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 1;
    // Base 0 takes the id in decimal or in hexadecimal with its 0x prefix.
    const Window w = std::strtoul(argv[1], nullptr, 0);
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &ev);
    XFlush(d);
    XCloseDisplay(d);
    return 0;
}
