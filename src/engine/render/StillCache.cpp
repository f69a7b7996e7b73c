#include "engine/render/StillCache.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::uint64_t SEED = 0x243F'6A88'85A3'08D3;
/// How many quads a run of steps may pass over for the depth test to cut, rather than be cut in two.
constexpr std::size_t MOST_SKIPPED = 8;

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    hash = (hash ^ value) * 0xFF51'AFD7'ED55'8CCD;
    return hash ^ (hash >> 33);
}

std::uint64_t Mix(std::uint64_t hash, Vec2 value) {
    return Mix(hash,
               std::uint64_t{std::bit_cast<std::uint32_t>(value.x)} << 32 | std::bit_cast<std::uint32_t>(value.y));
}

std::uint64_t Mix(std::uint64_t hash, glm::ivec2 at) {
    return Mix(hash, std::uint64_t{static_cast<std::uint32_t>(at.x)} << 32 | static_cast<std::uint32_t>(at.y));
}

std::uint64_t Mix(std::uint64_t hash, const StillCache::Box& box) {
    return Mix(Mix(hash, box.Min), box.Max);
}

std::uint64_t Mix(std::uint64_t hash, std::array<std::uint8_t, 4> bytes) {
    return Mix(hash, std::uint64_t{std::bit_cast<std::uint32_t>(bytes)});
}

/// What a quad draws, wherever it is drawn from.
std::uint64_t Shape(const Quad& quad) {
    std::uint64_t key = Mix(Mix(Mix(SEED, quad.Place.X), quad.Place.Y), quad.Place.Origin);
    key = Mix(Mix(Mix(key, quad.Uv.Min), quad.Uv.Max), quad.Tint);
    key = Mix(Mix(key, quad.Part.Min), quad.Part.Max);
    return Mix(Mix(key, quad.Effects), static_cast<std::uint64_t>(quad.Kind));
}

Rect Bounds(const Quad& quad) {
    // A little over, so that the rounding of the vertices can never reach a tile left out.
    return (quad.Place * quad.Part).Grown(Vec2{0.5f});
}

Rect ToRect(const StillCache::Box& box) {
    return {Vec2(box.Min), Vec2(box.Max)};
}

StillCache::Box Moved(const StillCache::Box& box, glm::ivec2 by) {
    return {box.Min + by, box.Max + by};
}

/// Rounded down, as tiles are counted.
glm::ivec2 FloorDivide(glm::ivec2 a, int b) {
    return {a.x >= 0 ? a.x / b : -((b - 1 - a.x) / b), a.y >= 0 ? a.y / b : -((b - 1 - a.y) / b)};
}

int Wrapped(int a, int n) {
    return (a % n + n) % n;
}

/// Where the pixel (0, 0) of what a quad is placed in lies: on the screen, or, for the world of a panned list, where
/// the view had not moved. The quads of the world stand still there while a finger pans; how much the view has moved
/// is told apart only roughly, since the world's quads are placed otherwise in a list that is not panned.
std::uint64_t Placed(const Quad& quad, Vec2 worldOrigin) {
    Quad moved = quad;
    moved.Place.Origin = glm::round((quad.Place.Origin - worldOrigin) * 256.f);
    return Shape(moved);
}

}  // namespace

StillCache::Box StillCache::ScissorOf(const Rect& clip) {
    const glm::ivec2 min(glm::round(clip.Min));
    return {min, min + glm::max(glm::ivec2(glm::round(clip.Max)) - min, 0)};
}

void StillCache::Changed(const Texture& texture) {
    ++_versions[&texture];
}

std::uint64_t StillCache::TextureKey(const Texture* texture) const {
    if (!texture) return 0;
    const auto version = _versions.find(texture);
    return Mix(Mix(std::bit_cast<std::uintptr_t>(texture), texture->Id),
               version == _versions.end() ? 0 : version->second);
}

std::uint64_t StillCache::QuadKey(std::uint64_t callKey, const Quad& quad, const CallTextures& textures) const {
    return Mix(Mix(callKey, Shape(quad)), TextureKey(textures[0]));
}

StillCache::Tiles StillCache::TilesOf(const Rect& rect) const {
    const auto clamped = [this](glm::vec2 at) { return glm::clamp(glm::ivec2(at), glm::ivec2{0}, _tiles); };
    const Vec2 corner(_corner);
    return {clamped(glm::floor((rect.Min - corner) / float(TILE))),
            clamped(glm::ceil((rect.Max - corner) / float(TILE)))};
}

StillCache::Box StillCache::BoxOf(const Tiles& tiles) const {
    return Box{_corner + tiles.Min * TILE, _corner + tiles.Max * TILE}.Intersection({glm::ivec2{0}, _size});
}

std::size_t StillCache::HeldAt(int x, int y) const {
    return std::size_t(Wrapped(_first.y + y, _tiles.y)) * _tiles.x + Wrapped(_first.x + x, _tiles.x);
}

std::vector<std::pair<StillCache::Tiles, glm::ivec2>> StillCache::Held(const Tiles& tiles) const {
    // Along each axis, the runs of tiles that lie in one turn of the picture's wrapping.
    const auto runs = [this, &tiles](int axis) {
        std::vector<std::pair<int, int>> found;
        for (int at = tiles.Min[axis]; at < tiles.Max[axis];) {
            const int turn = FloorDivide(glm::ivec2(_first[axis] + at), _tiles[axis]).x;
            const int end = std::min(tiles.Max[axis], (turn + 1) * _tiles[axis] - _first[axis]);
            found.emplace_back(at, turn);
            at = end;
        }
        found.emplace_back(tiles.Max[axis], 0);
        return found;
    };
    const auto across = runs(0);
    const auto up = runs(1);
    std::vector<std::pair<Tiles, glm::ivec2>> pieces;
    for (std::size_t y = 0; y + 1 < up.size(); ++y) {
        for (std::size_t x = 0; x + 1 < across.size(); ++x) {
            const glm::ivec2 turns{across[x].second, up[y].second};
            pieces.push_back({{{across[x].first, up[y].first}, {across[x + 1].first, up[y + 1].first}},
                              -_pan - turns * _tiles * TILE});
        }
    }
    return pieces;
}

bool StillCache::HasSettled(std::uint64_t key) {
    const auto [seen, isNew] = _seen.try_emplace(key, 1);
    if (isNew) {
        if (const auto before = _seenBefore.find(key); before != _seenBefore.end()) {
            seen->second = std::min(before->second + 1, FRAMES_TO_SETTLE);
        } else if (const auto gone = _gone.find(key); gone != _gone.end()) {
            seen->second = FRAMES_TO_SETTLE;
            _gone.erase(gone);
        }
    }
    return seen->second >= FRAMES_TO_SETTLE;
}

const StillCache::Plan* StillCache::Prepare(const DrawList& list, std::span<const CallTextures> textures,
                                            glm::ivec2 size) {
    if (list.Quads.size() > MOST_QUADS) {
        _size = glm::ivec2{0};
        return nullptr;
    }
    _plan.Redraw.clear();
    _plan.Live.clear();
    _plan.Depths.clear();
    _plan.HeldDepths.clear();
    _plan.Copies.clear();
    _plan.DepthStep = 1.f / float(2 * list.Quads.size() + 4);
    _ops.clear();
    if (size != _size) {
        _size = size;
        _tiles = (size + TILE - 1) / TILE + 1;
        _held.assign(std::size_t(_tiles.x) * _tiles.y, 0);
    }
    _plan.Size = _tiles * TILE;
    _plan.Redrawn.clear();
    Place(list);
    const Box screen{glm::ivec2{0}, size};
    _firstLive.assign(_held.size(), SIZE_MAX);
    std::swap(_seen, _seenBefore);
    ++_frame;
    for (const auto& [key, count] : _seen) {
        if (count >= FRAMES_TO_SETTLE && !_seenBefore.contains(key)) _gone[key] = _frame;
    }
    if (_frame % FRAMES_REMEMBERED == 0) {
        std::erase_if(_gone, [this](const auto& gone) { return _frame - gone.second > FRAMES_REMEMBERED; });
    }
    _seen.clear();

    // Which steps have changed, and so where each tile's first live step is.
    std::size_t lights = 0;
    for (std::size_t index = 0; index < list.Calls.size(); ++index) {
        const DrawList::Call& call = list.Calls[index];
        const Box clip = ScissorOf(call.Clip).Intersection(screen);
        if (call.IsLighting) {
            const Tiles covers = clip.IsEmpty() ? Tiles{} : TilesOf(ToRect(clip));
            _ops.push_back({index, lights++, 2 * call.First + 1, covers, 0, true, true});
            Light(list, _ops.back());
            continue;
        }
        if (clip.IsEmpty()) continue;
        // The quads go by where they are placed, which for the world of a panned list stands still; what lies on the
        // screen alone moves against the cache then. The screen's edge cuts every call, and is told by the tiles.
        const glm::ivec2 placed = call.IsWorld && list.IsPanned ? _pan : glm::ivec2{0};
        const glm::ivec2 againstCache = placed - _pan;
        const std::uint64_t clipKey = clip == screen ? SEED : Mix(SEED, Moved(clip, -placed));
        const std::uint64_t historyKey =
            Mix(Mix(clipKey, againstCache),
                std::uint64_t{static_cast<std::uint8_t>(call.Shader)} << 2 | call.IsMipmapped << 1 | call.IsWorld);
        const std::uint64_t callKey = Mix(historyKey, std::uint64_t{list.IsPanned});
        const Vec2 worldOrigin = call.IsWorld && !list.IsPanned ? list.WorldOrigin : Vec2{0};
        // A glyph's edge is softened by how its neighbours differ, which pairs pixels by where they are on the screen.
        const bool mayKeep = !(list.IsPanned && call.IsWorld && call.Shader == DrawList::eShader::Glyph);
        for (std::size_t at = call.First; at < call.First + call.Count; ++at) {
            const Quad& quad = list.Quads[at];
            // Seen even where it is off the screen, so that it is known to stand still once it comes into view.
            const bool settled =
                HasSettled(Mix(Mix(historyKey, Placed(quad, worldOrigin)), TextureKey(textures[index][0]))) && mayKeep;
            Rect bounds = Bounds(quad);
            bounds = Rect{bounds.Min + Vec2(placed), bounds.Max + Vec2(placed)}.Intersection(ToRect(clip));
            if (bounds.IsEmpty()) continue;
            const Tiles covers = TilesOf(bounds);
            const std::uint64_t key = QuadKey(callKey, quad, textures[index]);
            _ops.push_back({index, at, 2 * at + 2, covers, key, false, settled});
            if (settled) continue;
            for (int y = covers.Min.y; y < covers.Max.y; ++y) {
                for (int x = covers.Min.x; x < covers.Max.x; ++x) {
                    _firstLive[TileAt(x, y)] = std::min(_firstLive[TileAt(x, y)], _ops.back().Place);
                }
            }
        }
    }

    // What each tile keeps: the steps before its first live one, over the part of it that shows, at its place in the
    // world.
    _wanted.resize(_held.size());
    std::vector<std::uint8_t> keeps(_held.size());
    for (int y = 0; y < _tiles.y; ++y) {
        for (int x = 0; x < _tiles.x; ++x) {
            const Box shown = Moved(BoxOf({{x, y}, {x + 1, y + 1}}), -(_corner + glm::ivec2{x, y} * TILE));
            _wanted[TileAt(x, y)] = Mix(Mix(Mix(SEED, std::uint64_t{list.IsPanned}), _first + glm::ivec2{x, y}), shown);
        }
    }
    for (Op& op : _ops) {
        for (int y = op.Covers.Min.y; y < op.Covers.Max.y; ++y) {
            for (int x = op.Covers.Min.x; x < op.Covers.Max.x; ++x) {
                const std::size_t tile = TileAt(x, y);
                if (op.Place < _firstLive[tile]) {
                    _wanted[tile] = Mix(_wanted[tile], op.IsLight ? _lightKeys[op.Index][tile] : op.Key);
                    op.IsKept = true;
                    keeps[tile] = 1;
                } else {
                    op.IsLive = true;
                }
            }
        }
    }
    std::size_t shown = 0;
    std::size_t keeping = 0;
    for (int y = 0; y < _tiles.y; ++y) {
        for (int x = 0; x < _tiles.x; ++x) {
            const Tiles tiles{{x, y}, {x + 1, y + 1}};
            const Box tile = BoxOf(tiles);
            if (tile.IsEmpty()) continue;
            ++shown;
            keeping += keeps[TileAt(x, y)];
            if (const std::size_t first = _firstLive[TileAt(x, y)]; first != SIZE_MAX) {
                AddDepth(_plan.Depths, tile, DepthOf(first));
            }
        }
    }

    // While nearly everything moves, as when the camera zooms, the copy and the depth test cost more than they save.
    if (float(keeping) < LEAST_KEPT * float(shown)) return nullptr;

    std::vector<std::uint8_t> stale(_held.size());
    for (int y = 0; y < _tiles.y; ++y) {
        for (int x = 0; x < _tiles.x; ++x) stale[TileAt(x, y)] = _wanted[TileAt(x, y)] != _held[HeldAt(x, y)];
    }
    // Tiles a gap apart are redrawn together: a tile redrawn as it was costs less than more calls. Only there does
    // the cache's depth matter.
    for (const Tiles& area : Cut(stale, {glm::ivec2{0}, _tiles}, 1)) {
        AddRedraw(list, area);
        const std::vector<Copy> redrawn = CopiesOf(area);
        _plan.Redrawn.insert(_plan.Redrawn.end(), redrawn.begin(), redrawn.end());
        for (int y = area.Min.y; y < area.Max.y; ++y) {
            for (int x = area.Min.x; x < area.Max.x; ++x) {
                const Tiles tiles{{x, y}, {x + 1, y + 1}};
                const Box tile = BoxOf(tiles);
                if (tile.IsEmpty()) continue;
                const std::size_t first = _firstLive[TileAt(x, y)];
                AddDepth(_plan.HeldDepths, Moved(tile, Held(tiles).front().second),
                         first == SIZE_MAX ? 1.f : DepthOf(first));
            }
        }
    }
    for (int y = 0; y < _tiles.y; ++y) {
        for (int x = 0; x < _tiles.x; ++x) _held[HeldAt(x, y)] = _wanted[TileAt(x, y)];
    }
    _plan.Copies = CopiesOf({glm::ivec2{0}, _tiles});

    // What is drawn live, in runs: quads between that are kept fail the depth test and cost little.
    for (const Op& op : _ops) {
        if (!op.IsLive) continue;
        const DrawList::Call& call = list.Calls[op.Call];
        const Box clip = ScissorOf(call.Clip).Intersection(screen);
        if (op.IsLight) {
            // Only over the tiles where it is live, rather than over the whole screen for the depth test to cut.
            std::vector<std::uint8_t> live(_held.size());
            for (int y = op.Covers.Min.y; y < op.Covers.Max.y; ++y) {
                for (int x = op.Covers.Min.x; x < op.Covers.Max.x; ++x) {
                    live[TileAt(x, y)] = op.Place >= _firstLive[TileAt(x, y)];
                }
            }
            for (const Tiles& part : Cut(live, op.Covers, 0)) {
                _plan.Live.push_back({op.Call, 0, 0, BoxOf(part).Intersection(clip)});
            }
            continue;
        }
        Step* last = _plan.Live.empty() ? nullptr : &_plan.Live.back();
        if (last && last->Call == op.Call && op.Index - (last->First + last->Count) <= MOST_SKIPPED) {
            last->Count = op.Index - last->First + 1;
        } else {
            _plan.Live.push_back({op.Call, op.Index, 1, clip});
        }
    }
    return &_plan;
}

std::vector<StillCache::Copy> StillCache::CopiesAhead(const DrawList& list, glm::ivec2 size) {
    if (size != _size || Picture.Size != _tiles * TILE || list.Quads.size() > MOST_QUADS) return {};
    Place(list);
    return CopiesOf({glm::ivec2{0}, _tiles});
}

void StillCache::Place(const DrawList& list) {
    _pan = list.IsPanned ? list.Pan : glm::ivec2{0};
    _first = FloorDivide(-_pan, TILE);
    _corner = _pan + _first * TILE;
}

std::vector<StillCache::Copy> StillCache::CopiesOf(const Tiles& tiles) const {
    std::vector<Copy> copies;
    for (const auto& [piece, move] : Held(tiles)) {
        if (const Box part = BoxOf(piece); !part.IsEmpty()) copies.push_back({part, move});
    }
    return copies;
}

float StillCache::DepthOf(std::size_t place) const {
    return (float(place) - 0.5f) * _plan.DepthStep;
}

void StillCache::AddDepth(std::vector<TileDepth>& depths, const Box& tile, float depth) {
    // Joined along a row, to keep the boxes few.
    TileDepth* last = depths.empty() ? nullptr : &depths.back();
    if (last && last->Depth == depth && last->Tile.Max == glm::ivec2{tile.Min.x, tile.Max.y} &&
        last->Tile.Min.y == tile.Min.y) {
        last->Tile.Max.x = tile.Max.x;
    } else {
        depths.push_back({tile, depth});
    }
}

void StillCache::Light(const DrawList& list, const Op& op) {
    if (_lightKeys.size() <= op.Index) {
        _lightKeys.resize(op.Index + 1);
        _lightSettled.resize(op.Index + 1);
    }
    std::vector<std::uint64_t>& keys = _lightKeys[op.Index];
    if (op.Covers.IsEmpty()) return;

    // Each tile's light is the ambient colour and the lights that reach it.
    const DrawList::Call& lighting = list.Calls[op.Call];
    const Box clip = BoxOf(op.Covers);
    // In a panned list, the lights of the world are placed as if it had not moved, and their map follows them.
    const Vec2 placed(lighting.IsWorld && list.IsPanned ? _pan : glm::ivec2{0});
    keys.assign(_held.size(), Mix(Mix(Mix(Mix(SEED, op.Index + 1), clip), Vec2{lighting.Ambient.R, lighting.Ambient.G}),
                                  Vec2{lighting.Ambient.B, lighting.Ambient.A}));
    for (std::size_t at = lighting.First; at < lighting.First + lighting.Count; ++at) {
        const Quad& light = list.Quads[at];
        const Rect bounds = Bounds(light).Grown(Vec2{LIGHT_REACH});
        const Tiles reaches = TilesOf({bounds.Min + placed, bounds.Max + placed}).Intersection(op.Covers);
        const std::uint64_t key = Shape(light);
        for (int y = reaches.Min.y; y < reaches.Max.y; ++y) {
            for (int x = reaches.Min.x; x < reaches.Max.x; ++x) keys[TileAt(x, y)] = Mix(keys[TileAt(x, y)], key);
        }
    }
    for (int y = op.Covers.Min.y; y < op.Covers.Max.y; ++y) {
        for (int x = op.Covers.Min.x; x < op.Covers.Max.x; ++x) {
            const std::size_t tile = TileAt(x, y);
            if (!HasSettled(keys[tile])) _firstLive[tile] = std::min(_firstLive[tile], op.Place);
        }
    }
}

std::vector<StillCache::Tiles> StillCache::Cut(const std::vector<std::uint8_t>& marks, const Tiles& within,
                                               int gap) const {
    std::vector<Tiles> done;
    std::vector<Tiles> open;
    std::vector<Tiles> next;
    for (int y = within.Min.y; y < within.Max.y; ++y) {
        next.clear();
        for (int x = within.Min.x; x < within.Max.x;) {
            if (!marks[TileAt(x, y)]) {
                ++x;
                continue;
            }
            int end = x + 1;
            for (int ahead = end; ahead < within.Max.x && ahead <= end + gap; ++ahead) {
                if (marks[TileAt(ahead, y)]) end = ahead + 1;
            }
            Tiles run{{x, y}, {end, y + 1}};
            const auto above = std::ranges::find_if(
                open, [&](const Tiles& tiles) { return tiles.Min.x == run.Min.x && tiles.Max.x == run.Max.x; });
            if (above != open.end()) {
                run.Min.y = above->Min.y;
                above->Max.x = above->Min.x;  // carried on in this row
            }
            next.push_back(run);
            x = end;
        }
        for (const Tiles& tiles : open) {
            if (tiles.Max.x != tiles.Min.x) done.push_back(tiles);
        }
        std::swap(open, next);
    }
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

void StillCache::AddRedraw(const DrawList& list, const Tiles& area) {
    for (const auto& [tiles, move] : Held(area)) {
        const Box box = BoxOf(tiles);
        if (box.IsEmpty()) continue;
        _plan.Redraw.push_back({Step::CLEAR, 0, 0, Moved(box, move), move});
        for (const Op& op : _ops) {
            if (!op.IsKept || !op.Covers.Overlaps(tiles)) continue;
            const Box clip = Moved(ScissorOf(list.Calls[op.Call].Clip).Intersection(box), move);
            if (op.IsLight) {
                _plan.Redraw.push_back({op.Call, 0, 0, clip, move});
                continue;
            }
            // Quads between that are not kept here fail the depth test, but each is still sent and placed.
            Step& last = _plan.Redraw.back();
            if (last.Call == op.Call && op.Index - (last.First + last.Count) <= MOST_SKIPPED) {
                last.Count = op.Index - last.First + 1;
            } else {
                _plan.Redraw.push_back({op.Call, op.Index, 1, clip, move});
            }
        }
    }
}
