// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the program from outside, on an X server (Xvfb):
//   mesure_x11 premiere-image <program>   starts it; prints the milliseconds
//                                          to its first presented frame, and its pid
//   mesure_x11 images <s> <x0> <x1> <y>   drags with the left button between two
//                                          points of the window for s seconds; prints
//                                          the frames it presented per second
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

using Horloge = std::chrono::steady_clock;

double ms_depuis(Horloge::time_point t0) {
    return std::chrono::duration<double, std::milli>(Horloge::now() - t0).count();
}

// Depth-first search from w itself down through its children: the first window whose title equals
// nom exactly wins, and 0 means none was found.
Window chercher(Display* d, Window w, const char* nom) {
    char* titre = nullptr;
    if (XFetchName(d, w, &titre) && titre) {
        const bool ok = std::strcmp(titre, nom) == 0;
        XFree(titre);
        if (ok) return w;
    }
    Window racine, parent, *enfants = nullptr;
    unsigned n = 0;
    // A window can vanish between being listed and being queried; that branch then counts as not
    // found.
    if (!XQueryTree(d, w, &racine, &parent, &enfants, &n)) return 0;
    Window trouvee = 0;
    for (unsigned i = 0; i < n && !trouvee; ++i) trouvee = chercher(d, enfants[i], nom);
    if (enfants) XFree(enfants);
    return trouvee;
}

// The page colour (240, 240, 245) at a point of the window: a frame is on screen.
bool page_dessinee(Display* d, Window w) {
    XWindowAttributes a;
    // XGetImage raises an X error on a window that isn't viewable, so the map state is tested
    // first.
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) return false;
    XImage* img = XGetImage(d, w, 3, 3, 1, 1, AllPlanes, ZPixmap);
    if (!img) return false;
    const unsigned long p = XGetPixel(img, 0, 0);
    XDestroyImage(img);
    // Compares the raw pixel value, which matches only where the visual packs red, green and blue
    // as 8-bit fields with nothing set above them.
    return p == 0xF0F0F5;
}

int premiere_image(const char* programme) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 1;
    // Xlib's default handler ends the process on errors such as BadWindow; ignoring them lets the
    // polling below outlive windows that come and go.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    // Taken before the fork, so process creation and loading count in the result.
    const auto t0 = Horloge::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int nul = open("/dev/null", O_WRONLY);
        dup2(nul, 1);
        dup2(nul, 2);
        execl(programme, programme, nullptr);
        // _exit skips the exit handlers and stdio buffers inherited from the parent.
        _exit(127);
    }
    while (ms_depuis(t0) < 20000) {
        const Window w = chercher(d, DefaultRootWindow(d), "Poutrix");
        if (w && page_dessinee(d, w)) {
            std::printf("%.0f %d\n", ms_depuis(t0), int(pid));
            return 0;
        }
        // WNOHANG returns 0 while the child runs; once it has ended, a failed execl included,
        // waiting out the 20 seconds is pointless.
        if (waitpid(pid, nullptr, WNOHANG) == pid) return 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 1;
}

int images(double secondes, int x0, int x1, int y) {
    Display* d = XOpenDisplay(nullptr);
    int ev_damage = 0, err_damage = 0;
    if (!d || !XDamageQueryExtension(d, &ev_damage, &err_damage)) return 1;
    const Window w = chercher(d, DefaultRootWindow(d), "Poutrix");
    if (!w) return 1;
    int rx = 0, ry = 0;
    Window enfant;
    // XTest moves the pointer in root coordinates, so the window's origin is added to each point.
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &rx, &ry, &enfant);
    // This level reports only when the damage goes from empty to non-empty, so a frame drawn in
    // several pieces can count once.
    const Damage dmg = XDamageCreate(d, w, XDamageReportNonEmpty);
    XTestFakeMotionEvent(d, -1, rx + x0, ry + y, 0);
    XTestFakeButtonEvent(d, 1, True, 0);
    XSync(d, False);
    int presentees = 0;
    const auto t0 = Horloge::now();
    auto pas = Horloge::now();
    int x = x0, sens = 1;
    while (ms_depuis(t0) < secondes * 1000) {
        // The pointer sweeps the rail continuously, a step every 4 ms.
        if (std::chrono::duration<double, std::milli>(Horloge::now() - pas).count() >= 4) {
            pas = Horloge::now();
            x += sens * 6;
            // The turn comes after the step, so the pointer can overshoot: from 100 to 110 it goes
            // 106, 112, 106, 100, 106.
            if (x >= x1 || x <= x0) sens = -sens;
            XTestFakeMotionEvent(d, -1, rx + x, ry + y, 0);
            XFlush(d);
        }
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == ev_damage + XDamageNotify) {
                ++presentees;
                // Empties the damage region; without this no further event would arrive and the
                // count would stay at 1.
                XDamageSubtract(d, dmg, None, None);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    // The simulated button would otherwise stay down on the server after the measurement.
    XTestFakeButtonEvent(d, 1, False, 0);
    XDamageDestroy(d, dmg);
    XCloseDisplay(d);
    std::printf("%.1f\n", presentees / secondes);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit status: 0 when a figure was printed, 1 when the measurement failed, 2 for wrong
    // arguments.
    if (argc == 3 && std::string(argv[1]) == "premiere-image") return premiere_image(argv[2]);
    if (argc == 6 && std::string(argv[1]) == "images")
        return images(std::atof(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    std::fprintf(stderr, "usage: %s premiere-image <program> | images <s> <x0> <x1> <y>\n", argv[0]);
    return 2;
}
