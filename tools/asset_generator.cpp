// The list of every file the game loads, and its writing on all cores.
#include "tools/asset_generator.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

#include "game/debris_warning.h"
#include "game/door_warning.h"
#include "menu/menu_layout.h"
#include "tools/building_painter.h"
#include "tools/debris_warning_painter.h"
#include "tools/door_painter.h"
#include "tools/flame_painter.h"
#include "tools/font_painter.h"
#include "tools/hero_animation.h"
#include "tools/hero_painter.h"
#include "tools/icon_painter.h"
#include "tools/jpeg_writer.h"
#include "tools/level_layout.h"
#include "tools/menu_painter.h"
#include "tools/parallel_for.h"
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

// Told every file in the order listed: its name, and how to write it to a path. A write may
// run later and on any thread, so it holds what it needs by value.
using Write = std::function<bool(const std::string& path)>;
using FileSink = std::function<void(const std::string& name, const Write& write)>;
// Told work that later writes wait for, so that a runner can start it before them.
using Prepare = std::function<void(const std::function<void()>& work)>;

// One row of background tiles: a band of the building, painted by the early work or by whichever
// of its tiles asks first; the others wait for it. The whole building on one thread took half the
// set's time and was the run's end; four bands started first keep every thread busy from the start.
class BuildingBand {
public:
    BuildingBand(std::string boldFont, int tileRow) : boldFont_(std::move(boldFont)), tileRow_(tileRow) {}
    const Canvas& get() {
        std::call_once(once_, [this] {
            canvas_ = BuildingPainter::paintRows(LevelLayout(), boldFont_, tileRow_ * kTile, kTile);
        });
        return *canvas_;
    }

private:
    std::string boldFont_;
    int tileRow_;
    std::once_flag once_;
    std::optional<Canvas> canvas_;
};

// The one list of what the game loads. A file is drawn only when its write runs, so
// listing the names alone costs nothing. Writes run after this returns: they may refer to
// the fonts, which outlive them, but must copy anything declared in here.
void EachFile(const Fonts& fonts, const FileSink& sink, const Prepare& prepare = {}) {
    using Paint = std::function<Canvas()>;
    auto tga = [&](const std::string& name, const Paint& paint, Packing packing, Origin origin = Origin::kBottomLeft) {
        sink(name, [=](const std::string& path) { return TgaWriter::write(path, paint(), packing, origin); });
    };
    // A run of frames, 00.tga on, frame i painted by paint(i).
    auto tgaRun = [&](const std::string& folder, int count, const std::function<Canvas(int)>& paint, Packing packing) {
        for (int i = 0; i < count; ++i)
            tga(
                Numbered(folder, i, "tga"), [paint, i] { return paint(i); }, packing);
    };
    auto jpeg = [&](const std::string& name, const Paint& paint, int quality = 90) {
        sink(name, [=](const std::string& path) { return JpegWriter::write(path, paint(), quality); });
    };
    auto wav = [&](const std::string& name, StereoSound (*synth)()) {
        sink(name, [=](const std::string& path) {
            StereoSound s = synth();
            return WavWriter::write(path, s.left, s.right);
        });
    };

    // The background is painted a tile row at a time and cut into tiles, tile row 0 at the bottom.
    for (int row = 0; row < kTilesAcross; ++row) {
        auto band = std::make_shared<BuildingBand>(fonts.bold, row);
        if (prepare) prepare([band] { band->get(); });
        for (int col = 0; col < kTilesAcross; ++col)
            jpeg(Numbered("pic/back/level1/", row * kTilesAcross + col, "jpg"),
                 [band, row, col] { return band->get().crop(col * kTile, row * kTile, kTile, kTile); });
    }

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
        tgaRun(
            set.folder, set.count, [pose = set.pose](int i) { return HeroPainter::paint(pose(i)); },
            Packing::kRunLength);

    tga(
        "pic/GUI/font00.tga", [&] { return FontPainter::paint(fonts.mono); }, Packing::kRaw, Origin::kTopLeft);
    tga("pic/GUI/health.tga", &PropPainter::health, Packing::kRunLength);
    tga(
        "pic/box/00.tga", [] { return PropPainter::box(0); }, Packing::kRunLength);
    tga(
        "pic/box/01.tga", [] { return PropPainter::box(1); }, Packing::kRaw);
    tgaRun("pic/expdoor/", DoorPainter::kFrames, &DoorPainter::paint, Packing::kRaw);
    // Loaded only in assist mode.
    tgaRun("pic/expdoor/warn/", DoorWarning::kFrames, &WarningPainter::paint, Packing::kRunLength);
    tgaRun("pic/expdoor/hot/", DoorWarning::kBurstFrames, &WarningPainter::burstMark, Packing::kRunLength);
    tgaRun("pic/wall/dust/", DebrisWarning::kFrames, &DebrisWarningPainter::dust, Packing::kRunLength);
    tgaRun("pic/wall/mark/", DebrisWarning::kMarkFrames, &DebrisWarningPainter::mark, Packing::kRaw);
    tgaRun("pic/flame/", FlamePainter::kFrames, &FlamePainter::paint, Packing::kRunLength);
    tga("pic/wall/00.tga", &PropPainter::slab, Packing::kRaw);
    tga("pic/wall/01.tga", &PropPainter::rubble, Packing::kRaw);

    // Each button's surround shows what lies behind its picture on the screen.
    jpeg("pic/GUI/btnnew.jpg", [&] { return MenuPainter::button("NEW", fonts.bold, kNewButtonArea); });
    jpeg("pic/GUI/btnexit.jpg", [&] { return MenuPainter::button("EXIT", fonts.bold, kExitButtonArea); });
    // The glow multiplies the button: keep its flat grey flat, without block ringing.
    jpeg("pic/GUI/btnglow.jpg", &MenuPainter::glow, 98);
    jpeg("pic/back/menuback.jpg", [&] { return MenuPainter::background(fonts.bold); });

    // The window's icon, and the desktop's in each hicolor size (installed, not loaded by the game).
    tga(
        "pic/GUI/icon.tga", [] { return IconPainter::paint(64); }, Packing::kRaw);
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

bool AssetGenerator::writeAll(const std::string& outDir, int jobs) const {
    const Fonts fonts{boldFont(), monoFont()};
    const int threads = std::max(1, jobs);
    for (const std::string& f : {fonts.bold, fonts.mono}) {
        if (!std::filesystem::exists(f)) {
            std::fprintf(stderr, "velmor_assetgen: font missing: %s\n", f.c_str());
            return false;
        }
    }
    struct File {
        std::string name;
        Write write;
        bool ok = true;
    };
    std::vector<std::function<void()>> early;
    std::vector<File> files;
    EachFile(
        fonts,
        [&](const std::string& name, const Write& write) {
            files.push_back({name, write});
        },
        [&](const std::function<void()>& work) { early.push_back(work); });

    std::set<std::filesystem::path> folders;
    for (const File& f : files) folders.insert((std::filesystem::path(outDir) / f.name).parent_path());
    for (const std::filesystem::path& folder : folders) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
    }

    // The early work starts first, and the files go from the end of the list, so the writes
    // that wait for it come last and the other threads paint meanwhile. Every file is
    // written by one thread from nothing but its own inputs: the bytes do not depend on the order.
    const int count = static_cast<int>(early.size() + files.size());
    ParallelFor(count, threads, [&](int i) {
        if (i < static_cast<int>(early.size())) {
            early[static_cast<size_t>(i)]();
            return;
        }
        File& f = files[files.size() - 1 - static_cast<size_t>(i - static_cast<int>(early.size()))];
        f.ok = f.write((std::filesystem::path(outDir) / f.name).string());
    });

    bool ok = true;
    for (const File& f : files) {
        if (f.ok) continue;
        std::fprintf(stderr, "velmor_assetgen: cannot write %s\n", f.name.c_str());
        ok = false;
    }
    return ok;
}
