/*
 * Counts the pixels that differ from a colour by reading the window back from the X server, and
 * throws if it is not an X11 window or cannot be read.
 */
#include "ShownPixels.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

int PixelsNotOf(SDL_Window* window, int width, int height, std::uint32_t rgb) {
    SDL_SysWMinfo info;
    // SDL requires the version to be set before the query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        throw std::runtime_error("not a window of an X server");
    // Once the server has answered, it has put up every frame swapped before.
    XSync(info.info.x11.display, False);
    XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image) throw std::runtime_error("the window could not be read");
    int count = 0;
    for (int y = 0; y < height; ++y) {
        // The mask leaves only the 24 colour bits to compare.
        for (int x = 0; x < width; ++x) count += (XGetPixel(image, x, y) & 0xFFFFFF) != rgb ? 1 : 0;
    }
    XDestroyImage(image);
    return count;
}
