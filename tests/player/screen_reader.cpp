// Every reading compares the screen with the empty building at the view's place: what differs
// is drawn over it, and the cues are told apart by where and in which colours they differ.
#include "tests/player/screen_reader.h"

#include <algorithm>
#include <cstdlib>

#include "game/door_places.h"

namespace screenplayer {

namespace {
constexpr int kScale = 4;  // the coarse search's pixel size
constexpr int kSmall = Building::kSize / kScale;
constexpr int kTopFloorLine = 1775, kFloorSpacing = 250;
constexpr long kFinePoints = static_cast<long>(Frame::kWidth / 7 + 1) * (Frame::kHeight / 7 + 1);
// The mean difference per point below which the view counts as placed: most of the screen shows
// the building as it is.
constexpr long kFairMatch = 12;
constexpr long kPoorMatch = 30;

int Grey(const unsigned char* p) { return (p[0] * 3 + p[1] * 6 + p[2]) / 10; }
int Luma(const unsigned char* p) { return Grey(p); }

std::vector<int> SmallFrame(const Frame& frame) {
    std::vector<int> small(static_cast<size_t>(Frame::kWidth / kScale) * (Frame::kHeight / kScale));
    for (int y = 0; y < Frame::kHeight / kScale; ++y) {
        for (int x = 0; x < Frame::kWidth / kScale; ++x) {
            int sum = 0;
            for (int j = 0; j < kScale; ++j)
                for (int i = 0; i < kScale; ++i) sum += Grey(frame.at(x * kScale + i, y * kScale + j));
            small[static_cast<size_t>(y) * (Frame::kWidth / kScale) + x] = sum / (kScale * kScale);
        }
    }
    return small;
}

// The storey's floor line under a body.
int32_t FloorLine(int32_t bodyY) {
    const int32_t floor = bodyY > kTopFloorLine ? 0 : (kTopFloorLine - bodyY) / kFloorSpacing + 1;
    return kTopFloorLine - floor * kFloorSpacing;
}
}  // namespace

ScreenReader::ScreenReader(Building building) : building_(std::move(building)) {
    small_.assign(static_cast<size_t>(kSmall) * kSmall, 0);
    for (int y = 0; y < kSmall; ++y) {
        for (int x = 0; x < kSmall; ++x) {
            int sum = 0;
            for (int j = 0; j < kScale; ++j)
                for (int i = 0; i < kScale; ++i) sum += Grey(building_.at(x * kScale + i, y * kScale + j));
            small_[static_cast<size_t>(y) * kSmall + x] = sum / (kScale * kScale);
        }
    }
}

bool ScreenReader::placeView(const Frame& frame, int32_t* cameraX, int32_t* cameraY) {
    const std::vector<int> small = SmallFrame(frame);
    constexpr int kMaxX = (Building::kSize - Frame::kWidth) / kScale,
                  kMaxY = (Building::kSize - Frame::kHeight) / kScale;
    long score = 0;
    // Near the last place first; anywhere in the building when that fits badly.
    if (placed_) {
        score = search(frame, small, std::max(0, -lastX_ / kScale - 45), std::min(kMaxX, -lastX_ / kScale + 45),
                       std::max(0, -lastY_ / kScale - 60), std::min(kMaxY, -lastY_ / kScale + 60), cameraX, cameraY);
    }
    if (!placed_ || score > kFairMatch) {
        int32_t x = 0, y = 0;
        const long anywhere = search(frame, small, 0, kMaxX, 0, kMaxY, &x, &y);
        if (!placed_ || anywhere < score) {
            score = anywhere;
            *cameraX = x;
            *cameraY = y;
        }
    }
    // Fire may cover much of the screen; what is left must still fit.
    return score <= kPoorMatch;
}

long ScreenReader::search(const Frame& frame, const std::vector<int>& small, int x0, int x1, int y0, int y1,
                          int32_t* cameraX, int32_t* cameraY) const {
    constexpr int kW = Frame::kWidth / kScale, kH = Frame::kHeight / kScale;
    long best = -1;
    int bx = 0, by = 0;
    for (int oy = y0; oy <= y1; ++oy) {
        for (int ox = x0; ox <= x1; ++ox) {
            long score = 0;
            for (int y = 2; y < kH; y += 5) {
                const int* row = &small_[static_cast<size_t>(oy + y) * kSmall + ox];
                const int* seen = &small[static_cast<size_t>(y) * kW];
                for (int x = 2; x < kW; x += 5) score += std::min(std::abs(row[x] - seen[x]), 24);
                if (best >= 0 && score >= best) break;
            }
            if (best < 0 || score < best) {
                best = score;
                bx = ox;
                by = oy;
            }
        }
    }
    // Then to the pixel, round the coarse match.
    long fine = -1;
    int fx = 0, fy = 0;
    for (int oy = by * kScale - 6; oy <= by * kScale + 6; ++oy) {
        for (int ox = bx * kScale - 6; ox <= bx * kScale + 6; ++ox) {
            if (ox < 0 || oy < 0 || ox > Building::kSize - Frame::kWidth || oy > Building::kSize - Frame::kHeight)
                continue;
            long score = 0;
            for (int y = 3; y < Frame::kHeight; y += 7) {
                for (int x = 3; x < Frame::kWidth; x += 7) {
                    score += std::min(std::abs(Grey(frame.at(x, y)) - Grey(building_.at(x + ox, y + oy))), 40);
                }
            }
            if (fine < 0 || score < fine) {
                fine = score;
                fx = ox;
                fy = oy;
            }
        }
    }
    *cameraX = -fx;
    *cameraY = -fy;
    return fine / kFinePoints;
}

int ScreenReader::differs(const Frame& frame, int sx, int sy, int32_t cameraX, int32_t cameraY) const {
    const int bx = sx - cameraX, by = sy - cameraY;
    if (bx < 0 || by < 0 || bx >= Building::kSize || by >= Building::kSize) return 0;
    const unsigned char* a = frame.at(sx, sy);
    const unsigned char* b = building_.at(bx, by);
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

bool ScreenReader::findHero(const Frame& frame, int32_t cameraX, int32_t cameraY, int32_t* x, int32_t* y) const {
    // His trousers: a dark blue that the building shows only in its night windows, which the
    // comparison takes away.
    std::vector<int> xs, ys;
    for (int sy = 2; sy < Frame::kHeight - 2; sy += 2) {
        for (int sx = 0; sx < Frame::kWidth; sx += 2) {
            const unsigned char* p = frame.at(sx, sy);
            if (!(p[2] > p[0] + 25 && p[2] > p[1] + 12 && p[2] > 55 && p[0] < 120)) continue;
            if (differs(frame, sx, sy, cameraX, cameraY) < 40) continue;
            xs.push_back(sx);
            ys.push_back(sy);
        }
    }
    if (xs.size() < 12) return false;
    std::vector<int> sorted = xs;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
    const int mid = sorted[sorted.size() / 2];
    // Dust or smoke over a night window below can pass for blue cloth: the legs are the
    // thickest stretch of it, so only what lies round its middle height counts.
    std::vector<int> heights;
    for (size_t i = 0; i < xs.size(); ++i) {
        if (std::abs(xs[i] - mid) <= 45) heights.push_back(ys[i]);
    }
    std::nth_element(heights.begin(), heights.begin() + static_cast<long>(heights.size() / 2), heights.end());
    const int middle = heights[heights.size() / 2];
    int low = Frame::kHeight;
    int count = 0;
    for (size_t i = 0; i < xs.size(); ++i) {
        if (std::abs(xs[i] - mid) > 45 || std::abs(ys[i] - middle) > 60) continue;
        low = std::min(low, ys[i]);
        ++count;
    }
    if (count < 10) return false;
    *x = mid - 30 - cameraX;
    *y = low - 8 - cameraY;
    return true;
}

namespace {
// The chunk's concrete: a grey with little colour in it, darker than the hero's shirt.
bool ChunkGrey(const unsigned char* p) {
    const int spread = std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
    const int luma = Luma(p);
    return spread <= 24 && luma >= 60 && luma <= 178;
}
}  // namespace

std::vector<ChunkSeen> ScreenReader::findChunks(const Frame& frame, int32_t cx, int32_t cy, int32_t floorLine) const {
    // Rows of grey at least a chunk's width, stacked about a chunk's height, with no grey above
    // or below them: smoke is grey too, but not in a slab with edges.
    struct Run {
        int x0, x1, y0, y1;
    };
    std::vector<Run> open, done;
    const int fs = floorLine + cy;
    for (int sy = std::max(0, fs + 30); sy <= std::min(Frame::kHeight - 1, fs + 236); ++sy) {
        std::vector<Run> next;
        int sx = 0;
        while (sx < Frame::kWidth) {
            const auto grey = [&](int x) { return ChunkGrey(frame.at(x, sy)) && differs(frame, x, sy, cx, cy) > 40; };
            if (!grey(sx)) {
                ++sx;
                continue;
            }
            int end = sx, gap = 0;
            for (int x = sx; x < Frame::kWidth && gap <= 3; ++x) {
                if (grey(x)) {
                    end = x;
                    gap = 0;
                } else {
                    ++gap;
                }
            }
            if (end - sx >= 36) {
                Run run{sx, end, sy, sy};
                for (size_t i = 0; i < open.size(); ++i) {
                    if (open[i].x0 <= end && sx <= open[i].x1) {
                        run = Run{std::min(run.x0, open[i].x0), std::max(run.x1, open[i].x1), open[i].y0, sy};
                        open.erase(open.begin() + static_cast<long>(i));
                        break;
                    }
                }
                next.push_back(run);
            }
            sx = end + 1;
        }
        for (const Run& run : open) done.push_back(run);  // not continued in this row
        open = next;
    }
    for (const Run& run : open) done.push_back(run);
    std::vector<ChunkSeen> chunks;
    for (const Run& run : done) {
        const int height = run.y1 - run.y0 + 1, width = run.x1 - run.x0 + 1;
        if (height < 8 || width < 40 || width > 72) continue;
        if (height > 22) {
            // Two chunks of a column shared out of step, one over the other: the lower's
            // underside and the upper's top tell both.
            if (height > 40) continue;
            chunks.push_back(ChunkSeen{run.x0 - cx, run.y0 - cy - floorLine});
            chunks.push_back(ChunkSeen{run.x0 - cx, run.y1 - 15 - cy - floorLine});
            continue;
        }
        chunks.push_back(ChunkSeen{run.x0 - cx, run.y0 - cy - floorLine});
    }
    return chunks;
}

void ScreenReader::gatherColumns(const Frame& frame, int32_t cx, int32_t cy, int32_t floorLine, Reading* r) {
    // Every sign of a column gives its place, and a place once seen on this storey is kept: the
    // rubble can hide behind a crate or the hero. Signs that overlap are one column.
    std::vector<ColumnSeen>& known = known_[floorLine];
    std::vector<ColumnSeen> signs = r->columns;
    for (const MarkSeen& m : r->marks) signs.push_back(ColumnSeen{m.x0 + 14, m.x1 - 14});
    for (const ChunkSeen& chunk : r->chunks) signs.push_back(ColumnSeen{chunk.x, chunk.x + 54});
    for (const ColumnSeen& k : known) signs.push_back(ColumnSeen{k.x0, k.x1});
    std::sort(signs.begin(), signs.end(), [](const ColumnSeen& a, const ColumnSeen& b) { return a.x0 < b.x0; });
    std::vector<ColumnSeen> columns;
    for (const ColumnSeen& c : signs) {
        if (!columns.empty() && c.x0 <= columns.back().x1 - 12) {
            columns.back().x0 = std::min(columns.back().x0, c.x0);
            columns.back().x1 = std::max(columns.back().x1, c.x1);
        } else {
            columns.push_back(c);
        }
    }
    known = columns;
    const int top = floorLine + cy + 227;
    std::vector<ColumnSeen> shown;
    for (ColumnSeen c : columns) {
        const int mid0 = c.x0 + cx + 12, mid1 = c.x1 + cx - 12;
        if (mid0 < 0 || mid1 >= Frame::kWidth) continue;  // not all on the screen
        for (const MarkSeen& m : r->marks) {
            if (m.x0 + 14 <= c.x1 && c.x0 <= m.x1 - 14) c.mark = std::max(c.mark, m.strength);
        }
        for (const ChunkSeen& chunk : r->chunks) {
            if (chunk.x <= c.x1 && c.x0 <= chunk.x + 54) c.chunkAbove = std::max(c.chunkAbove, chunk.above);
        }
        // The dust: how far down from the ceiling's crack the haze and crumbs reach over the
        // column's middle, with a row or two of gaps between crumbs.
        // The hero's head reaches 62 under the crack: standing under the column he hides the
        // deeper haze, and dust down to his head may go deeper still.
        const bool underHead = r->heroSeen && mid0 <= r->heroX + cx + 65 && r->heroX + cx - 5 <= mid1;
        const int deepest = underHead ? 60 : 110;
        int depth = 0, misses = 0;
        for (int down = 0; down < deepest && misses <= 2; down += 3) {
            const int sy = top - down;
            if (sy < 0 || sy >= Frame::kHeight) break;
            int changed = 0, n = 0;
            for (int sx = mid0; sx <= mid1; sx += 2) {
                ++n;
                changed += differs(frame, sx, sy, cx, cy) > 24;
            }
            if (changed * 4 >= n) {
                depth = down + 3;
                misses = 0;
            } else {
                ++misses;
            }
        }
        c.dust = underHead && depth >= deepest - 3 ? 0.64f : depth / 110.0f;
        shown.push_back(c);
    }
    r->columns = shown;
}

Reading ScreenReader::read(const Frame& frame) {
    Reading r;
    r.found = placeView(frame, &r.cameraX, &r.cameraY);
    if (!r.found) return r;
    placed_ = true;
    lastX_ = r.cameraX;
    lastY_ = r.cameraY;
    r.heroSeen = findHero(frame, r.cameraX, r.cameraY, &r.heroX, &r.heroY);
    if (!r.heroSeen) {
        r.heroX = heroLastX_;
        r.heroY = heroLastY_;
    }
    heroLastX_ = r.heroX;
    heroLastY_ = r.heroY;
    const int32_t floorLine = FloorLine(r.heroY);
    const int cx = r.cameraX, cy = r.cameraY;
    auto onScreen = [](int sx, int sy) { return sx >= 0 && sy >= 0 && sx < Frame::kWidth && sy < Frame::kHeight; };

    // The door places of this storey.
    for (int row = 0; row < kDoorRows; ++row) {
        const int32_t dy = DoorPlaceY(row);
        if (dy < floorLine || dy > floorLine + 100) continue;
        for (int column = 0; column < kDoorColumns; ++column) {
            if (!DoorPlaceUsed(row, column)) continue;
            const int32_t dx = DoorPlaceX(row, column);
            int area = 0, changed = 0, inside = 0, dark = 0, bright = 0, stripes = 0, stripeArea = 0;
            for (int y = dy - 12; y < dy + 148; y += 2) {
                for (int x = dx - 3; x < dx + 77; x += 2) {
                    const int sx = x + cx, sy = y + cy;
                    if (!onScreen(sx, sy)) continue;
                    ++area;
                    const unsigned char* p = frame.at(sx, sy);
                    const int d = differs(frame, sx, sy, cx, cy);
                    changed += d > 60;
                    if (x >= dx + 8 && x < dx + 67 && y >= dy + 10 && y < dy + 125) {
                        ++inside;
                        dark += Luma(p) < 35;
                        bright += Luma(p) > 170;
                    }
                    // The hot mark's stripes across the threshold, above the warning's gap light.
                    if (x >= dx + 6 && x < dx + 72 && y >= dy + 4 && y < dy + 10) {
                        ++stripeArea;
                        stripes += p[0] > 180 && p[1] < 120 && p[2] < 70 && d > 60;
                    }
                }
            }
            if (area < 800 || inside == 0) continue;  // mostly off the screen
            DoorSeen door{dx, dy, DoorLook::kIntact, static_cast<float>(changed) / area};
            const float darkShare = static_cast<float>(dark) / inside;
            const float brightShare = static_cast<float>(bright) / inside;
            const float stripeShare = stripeArea ? static_cast<float>(stripes) / stripeArea : 0.0f;
            if (door.amount < 0.04f) {
                door.look = DoorLook::kIntact;
            } else if (stripeShare > 0.15f || brightShare > 0.3f) {
                door.look = DoorLook::kDanger;
            } else if (darkShare > 0.55f) {
                door.look = DoorLook::kOpen;
            } else {
                door.look = DoorLook::kWarning;
            }
            r.doors.push_back(door);
        }
    }

    // The floor marks: warm light on the slab's edge just under the floor line, where nothing
    // that stands on the floor reaches, with no flame above it.
    const int fs = floorLine + cy;
    std::vector<int> lit(Frame::kWidth, 0);
    for (int sx = 0; sx < Frame::kWidth; ++sx) {
        int hits = 0, flame = 0;
        for (int sy = fs - 5; sy <= fs - 1; ++sy) {
            if (!onScreen(sx, sy)) continue;
            const unsigned char* p = frame.at(sx, sy);
            hits += p[0] > 150 && p[0] > p[1] + 50 && p[0] > p[2] + 90 && differs(frame, sx, sy, cx, cy) > 45;
        }
        for (int sy = fs + 30; sy <= fs + 60; sy += 6) {
            if (!onScreen(sx, sy)) continue;
            const unsigned char* p = frame.at(sx, sy);
            flame += p[0] > 200 && p[1] > 90 && differs(frame, sx, sy, cx, cy) > 90;
        }
        lit[sx] = flame >= 2 ? 0 : hits;
    }
    for (int sx = 0; sx < Frame::kWidth;) {
        if (lit[sx] < 2) {
            ++sx;
            continue;
        }
        int end = sx, sum = 0, gap = 0;
        for (int x = sx; x < Frame::kWidth && gap <= 4; ++x) {
            if (lit[x] >= 2) {
                end = x;
                gap = 0;
                sum += lit[x];
            } else {
                ++gap;
            }
        }
        if (end - sx >= 30) {
            r.marks.push_back(MarkSeen{sx - cx, end - cx, static_cast<float>(sum) / ((end - sx + 1) * 5.0f)});
        }
        sx = end + 1;
    }

    // Rubble: grey grit on the floor, low enough that nothing taller stands there.
    std::vector<char> grit(Frame::kWidth, 0);
    for (int sx = 0; sx < Frame::kWidth; ++sx) {
        int low = 0, high = 0;
        for (int sy = fs + 2; sy <= fs + 10; sy += 2) {
            if (!onScreen(sx, sy)) continue;
            const unsigned char* p = frame.at(sx, sy);
            const int spread = std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
            low += spread < 30 && Luma(p) > 50 && Luma(p) < 190 && differs(frame, sx, sy, cx, cy) > 40;
        }
        for (int sy = fs + 30; sy <= fs + 40; sy += 5) {
            if (onScreen(sx, sy)) high += differs(frame, sx, sy, cx, cy) > 60;
        }
        grit[sx] = low >= 2 && high == 0;
    }
    for (int sx = 0; sx < Frame::kWidth;) {
        if (!grit[sx]) {
            ++sx;
            continue;
        }
        int end = sx, gap = 0;
        for (int x = sx; x < Frame::kWidth && gap <= 6; ++x) {
            if (grit[x]) {
                end = x;
                gap = 0;
            } else {
                ++gap;
            }
        }
        // The pile is 80 wide over a 54-wide column, 13 in from its left.
        if (end - sx >= 30) r.columns.push_back(ColumnSeen{sx - cx + 5, end - cx - 5});
        sx = end + 1;
    }
    // Crates stand at three places of a storey only; cardboard shows where one is.
    for (int32_t bx : {670, 940, 1210}) {
        int n = 0, card = 0;
        for (int y = floorLine + 6; y < floorLine + 46; y += 4) {
            for (int x = bx + 6; x < bx + 68; x += 4) {
                const int sx = x + cx, sy = y + cy;
                if (!onScreen(sx, sy)) continue;
                ++n;
                const unsigned char* p = frame.at(sx, sy);
                card += p[0] > p[1] && p[1] > p[2] && p[0] - p[2] > 35 && Luma(p) > 90 &&
                        differs(frame, sx, sy, cx, cy) > 50;
            }
        }
        if (n > 40 && card * 2 > n) r.boxes.push_back(bx);
    }
    r.chunks = findChunks(frame, cx, cy, floorLine);
    gatherColumns(frame, cx, cy, floorLine, &r);

    // The edge glow: red added over the slab above the storey, where no flame reaches, the
    // width of it telling how near.
    auto glowWidth = [&](bool left) {
        int width = 0;
        for (int i = 0; i < 230; i += 2) {
            const int sx = left ? i : Frame::kWidth - 1 - i;
            int excess = 0, n = 0;
            for (int sy = fs + 231; sy <= fs + 243; sy += 3) {
                if (sy < 45 || sy >= Frame::kHeight) continue;
                const int bx = sx - cx, by = sy - cy;
                if (bx < 0 || by < 0 || bx >= Building::kSize || by >= Building::kSize) continue;
                const unsigned char* a = frame.at(sx, sy);
                const unsigned char* b = building_.at(bx, by);
                excess += (a[0] - b[0]) - (a[2] - b[2]);
                ++n;
            }
            if (n == 0 || excess < 10 * n) break;
            width = i + 2;
        }
        return width;
    };
    const int left = glowWidth(true), right = glowWidth(false);
    const int width = std::max(left, right);
    if (width >= 8) {
        r.glowLeft = left >= right;
        r.glowRight = !r.glowLeft;
        r.glow = std::clamp((width - 24) / 190.0f, 0.0f, 1.0f);
    }
    return r;
}

}  // namespace screenplayer
