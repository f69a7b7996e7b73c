// How long the game's window takes to show what a pointer does, as a player's eye would see it: input through the X
// server's test extension, each swap told by the server's damage events on the window, and the screen read back after
// each one.
//
// usage: brindlemoor-latency WINDOW CASE REPEATS [X Y ...]
//   step X Y    a held finger at X Y, resting, then a step of 16 px; until the town shows it moved
//   drag X Y    a finger put down at X Y, then its first step of 24 px; until the town shows it moved
//   tap X Y CX CY NAME  a click at X Y; until the box of 800 x 400 px round CX CY changes (a popup opening or going)
//   flow X Y    a finger dragging the town at 300 px/s from X Y; how far behind the pointer the town is
// Prints one line of JSON for each measure: {"case", "ms", "swaps"}, or for flow {"case", "behind_ms"}.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <dlfcn.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <poll.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The test and damage extensions' libraries come without headers here; these are their calls.
using FakeMotion = int (*)(Display*, int, int, int, unsigned long);
using FakeButton = int (*)(Display*, unsigned, int, unsigned long);
using DamageQuery = int (*)(Display*, int*, int*);
using DamageCreate = unsigned long (*)(Display*, Drawable, int);
constexpr int DAMAGE_RAW_RECTANGLES = 0;
constexpr int DAMAGE_NOTIFY = 0;
/// Where a damage event holds the box that changed: after type, serial, send_event, display, drawable, damage, level,
/// more and timestamp.
constexpr std::size_t DAMAGE_AREA = 4 * 8 + 2 * 4 + 2 * 8 + 8;

void* Symbol(const char* library, const char* name) {
    void* handle = dlopen(library, RTLD_NOW);
    void* symbol = handle ? dlsym(handle, name) : nullptr;
    if (!symbol) throw std::runtime_error(std::string("no ") + name + " in " + library);
    return symbol;
}

/// A grey picture of a box of the screen.
struct Grey {
    int W = 0, H = 0;
    std::vector<float> Pixels;
    float At(int x, int y) const { return Pixels[std::size_t(y) * W + x]; }
};

class Probe {
public:
    explicit Probe(Window window) : _window(window) {
        _display = XOpenDisplay(nullptr);
        if (!_display) throw std::runtime_error("no display");
        _fakeMotion = reinterpret_cast<FakeMotion>(Symbol("libXtst.so.6", "XTestFakeMotionEvent"));
        _fakeButton = reinterpret_cast<FakeButton>(Symbol("libXtst.so.6", "XTestFakeButtonEvent"));
        auto query = reinterpret_cast<DamageQuery>(Symbol("libXdamage.so.1", "XDamageQueryExtension"));
        auto create = reinterpret_cast<DamageCreate>(Symbol("libXdamage.so.1", "XDamageCreate"));
        int error = 0;
        if (!query(_display, &_damageEvent, &error)) throw std::runtime_error("no damage extension");
        create(_display, _window, DAMAGE_RAW_RECTANGLES);
        Window child{};
        XTranslateCoordinates(_display, _window, DefaultRootWindow(_display), 0, 0, &_origin[0], &_origin[1], &child);
        XSync(_display, False);
    }

    /// Once the server has taken the input, every swap that it showed before is in the queue: those are dropped, unless
    /// `keep`, so that only the swaps after it are counted.
    void Move(int x, int y, bool keep = false) {
        _fakeMotion(_display, -1, _origin[0] + x, _origin[1] + y, 0);
        XSync(_display, False);
        if (!keep) Drop();
    }
    void Button(bool down) {
        _fakeButton(_display, 1, down ? True : False, 0);
        XSync(_display, False);
        Drop();
    }

    /// Waits up to `ms` for the window's next swap and says when it came.
    std::optional<Clock::time_point> NextSwap(double ms) {
        const Clock::time_point until = Clock::now() + std::chrono::microseconds(long(ms * 1000));
        while (true) {
            while (XPending(_display)) {
                if (Take()) return _lastSwap;
            }
            const double left = Ms(Clock::now(), until);
            if (left <= 0) return std::nullopt;
            pollfd wait{ConnectionNumber(_display), POLLIN, 0};
            poll(&wait, 1, std::max(1, int(left)));
        }
    }
    /// Lets swaps pass for that long.
    int Pass(double ms) {
        int swaps = 0;
        const Clock::time_point until = Clock::now() + std::chrono::microseconds(long(ms * 1000));
        while (Clock::now() < until) swaps += NextSwap(Ms(Clock::now(), until)) ? 1 : 0;
        return swaps;
    }

    void Drop() {
        while (XPending(_display)) Take();
    }
    /// Between the last swap and the one before it.
    double FrameMs() const { return Ms(_swapBefore, _lastSwap); }

    Grey Read(int x, int y, int w, int h) {
        if (!_image || _image->width != w || _image->height != h) Share(w, h);
        XShmGetImage(_display, DefaultRootWindow(_display), _image, _origin[0] + x, _origin[1] + y, AllPlanes);
        Grey grey{w, h, std::vector<float>(std::size_t(w) * h)};
        for (int row = 0; row < h; ++row) {
            const auto* line =
                reinterpret_cast<const std::uint8_t*>(_image->data + std::ptrdiff_t(row) * _image->bytes_per_line);
            for (int column = 0; column < w; ++column) {
                const std::uint8_t* p = line + std::ptrdiff_t(column) * 4;
                grey.Pixels[std::size_t(row) * w + column] = 0.3f * p[2] + 0.59f * p[1] + 0.11f * p[0];
            }
        }
        return grey;
    }

private:
    /// Takes the next event, and says whether it was a new swap.
    bool Take() {
        XEvent event;
        XNextEvent(_display, &event);
        if (event.type != _damageEvent + DAMAGE_NOTIFY) return false;
        const Clock::time_point now = Clock::now();
        if (std::getenv("PROBE_TRACE")) {
            const auto* area = reinterpret_cast<const short*>(reinterpret_cast<const char*>(&event) + DAMAGE_AREA);
            std::fprintf(stderr, "  damage %.1f: %d %d %d %d\n", Ms(_made, now), area[0], area[1], area[2], area[3]);
        }
        // A swap's picture may come in more than one piece.
        if (Ms(_lastSwap, now) < 0.5) return false;
        _swapBefore = std::exchange(_lastSwap, now);
        return true;
    }

    void Share(int w, int h) {
        if (_image) {
            XShmDetach(_display, &_shared);
            XDestroyImage(_image);
            shmdt(_shared.shmaddr);
        }
        const int screen = DefaultScreen(_display);
        _image = XShmCreateImage(_display, DefaultVisual(_display, screen), DefaultDepth(_display, screen), ZPixmap,
                                 nullptr, &_shared, w, h);
        _shared.shmid = shmget(IPC_PRIVATE, std::size_t(_image->bytes_per_line) * h, IPC_CREAT | 0600);
        _shared.shmaddr = _image->data = static_cast<char*>(shmat(_shared.shmid, nullptr, 0));
        _shared.readOnly = False;
        XShmAttach(_display, &_shared);
        shmctl(_shared.shmid, IPC_RMID, nullptr);
    }

    Display* _display{};
    Window _window;
    int _origin[2]{};
    int _damageEvent = 0;
    FakeMotion _fakeMotion{};
    FakeButton _fakeButton{};
    XImage* _image{};
    XShmSegmentInfo _shared{};
    Clock::time_point _lastSwap{};
    Clock::time_point _swapBefore{};
    Clock::time_point _made = Clock::now();
};

/// The mean difference between `now` and `before` moved right by `shift`, over the middle of the box.
double Difference(const Grey& before, const Grey& now, int shift, int margin) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < now.H; y += 2) {
        for (int x = margin; x < now.W - margin; x += 2) {
            sum += std::abs(now.At(x, y) - before.At(x - shift, y));
            ++count;
        }
    }
    return sum / count;
}

/// How far the town moved right between the two pictures, searched within [from, to].
int Shift(const Grey& before, const Grey& now, int from, int to, int margin) {
    int best = 0;
    double least = 1e30;
    for (int shift = from; shift <= to; ++shift) {
        if (std::abs(shift) >= margin) continue;
        const double difference = Difference(before, now, shift, margin);
        if (difference < least) least = difference, best = shift;
    }
    return best;
}

/// With how long the frame that showed it took from the swap before.
void Report(const char* name, double ms, int swaps, double frameMs) {
    std::printf("{\"case\": \"%s\", \"ms\": %.1f, \"swaps\": %d, \"frame_ms\": %.1f}\n", name, ms, swaps, frameMs);
    std::fflush(stdout);
}

constexpr int BOX_W = 480, BOX_H = 96, MARGIN = 64;
constexpr double GIVE_UP_MS = 2000;
constexpr int TAP_MS = 60;

/// Moves the pointer by `step` and waits for the swap that shows the town moved by at least half of it.
void Step(Probe& screen, const char* name, int& x, int y, int step) {
    const Grey before = screen.Read(x - BOX_W / 2, y - BOX_H / 2, BOX_W, BOX_H);
    x += step;
    const Clock::time_point input = Clock::now();
    screen.Move(x, y);
    int swaps = 0;
    while (auto swap = screen.NextSwap(GIVE_UP_MS - Ms(input, Clock::now()))) {
        ++swaps;
        const Grey now = screen.Read(x - step - BOX_W / 2, y - BOX_H / 2, BOX_W, BOX_H);
        const int moved = Shift(before, now, std::min(0, step) - 4, std::max(0, step) + 4, MARGIN);
        if (std::abs(moved) * 2 >= std::abs(step) && (moved > 0) == (step > 0))
            return Report(name, Ms(input, *swap), swaps, screen.FrameMs());
    }
    Report(name, -1, swaps, 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: %s WINDOW CASE REPEATS X Y\n", argv[0]);
        return 2;
    }
    Probe screen(std::strtoul(argv[1], nullptr, 0));
    const std::string kind = argv[2];
    const int repeats = std::atoi(argv[3]);
    int x = std::atoi(argv[4]);
    const int y = std::atoi(argv[5]);
    const int home = x;
    if (kind == "step") {
        screen.Move(x, y);
        screen.Button(true);
        // Past the distance that tells a drag from a tap, then at rest.
        for (int i = 0; i < 4; ++i) screen.Move(x += 10, y), screen.Pass(20);
        for (int i = 0; i < repeats; ++i) {
            screen.Pass(700);
            Step(screen, "step", x, y, i % 2 ? -16 : 16);
        }
        screen.Pass(100);
        screen.Button(false);
    } else if (kind == "drag") {
        for (int i = 0; i < repeats; ++i) {
            x = home;
            screen.Move(x, y);
            screen.Button(true);
            screen.Pass(300);
            Step(screen, "drag", x, y, i % 2 ? -24 : 24);
            screen.Pass(100);
            screen.Button(false);
            screen.Pass(1500);
        }
    } else if (kind == "tap") {
        const int w = 800, h = 400;
        const int left = std::atoi(argv[6]) - w / 2, top = std::atoi(argv[7]) - h / 2;
        screen.Pass(300);
        const Grey before = screen.Read(left, top, w, h);
        // What the town's own motion makes differ from one swap to the next.
        double noise = 0;
        for (int i = 0; i < 20; ++i) {
            if (screen.NextSwap(500)) noise = std::max(noise, Difference(before, screen.Read(left, top, w, h), 0, 0));
        }
        screen.Move(x, y);
        // A finger's tap: a button answers when it is lifted.
        screen.Button(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(TAP_MS));
        const Clock::time_point input = Clock::now();
        screen.Button(false);
        int swaps = 0;
        std::optional<Clock::time_point> swap;
        while ((swap = screen.NextSwap(GIVE_UP_MS - Ms(input, Clock::now())))) {
            ++swaps;
            const double difference = Difference(before, screen.Read(left, top, w, h), 0, 0);
            if (std::getenv("PROBE_TRACE"))
                std::fprintf(stderr, "%.1f ms: %.2f (noise %.2f)\n", Ms(input, *swap), difference, noise);
            if (difference > 2 * noise + 2) break;
        }
        Report(argc > 8 ? argv[8] : "tap", swap ? Ms(input, *swap) : -1, swaps, swap ? screen.FrameMs() : 0);
    } else if (kind == "flow") {
        constexpr double SPEED = 0.3;  // pixels a millisecond
        constexpr int WIDE = 1400;
        for (int i = 0; i < repeats; ++i) {
            const int direction = i % 2 ? -1 : 1;
            x = home - direction * 200;
            screen.Move(x, y);
            screen.Button(true);
            for (int j = 0; j < 4; ++j) screen.Move(x += 10 * direction, y), screen.Pass(20);
            screen.Pass(700);
            const Grey before = screen.Read(home - WIDE / 2, y - BOX_H / 2, WIDE, BOX_H);
            const int start = x;
            const Clock::time_point begun = Clock::now();
            std::vector<double> behind;
            int moved = 0;
            std::optional<Clock::time_point> swap;
            while (Ms(begun, Clock::now()) < 1300) {
                const double elapsed = Ms(begun, Clock::now());
                x = start + direction * int(std::lround(elapsed * SPEED));
                screen.Move(x, y, true);
                if (!(swap = screen.NextSwap(2))) continue;
                // The town's move, matched over the middle of the wide box.
                const Grey now = screen.Read(home - WIDE / 2, y - BOX_H / 2, WIDE, BOX_H);
                const int reach = WIDE / 2 - BOX_W / 2;
                int best = moved;
                double least = 1e30;
                for (int shift = moved - 30; shift <= moved + 60 * 1; ++shift) {
                    const int s = shift * direction;
                    if (std::abs(s) >= reach) continue;
                    double sum = 0;
                    int count = 0;
                    for (int yy = 0; yy < BOX_H; yy += 2) {
                        for (int xx = reach; xx < WIDE - reach; xx += 2) {
                            sum += std::abs(now.At(xx, yy) - before.At(xx - s, yy));
                            ++count;
                        }
                    }
                    if (sum / count < least) least = sum / count, best = shift;
                }
                moved = best;
                // Once it moves steadily: when was the pointer where the town is now?
                if (elapsed > 300 && moved > 0) behind.push_back(Ms(begun, *swap) - moved / SPEED);
            }
            screen.Button(false);
            std::sort(behind.begin(), behind.end());
            std::printf("{\"case\": \"flow\", \"behind_ms\": %.1f, \"swaps\": %zu}\n",
                        behind.empty() ? -1.0 : behind[behind.size() / 2], behind.size());
            std::fflush(stdout);
            screen.Pass(1500);
        }
    }
    return 0;
}
