#pragma once

#include <cstdint>

struct SDL_Window;

/// Of the window as the X server shows it, at the top left, the pixels whose colour is not `rgb`.
int PixelsNotOf(SDL_Window* window, int width, int height, std::uint32_t rgb);
