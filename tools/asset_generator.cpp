// One list of every file, walked both to name the files and to write them; a file is drawn only when written.
#include "tools/asset_generator.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>

#include "tools/building_painter.h"
#include "game/door_warning.h"
#include "tools/door_painter.h"
#include "tools/flame_painter.h"
#include "tools/font_painter.h"
#include "tools/hero_animation.h"
#include "tools/hero_painter.h"
#include "tools/icon_painter.h"
#include "tools/jpeg_writer.h"
#include "tools/level_layout.h"
#include "tools/menu_painter.h"
#include "tools/png_writer.h"
#include "tools/prop_painter.h"
#include "tools/sound_synth.h"
#include "tools/tga_writer.h"
#include "tools/warning_painter.h"
#include "tools/wav_writer.h"

namespace {
using Packing = TgaWriter::Packing;
using Origin = TgaWriter::Origin;

constexpr int kTile = 512;  // the background's texture size
constexpr int kTilesAcross = BuildingPainter::kSize / kTile;

struct Fonts {
    std::string bold, mono;
};

std::string Numbered(const std::string& folder, int i, const char* ext) {
    char name[16];
    std::snprintf(name, sizeof name, "%02d.%s", i, ext);
    return folder + name;
}

// Told every file in the order written: its name, and how to write it to a path.
using Write = std::function<bool(const std::string& path)>;
using FileSink = std::function<void(const std::string& name, const Write& write)>;

// The one list of what the game loads. A file is drawn only when its write runs, so
// listing the names alone costs nothing.
void EachFile(const Fonts& fonts, const FileSink& sink) {
    using Paint = std::function<Canvas()>;
    auto tga = [&](const std::string& name, const Paint& paint, Packing packing,
                   Origin origin = Origin::kBottomLeft) {
        sink(name, [&](const std::string& path) { return TgaWriter::write(path, paint(), packing, origin); });
    };
    auto jpeg = [&](const std::string& name, const Paint& paint, int quality = 90) {
        sink(name, [&](const std::string& path) { return JpegWriter::write(path, paint(), quality); });
    };
    auto wav = [&](const std::string& name, StereoSound (*synth)()) {
        sink(name, [&](const std::string& path) {
            StereoSound s = synth();
            return WavWriter::write(path, s.left, s.right);
        });
    };

    // The background is painted once and cut into tiles, tile row 0 at the bottom.
    std::optional<Canvas> building;
    for (int row = 0; row < kTilesAcross; ++row)
        for (int col = 0; col < kTilesAcross; ++col)
            jpeg(Numbered("pic/back/level1/", row * kTilesAcross + col, "jpg"), [&, row, col] {
                if (!building) building = BuildingPainter::paint(LevelLayout(), fonts.bold);
                return building->crop(col * kTile, row * kTile, kTile, kTile);
            });

    // Hero and flames go run-length packed, the other sprites raw, so both reader paths run.
    struct HeroSet {
        const char* folder;
        int count;
        HeroPose (*pose)(int);
    };
    const HeroSet kHero[] = {
        {"pic/hero/stay/", HeroAnimation::kStay, &HeroAnimation::stay},
        {"pic/hero/run/", HeroAnimation::kRun, &HeroAnimation::run},
        {"pic/hero/jump/", HeroAnimation::kJump, &HeroAnimation::jump},
        {"pic/hero/couch/", HeroAnimation::kCouch, &HeroAnimation::couch},
    };
    for (const HeroSet& set : kHero)
        for (int i = 0; i < set.count; ++i)
            tga(Numbered(set.folder, i, "tga"), [&set, i] { return HeroPainter::paint(set.pose(i)); },
                Packing::kRunLength);

    tga("pic/GUI/font00.tga", [&] { return FontPainter::paint(fonts.mono); }, Packing::kRaw, Origin::kTopLeft);
    tga("pic/GUI/health.tga", &PropPainter::health, Packing::kRunLength);
    tga("pic/box/00.tga", [] { return PropPainter::box(0); }, Packing::kRunLength);
    tga("pic/box/01.tga", [] { return PropPainter::box(1); }, Packing::kRaw);
    for (int i = 0; i < DoorPainter::kFrames; ++i)
        tga(Numbered("pic/expdoor/", i, "tga"), [i] { return DoorPainter::paint(i); }, Packing::kRaw);
    // Loaded only in assist mode.
    for (int i = 0; i < DoorWarning::kFrames; ++i)
        tga(Numbered("pic/expdoor/warn/", i, "tga"), [i] { return WarningPainter::paint(i); }, Packing::kRunLength);
    for (int i = 0; i < FlamePainter::kFrames; ++i)
        tga(Numbered("pic/flame/", i, "tga"), [i] { return FlamePainter::paint(i); }, Packing::kRunLength);
    tga("pic/wall/00.tga", &PropPainter::slab, Packing::kRaw);
    tga("pic/wall/01.tga", &PropPainter::rubble, Packing::kRaw);

    jpeg("pic/GUI/btnnew.jpg", [&] { return MenuPainter::button("NEW", fonts.bold); });
    jpeg("pic/GUI/btnexit.jpg", [&] { return MenuPainter::button("EXIT", fonts.bold); });
    // The glow multiplies the button: keep its flat grey flat, without block ringing.
    jpeg("pic/GUI/btnglow.jpg", &MenuPainter::glow, 98);
    jpeg("pic/back/menuback.jpg", [&] { return MenuPainter::background(fonts.bold); });

    // The window's icon, and the desktop's in each hicolor size (installed, not loaded by the game).
    tga("pic/GUI/icon.tga", [] { return IconPainter::paint(64); }, Packing::kRaw);
    for (int size : IconPainter::kSizes) {
        const std::string px = std::to_string(size);
        sink("icons/hicolor/" + px + "x" + px + "/apps/velmor.png",
             [size](const std::string& path) { return PngWriter::write(path, IconPainter::paint(size)); });
    }

    wav("sfx/walk.wav", &SoundSynth::footstep);
    wav("sfx/hit.wav", &SoundSynth::hit);
    wav("sfx/fire.wav", &SoundSynth::fireLoop);
    wav("sfx/explode.wav", &SoundSynth::explosion);
}
}  // namespace

AssetGenerator::AssetGenerator(std::string fontDir) : fontDir_(std::move(fontDir)) {}

std::vector<std::string> AssetGenerator::fileNames() {
    std::vector<std::string> names;
    EachFile(Fonts{}, [&](const std::string& name, const Write&) { names.push_back(name); });
    return names;
}

bool AssetGenerator::writeAll(const std::string& outDir) const {
    const Fonts fonts{boldFont(), monoFont()};
    for (const std::string& f : {fonts.bold, fonts.mono}) {
        if (!std::filesystem::exists(f)) {
            std::fprintf(stderr, "velmor_assetgen: font missing: %s\n", f.c_str());
            return false;
        }
    }
    bool ok = true;
    EachFile(fonts, [&](const std::string& name, const Write& write) {
        std::filesystem::path p = std::filesystem::path(outDir) / name;
        std::error_code ec;
        std::filesystem::create_directories(p.parent_path(), ec);
        if (!write(p.string())) {
            std::fprintf(stderr, "velmor_assetgen: cannot write %s\n", name.c_str());
            ok = false;
        }
    });
    return ok;
}
