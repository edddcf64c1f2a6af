// The WAV check: what SDL_mixer is given must be a sound it converts in a few steps into a
// buffer of bounded size, and every length in the file must lie inside it.
#include "platform/wav_header.h"

#include "tests/support/case_name.h"
#include "tests/support/test_pictures.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using testpictures::Bytes;
using testpictures::operator+;
using testpictures::PcmWav;
using testpictures::Wav;
using testpictures::WavChunk;
using testpictures::WavFormat;

// Builds small WAV files in memory, some honest and some with one field or chunk spoiled, and
// checks which of them the header parser accepts. The table tests only that verdict; a separate
// test at the end follows one accepted file through the parsed description into a rewritten
// header. The sample bytes have a constant value, since only their number matters here.
Bytes Samples(size_t n) { return Bytes(n, 0x40); }

// The header's 32-bit field at offset set to value.
Bytes With32(Bytes file, size_t offset, uint32_t value) {
    // Low byte first, as RIFF stores numbers: 4001 is 0x0fa1 and becomes a1 0f 00 00. The file is
    // taken by value, so patching kHonest leaves the shared original as it was.
    for (int i = 0; i < 4; ++i) file[offset + i] = static_cast<unsigned char>(value >> (8 * i));
    return file;
}

// 4000 bytes make 1000 frames of 4 bytes, two channels of 2 bytes each. The rows that patch it
// count on its layout: format length at offset 16, block alignment at 32, data length at 40.
const Bytes kHonest = PcmWav(2, 22050, 16, Samples(4000));

struct Case {
    const char* what;
    Bytes file;
    bool accepted;
    // GoogleTest finds this by argument lookup and prints the description in its messages instead
    // of a dump of the object's bytes.
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }
};

class WavHeaderTest : public testing::TestWithParam<Case> {};

TEST_P(WavHeaderTest, AcceptsOnlyWhatTheGamePlays) {
    const Case& c = GetParam();
    WavSound sound;
    EXPECT_EQ(ParseWavHeader(c.file.data(), c.file.size(), &sound), c.accepted);
}

// Limits are tested from both sides: 8000 and 96000 pass, 7999 and 96001 fail; 8000 * 60 mono 8
// bit frames are exactly a minute, and one more is refused. The alignment row writes two 16-bit
// fields at once: 0x00100003 puts 3 at offset 32, where 4 is right, and keeps 16 bits per sample
// at offset 34. In the row with the overlong list chunk, offset 16 is that chunk's own length, as
// it comes first after the 12-byte file header.
INSTANTIATE_TEST_SUITE_P(
    Files, WavHeaderTest,
    testing::Values(
        Case{"the game's own format", kHonest, true},
        Case{"mono 8 bit at the lowest rate", PcmWav(1, 8000, 8, Samples(100)), true},
        Case{"the highest rate", PcmWav(2, 96000, 16, Samples(400)), true},
        Case{"rate 0", PcmWav(2, 0, 16, Samples(400)), false},
        Case{"rate 1", PcmWav(2, 1, 16, Samples(400)), false},
        Case{"rate 30", PcmWav(2, 30, 16, Samples(400)), false},
        Case{"rate 7999", PcmWav(2, 7999, 16, Samples(400)), false},
        Case{"rate 96001", PcmWav(2, 96001, 16, Samples(400)), false},
        Case{"rate 100000000", PcmWav(2, 100000000, 16, Samples(400)), false},
        Case{"no channels", PcmWav(0, 22050, 16, Samples(400)), false},
        Case{"three channels", PcmWav(3, 22050, 16, Samples(600)), false},
        Case{"24 bits", PcmWav(2, 22050, 24, Samples(600)), false},
        Case{"12 bits", PcmWav(1, 22050, 12, Samples(600)), false},
        Case{"ADPCM", Wav(WavChunk("fmt ", WavFormat(2, 2, 22050, 16)) + WavChunk("data", Samples(400))), false},
        Case{"a block alignment that lies", With32(kHonest, 32, 0x00100003), false},
        Case{"a data length past the end", With32(kHonest, 40, 4001), false},
        Case{"a data length of 4 GB", With32(kHonest, 40, 0xffffffff), false},
        Case{"a format length past the end", With32(kHonest, 16, 100000), false},
        Case{"a short format chunk", Wav(WavChunk("fmt ", Bytes(14, 1)) + WavChunk("data", Samples(8))), false},
        Case{"no sample at all", PcmWav(2, 22050, 16, {}), false},
        Case{"less than one frame", PcmWav(2, 22050, 16, Samples(3)), false},
        Case{"a last frame cut short", PcmWav(2, 22050, 16, Samples(4003)), true},
        Case{"a minute at the lowest rate", PcmWav(1, 8000, 8, Samples(8000 * 60)), true},
        Case{"longer than a minute", PcmWav(1, 8000, 8, Samples(8000 * 60 + 1)), false},
        Case{"a list chunk before the format",
             Wav(WavChunk("LIST", Bytes(7, 'x')) + WavChunk("fmt ", WavFormat(1, 2, 22050, 16)) +
                 WavChunk("data", Samples(400))),
             true},
        Case{"a list chunk longer than the file",
             With32(Wav(WavChunk("LIST", Bytes(8, 'x')) + WavChunk("fmt ", WavFormat(1, 2, 22050, 16)) +
                        WavChunk("data", Samples(400))),
                    16, 0x7fffffff),
             false},
        Case{"the data before the format",
             Wav(WavChunk("data", Samples(400)) + WavChunk("fmt ", WavFormat(1, 2, 22050, 16))), false},
        Case{"two format chunks",
             Wav(WavChunk("fmt ", WavFormat(1, 2, 22050, 16)) + WavChunk("fmt ", WavFormat(1, 2, 22050, 16)) +
                 WavChunk("data", Samples(400))),
             false},
        Case{"no data chunk", Wav(WavChunk("fmt ", WavFormat(1, 2, 22050, 16))), false},
        Case{"big-endian RIFX", [] {
                 Bytes b = kHonest;
                 // Turns the tag RIFF into RIFX. The lambda works on its own copy and is called on
                 // the spot, so the row receives the bytes.
                 b[3] = 'X';
                 return b;
             }(),
             false},
        Case{"eleven bytes", Bytes(kHonest.begin(), kHonest.begin() + 11), false}),
    testsupport::CaseName());

// Uses two odd lengths on purpose. The 5-byte list chunk takes 8 + 5 + 1 = 14 bytes in the file,
// so missing the pad byte would shift the later chunks by one; 1001 bytes of 2-byte frames hold
// 500 whole frames, or 1000 bytes.
TEST(WavHeaderTest, FindsTheSamplesAndRewritesTheHeaderAroundThem) {
    const Bytes file = Wav(WavChunk("LIST", Bytes(5, 'x')) + WavChunk("fmt ", WavFormat(1, 1, 11025, 16)) +
                           WavChunk("data", Samples(1001)));
    WavSound sound;
    ASSERT_TRUE(ParseWavHeader(file.data(), file.size(), &sound));
    EXPECT_EQ(sound.channels, 1u);
    EXPECT_EQ(sound.bits, 16u);
    EXPECT_EQ(sound.rate, 11025u);
    EXPECT_EQ(sound.dataOffset, 12u + 14u + 24u + 8u);  // the list chunk carries a pad byte
    EXPECT_EQ(sound.dataBytes, 1000u);  // the half frame at the end is left out

    unsigned char header[kCanonicalWavHeaderBytes];
    WriteCanonicalWavHeader(sound, header);
    // The reference is built with 1000 sample bytes and no list chunk, so the rewritten lengths
    // must describe the trimmed sound and not the file it came from.
    const Bytes canonical = PcmWav(1, 11025, 16, Samples(1000));
    EXPECT_EQ(Bytes(header, header + sizeof header), Bytes(canonical.begin(), canonical.begin() + sizeof header));
}

}  // namespace
