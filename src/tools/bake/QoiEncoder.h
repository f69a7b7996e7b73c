#pragma once

#include <string>

struct Bitmap;

/// The bytes of a four-channel QOI file, which loads several times faster than a PNG.
std::string EncodeQoi(const Bitmap& bitmap);
