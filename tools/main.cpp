// velmor_assetgen: draws and synthesises every picture and sound of the game.
// Usage: velmor_assetgen [--jobs N] <output folder>; writes pic/ and sfx/ there, on N threads
// (all cores by default). The files are the same for every N.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/asset_generator.h"

namespace {
int Usage(const char* program) {
    std::fprintf(stderr, "usage: %s [--jobs N] <output folder>\n", program);
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    int jobs = AllCores();
    const char* outDir = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--jobs") == 0) {
            if (i + 1 >= argc) return Usage(argv[0]);
            char* end = nullptr;
            const long n = std::strtol(argv[++i], &end, 10);
            if (*argv[i] == '\0' || *end != '\0' || n < 1 || n > 1024) return Usage(argv[0]);
            jobs = static_cast<int>(n);
        } else if (!outDir) {
            outDir = argv[i];
        } else {
            return Usage(argv[0]);
        }
    }
    if (!outDir) return Usage(argv[0]);
    return AssetGenerator().writeAll(outDir, jobs) ? 0 : 1;
}
