// libFuzzer entry: any byte string as a demo file. The format has one spelling for each demo,
// so whatever is accepted must be written back byte for byte.
#include "input/demo.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Demo demo;
    std::string error;
    if (!Demo::Parse(text, "1.0.0", &demo, &error)) {
        if (error.empty() || error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    if (demo.text() != text) std::abort();
    // The keys held after the last change of each tick, worked out here one change at a time.
    unsigned held = 0;
    for (size_t i = 0; i < demo.changes.size(); ++i) {
        const KeyChange& change = demo.changes[i];
        if (change.tick < 1 || change.tick > demo.ticks) std::abort();
        const unsigned bit = 1u << (change.key - Demo::kFirstKey);
        held = change.down ? held | bit : held & ~bit;
        const bool lastOfTick = i + 1 == demo.changes.size() || demo.changes[i + 1].tick != change.tick;
        if (lastOfTick && demo.heldKeys(change.tick) != held) std::abort();
    }
    return 0;
}
