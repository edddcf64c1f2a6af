#include "tools/asset_generator.h"

#include <cstdio>
#include <filesystem>

#include "tools/building_painter.h"
#include "tools/door_painter.h"
#include "tools/flame_painter.h"
#include "tools/font_painter.h"
#include "tools/hero_animation.h"
#include "tools/hero_painter.h"
#include "tools/jpeg_writer.h"
#include "tools/level_layout.h"
#include "tools/menu_painter.h"
#include "tools/prop_painter.h"
#include "tools/sound_synth.h"
#include "tools/tga_writer.h"
#include "tools/wav_writer.h"

namespace {
std::string Numbered(const std::string& folder, int i, const char* ext) {
    char name[16];
    std::snprintf(name, sizeof name, "%02d.%s", i, ext);
    return folder + name;
}

class Writer {
public:
    explicit Writer(const std::string& root) : root_(root) {}
    bool ok() const { return ok_; }

    void tga(const std::string& name, const Canvas& c, TgaWriter::Packing packing,
             TgaWriter::Origin origin = TgaWriter::Origin::kBottomLeft) {
        check(name, TgaWriter::write(prepare(name), c, packing, origin));
    }
    void jpeg(const std::string& name, const Canvas& c, int quality = 90) {
        check(name, JpegWriter::write(prepare(name), c, quality));
    }
    void wav(const std::string& name, const StereoSound& s) {
        check(name, WavWriter::write(prepare(name), s.left, s.right));
    }

private:
    std::string prepare(const std::string& name) {
        std::filesystem::path p = std::filesystem::path(root_) / name;
        std::error_code ec;
        std::filesystem::create_directories(p.parent_path(), ec);
        return p.string();
    }
    void check(const std::string& name, bool written) {
        if (!written) {
            std::fprintf(stderr, "velmor_assetgen: cannot write %s\n", name.c_str());
            ok_ = false;
        }
    }
    std::string root_;
    bool ok_ = true;
};
}  // namespace

AssetGenerator::AssetGenerator(std::string fontDir) : fontDir_(std::move(fontDir)) {}

std::vector<std::string> AssetGenerator::fileNames() {
    std::vector<std::string> names;
    for (int i = 0; i < 16; ++i) names.push_back(Numbered("pic/back/level1/", i, "jpg"));
    for (int i = 0; i < HeroAnimation::kStay; ++i) names.push_back(Numbered("pic/hero/stay/", i, "tga"));
    for (int i = 0; i < HeroAnimation::kRun; ++i) names.push_back(Numbered("pic/hero/run/", i, "tga"));
    for (int i = 0; i < HeroAnimation::kJump; ++i) names.push_back(Numbered("pic/hero/jump/", i, "tga"));
    for (int i = 0; i < HeroAnimation::kCouch; ++i) names.push_back(Numbered("pic/hero/couch/", i, "tga"));
    names.push_back("pic/GUI/font00.tga");
    names.push_back("pic/GUI/health.tga");
    names.push_back("pic/box/00.tga");
    names.push_back("pic/box/01.tga");
    for (int i = 0; i < DoorPainter::kFrames; ++i) names.push_back(Numbered("pic/expdoor/", i, "tga"));
    for (int i = 0; i < FlamePainter::kFrames; ++i) names.push_back(Numbered("pic/flame/", i, "tga"));
    names.push_back("pic/wall/00.tga");
    names.push_back("pic/wall/01.tga");
    names.push_back("pic/GUI/btnnew.jpg");
    names.push_back("pic/GUI/btnexit.jpg");
    names.push_back("pic/GUI/btnglow.jpg");
    names.push_back("pic/back/menuback.jpg");
    names.push_back("sfx/walk.wav");
    names.push_back("sfx/hit.wav");
    names.push_back("sfx/fire.wav");
    names.push_back("sfx/explode.wav");
    return names;
}

bool AssetGenerator::writeAll(const std::string& outDir) const {
    const std::string bold = fontDir_ + "/DejaVuSans-Bold.ttf";
    const std::string mono = fontDir_ + "/DejaVuSansMono-Bold.ttf";
    for (const std::string& f : {bold, mono}) {
        if (!std::filesystem::exists(f)) {
            std::fprintf(stderr, "velmor_assetgen: font missing: %s\n", f.c_str());
            return false;
        }
    }
    using P = TgaWriter::Packing;
    Writer w(outDir);

    LevelLayout layout;
    Canvas building = BuildingPainter::paint(layout, bold);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            w.jpeg(Numbered("pic/back/level1/", row * 4 + col, "jpg"), building.crop(col * 512, row * 512, 512, 512));

    // Hero and flames go run-length packed, the other sprites raw, so both reader paths run.
    for (int i = 0; i < HeroAnimation::kStay; ++i)
        w.tga(Numbered("pic/hero/stay/", i, "tga"), HeroPainter::paint(HeroAnimation::stay(i)), P::kRunLength);
    for (int i = 0; i < HeroAnimation::kRun; ++i)
        w.tga(Numbered("pic/hero/run/", i, "tga"), HeroPainter::paint(HeroAnimation::run(i)), P::kRunLength);
    for (int i = 0; i < HeroAnimation::kJump; ++i)
        w.tga(Numbered("pic/hero/jump/", i, "tga"), HeroPainter::paint(HeroAnimation::jump(i)), P::kRunLength);
    for (int i = 0; i < HeroAnimation::kCouch; ++i)
        w.tga(Numbered("pic/hero/couch/", i, "tga"), HeroPainter::paint(HeroAnimation::couch(i)), P::kRunLength);

    w.tga("pic/GUI/font00.tga", FontPainter::paint(mono), P::kRaw, TgaWriter::Origin::kTopLeft);
    w.tga("pic/GUI/health.tga", PropPainter::health(), P::kRunLength);
    w.tga("pic/box/00.tga", PropPainter::box(0), P::kRunLength);
    w.tga("pic/box/01.tga", PropPainter::box(1), P::kRaw);
    for (int i = 0; i < DoorPainter::kFrames; ++i) w.tga(Numbered("pic/expdoor/", i, "tga"), DoorPainter::paint(i), P::kRaw);
    for (int i = 0; i < FlamePainter::kFrames; ++i)
        w.tga(Numbered("pic/flame/", i, "tga"), FlamePainter::paint(i), P::kRunLength);
    w.tga("pic/wall/00.tga", PropPainter::slab(), P::kRaw);
    w.tga("pic/wall/01.tga", PropPainter::rubble(), P::kRaw);

    w.jpeg("pic/GUI/btnnew.jpg", MenuPainter::button("NEW", bold));
    w.jpeg("pic/GUI/btnexit.jpg", MenuPainter::button("EXIT", bold));
    // The glow multiplies the button: keep its flat grey flat, without block ringing.
    w.jpeg("pic/GUI/btnglow.jpg", MenuPainter::glow(), 98);
    w.jpeg("pic/back/menuback.jpg", MenuPainter::background(bold));

    w.wav("sfx/walk.wav", SoundSynth::footstep());
    w.wav("sfx/hit.wav", SoundSynth::hit());
    w.wav("sfx/fire.wav", SoundSynth::fireLoop());
    w.wav("sfx/explode.wav", SoundSynth::explosion());
    return w.ok();
}
