/*
 * Shapes text into glyphs and draws each glyph, when first asked for, as a distance field on one
 * shared page. Shape splits the text by the face that FaceFor picks and packs that face into the
 * glyph numbers, which Rasterise takes apart again. Reserve finds room on the page; when none is
 * left it empties the glyph cache, so a Glyph from an earlier Get may then point at pixels that
 * another has taken.
 */
#include "engine/text/Fonts.h"

#include <utility>

#include <freetype/freetype.h>
#include <hb-ft.h>

#include "engine/core/Files.h"
#include "engine/text/DistanceField.h"

namespace {

constexpr std::array FILES{"/usr/share/fonts/truetype/woowa-bm/BMJUA_ttf.ttf",
                           "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf"};
constexpr int PIXELS_PER_EM = 54;
// 54 / 6 is 9 pixels on each side; the added half keeps a product just below 9 from being cut to
// 8.
constexpr int MARGIN = static_cast<int>(PIXELS_PER_EM * Fonts::SPREAD + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
constexpr int PAGE_SIZE = 2048;
/// A glyph's number holds its face above these bits.
constexpr int FACE_SHIFT = 16;

}  // namespace

struct Fonts::Faces {
    Faces() = default;
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;
    ~Faces() {
        hb_buffer_destroy(Buffer);
        // The shapers hold references to the faces, so they go before the library, which frees the
        // faces. Those still null after a constructor that threw are ignored.
        for (hb_font_t* shaper : Shapers) hb_font_destroy(shaper);
        FT_Done_FreeType(Library);
    }

    FT_Library Library{};
    std::array<FT_Face, FILES.size()> Outlines{};
    std::array<hb_font_t*, FILES.size()> Shapers{};
    hb_buffer_t* Buffer = hb_buffer_create();
};

Fonts::Fonts() : _faces(std::make_unique<Faces>()), _page{.Size = glm::ivec2{PAGE_SIZE}, .Channels = 1} {
    FT_Init_FreeType(&_faces->Library);
    for (size_t i = 0; i < FILES.size(); ++i) {
        FT_Face& face = _faces->Outlines[i];
        if (FT_New_Face(_faces->Library, FILES[i], 0, &face) != 0) throw LoadError(FILES[i], 0, "the font is missing");
        // The size must be set before the shaper is made, which takes its scale from the face.
        FT_Set_Pixel_Sizes(face, 0, PIXELS_PER_EM);
        _faces->Shapers[i] = hb_ft_font_create_referenced(face);
        hb_ft_font_set_load_flags(_faces->Shapers[i], FT_LOAD_NO_HINTING);
    }
}

Fonts::~Fonts() = default;

// Spaces and control characters stay with face 0. Any other goes to face 1 when face 0 draws
// nothing for it, without a check that face 1 does; the answer is cached.
size_t Fonts::FaceFor(char32_t character) {
    const auto [entry, isNew] = _faceOf.try_emplace(character, 0);
    if (isNew && character > U' ') {
        // The first face maps many characters to empty outlines.
        FT_Face face = _faces->Outlines[0];
        const unsigned glyph = FT_Get_Char_Index(face, character);
        const bool drawn =
            glyph != 0 && FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING) == 0 && face->glyph->outline.n_points > 0;
        entry->second = drawn ? 0 : 1;
    }
    return entry->second;
}

std::vector<Fonts::Shaped> Fonts::Shape(std::u32string_view text) {
    std::vector<Shaped> shaped;
    while (!text.empty()) {
        const size_t face = FaceFor(text.front());
        // FaceFor gives the same answer each time, so the run holds at least the front character
        // and the loop moves on.
        const std::vector<std::uint32_t> run(
            text.begin(), std::ranges::find_if(text, [&](char32_t each) { return FaceFor(each) != face; }));
        text.remove_prefix(run.size());

        hb_buffer_t* buffer = _faces->Buffer;
        hb_buffer_clear_contents(buffer);
        hb_buffer_add_utf32(buffer, run.data(), static_cast<int>(run.size()), 0, -1);
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(_faces->Shapers[face], buffer, nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        for (unsigned i = 0; i < count; ++i) {
            // After shaping, codepoint is a glyph index: 300 in face 1 becomes 65836. Advances are
            // in 64ths of a pixel, so 1728 / (64 * 54) is 0.5 em. The cluster is an index into the
            // run, which leads back to the character.
            shaped.push_back({static_cast<unsigned>(face << FACE_SHIFT) | glyphs[i].codepoint,
                              static_cast<float>(positions[i].x_advance) / (64 * PIXELS_PER_EM),
                              run[glyphs[i].cluster]});
        }
    }
    return shaped;
}

Fonts::Glyph Fonts::Get(unsigned glyph) {
    if (const auto found = _glyphs.find(glyph); found != _glyphs.end()) return found->second;
    const Glyph made = Rasterise(glyph);
    // Stored only after Rasterise returns, since Reserve may clear the map meanwhile. A glyph that
    // fails to load is kept too, as an empty one.
    return _glyphs[glyph] = made;
}

Fonts::Glyph Fonts::Rasterise(unsigned glyph) {
    FT_Face face = _faces->Outlines[glyph >> FACE_SHIFT];
    if (FT_Load_Glyph(face, glyph & ((1 << FACE_SHIFT) - 1), FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const glm::ivec2 size = glm::ivec2{bitmap.width, bitmap.rows} + 2 * MARGIN;

    std::vector<std::uint8_t> field(size_t(size.x) * size.y);
    for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
        // Bitmap rows lie pitch bytes apart, which can be more than the width.
        std::copy_n(bitmap.buffer + ptrdiff_t{y} * bitmap.pitch, bitmap.width, &field[(y + MARGIN) * size.x + MARGIN]);
    }
    ToDistanceField(field, size, MARGIN);

    const glm::ivec2 corner = Reserve(size);
    for (int y = 0; y < size.y; ++y) {
        std::copy_n(&field[size_t(y) * size.x], size.x, &_page.Pixels[(corner.y + y) * PAGE_SIZE + corner.x]);
    }
    _page.ChangedFrom = std::min(_page.ChangedFrom, corner.y);
    _page.ChangedTo = std::max(_page.ChangedTo, corner.y + size.y);

    // Half a pixel in from the edge, so that no neighbour is sampled.
    const Vec2 topLeft{face->glyph->bitmap_left - MARGIN, face->glyph->bitmap_top + MARGIN};
    // Field rows run down while Bounds run up, so these are the bottom left and top right corners:
    // a field of 48 by 58 gives {0.5, 57.5} and {47.5, 0.5}.
    const Vec2 left{0.5f, float(size.y) - 0.5f};
    const Vec2 right{float(size.x) - 0.5f, 0.5f};
    const Vec2 up{1, -1};
    return {{(topLeft + left * up) / float{PIXELS_PER_EM}, (topLeft + right * up) / float{PIXELS_PER_EM}},
            {(Vec2(corner) + left) / float{PAGE_SIZE}, (Vec2(corner) + right) / float{PAGE_SIZE}}};
}

// Fills the page in shelves, left to right, each as high as its tallest glyph. With the pen at
// 2030, a width of 48 would reach 2078, so the glyph starts a new shelf.
glm::ivec2 Fonts::Reserve(glm::ivec2 size) {
    if (_pen.x + size.x > PAGE_SIZE) _pen = {0, _shelfEnd};
    if (_pen.y + size.y > PAGE_SIZE) {
        // The page is full: start again, and let what is still on screen come back.
        _glyphs.clear();
        _pen = {0, 0};
        _shelfEnd = 0;
    }
    _shelfEnd = std::max(_shelfEnd, _pen.y + size.y);
    _page.Pixels.resize(std::max(_page.Pixels.size(), size_t(_shelfEnd) * PAGE_SIZE));
    return std::exchange(_pen, {_pen.x + size.x, _pen.y});
}
