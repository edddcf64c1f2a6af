// velmor_assetgen: draws and synthesises every picture and sound of the game.
// Usage: velmor_assetgen <output folder>; writes pic/ and sfx/ there.
#include <cstdio>

#include "tools/asset_generator.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    return AssetGenerator().writeAll(argv[1]) ? 0 : 1;
}
