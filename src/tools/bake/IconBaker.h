#pragma once

#include <filesystem>

/// Draws a standalone SVG as a PNG `size` pixels square, as a desktop's menus take an icon.
void BakeIcon(const std::filesystem::path& svg, int size, const std::filesystem::path& png);
