#pragma once

#include <filesystem>

/// Bakes a folder of sheets into `<folder>-<n>.qoi` pages, each with its smaller mip levels below it, and their
/// index `<folder>.atlas`.
/// Every sheet also sees the definitions of a `shared.svg` beside the folder.
void BakeAtlas(const std::filesystem::path& folder, const std::filesystem::path& outputFolder);
