/*
 * Turns one isolated sprite document into a Bitmap. Cairo draws into a buffer of 32-bit words,
 * which is then taken apart into separate channels. The alpha stays multiplied in, as both Cairo
 * and Pixel hold it that way.
 */
#include "tools/bake/Rasteriser.h"

#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

#include "tools/bake/SvgSheet.h"

Bitmap Rasterise(const SpriteSource& sprite) {
    Bitmap bitmap(sprite.pixelWidth, sprite.pixelHeight);
    // The surface draws straight into this buffer without owning it, so the buffer is declared
    // first and outlives it.
    std::vector<std::uint32_t> argb(bitmap.pixels.size());
    // Cairo and librsvg take their pixels and bytes as unsigned chars.
    // NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast)
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * int{sizeof(std::uint32_t)}),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);

    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(sprite.svg.data()), sprite.svg.size(), &error),
        g_object_unref);
    // NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast)
    const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    if (!svg || !rsvg_handle_render_document(svg.get(), canvas.get(), &viewport, &error)) {
        // The origin names the symbol's place in its sheet, which the isolated text no longer
        // shows.
        throw std::runtime_error(sprite.origin + ": " + error->message);
    }
    // Cairo may hold back drawing until the flush, so the words are read only after it.
    cairo_surface_flush(surface.get());

    for (std::size_t i = 0; i < argb.size(); ++i) {
        const auto channel = [&](int shift) { return static_cast<std::uint8_t>(argb[i] >> shift); };
        // The word 0x80402010 gives r 0x40, g 0x20, b 0x10 and a 0x80.
        bitmap.pixels[i] = {channel(16), channel(8), channel(0), channel(24)};
    }
    return bitmap;
}
