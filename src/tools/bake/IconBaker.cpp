/*
 * Reads an SVG into memory, has librsvg draw it through Cairo onto a square surface, and saves
 * that as a PNG. Any failure is thrown as a runtime_error.
 */
#include "tools/bake/IconBaker.h"

#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

#include "tools/bake/Files.h"

void BakeIcon(const std::filesystem::path& svg, int size, const std::filesystem::path& png) {
    const std::string text = ReadWholeFile(svg);
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): librsvg takes its bytes as unsigned chars
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error), g_object_unref);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size), static_cast<double>(size)};
    // One error serves both steps, since drawing is tried only after loading has succeeded and
    // left it null. Either failure fills it for the message below.
    if (!handle || !rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error)) {
        throw std::runtime_error(svg.string() + ": " + error->message);
    }
    // The folders are made only once the drawing has worked, so a broken SVG leaves none behind.
    std::filesystem::create_directories(png.parent_path());
    if (cairo_surface_write_to_png(surface.get(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("Cannot write " + png.string());
    }
}
