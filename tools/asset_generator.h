// Writes every picture and sound the game loads into pic/ and sfx/ under a folder.
#pragma once
#include <string>
#include <vector>

#include "tools/parallel_for.h"

class AssetGenerator {
public:
    // The fonts come from Debian's DejaVu package.
    explicit AssetGenerator(std::string fontDir = "/usr/share/fonts/truetype/dejavu");

    // False (with a line on stderr) when a file cannot be written or a font is missing.
    // Paints on up to `jobs` threads; the files come out byte for byte the same for any count.
    bool writeAll(const std::string& outDir, int jobs = AllCores()) const;
    // Every file writeAll makes, relative to the folder, in the order written.
    static std::vector<std::string> fileNames();
    // The bold face of titles, labels and signs, and the face of the game's own font.
    std::string boldFont() const { return fontDir_ + "/DejaVuSans-Bold.ttf"; }
    std::string monoFont() const { return fontDir_ + "/DejaVuSansMono-Bold.ttf"; }

private:
    std::string fontDir_;
};
