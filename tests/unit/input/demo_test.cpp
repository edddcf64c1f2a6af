// Demo files read, written and refused: what the game plays back must be exactly what was
// recorded, and a damaged file must never be half played.
#include "input/demo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "input/demo_recorder.h"
#include "tests/support/temp_dir.h"

namespace {

const char* const kVersion = "1.0.0";

// Right goes down at tick 1, Up is held for tick 396 only, and at 451 Left replaces Right. The
// recorder test compares its file with this text byte for byte, so the order of the two changes in
// tick 451 matters as well.
const std::string kGood =
    "velmor-demo 1\n"
    "game 1.0.0\n"
    "seed 79\n"
    "1 down 102\n"
    "396 down 101\n"
    "397 up 101\n"
    "451 down 100\n"
    "451 up 102\n"
    "end 538\n";

TEST(DemoTest, ReadsEveryFieldAndWritesTheSameText) {
    Demo demo;
    std::string error;
    ASSERT_TRUE(Demo::Parse(kGood, kVersion, &demo, &error)) << error;
    EXPECT_EQ(demo.gameVersion, "1.0.0");
    EXPECT_EQ(demo.seed, 79u);
    EXPECT_EQ(demo.ticks, 538);
    ASSERT_EQ(demo.changes.size(), 5u);
    // The last change is the line "451 up 102", the second one of its tick, which shows that file
    // order is kept.
    EXPECT_EQ(demo.changes[4].tick, 451);
    EXPECT_EQ(demo.changes[4].key, 102);
    EXPECT_FALSE(demo.changes[4].down);
    EXPECT_EQ(demo.text(), kGood);

    // Bits: 0 left, 1 up, 2 right, 3 down.
    EXPECT_EQ(demo.heldKeys(0), 0u);
    // Key 100 + n is bit n, so 102 gives 4. A change counts from its own tick on: 395 still reads
    // 4, 396 adds Up for 4 + 2 = 6, and 397 is back to 4.
    EXPECT_EQ(demo.heldKeys(1), 4u);
    EXPECT_EQ(demo.heldKeys(395), 4u);
    EXPECT_EQ(demo.heldKeys(396), 6u);
    EXPECT_EQ(demo.heldKeys(397), 4u);
    // Starting from 4, "down 100" makes 5 and "up 102" leaves 1.
    EXPECT_EQ(demo.heldKeys(451), 1u) << "two changes in one tick both apply";
    EXPECT_EQ(demo.heldKeys(538), 1u);
}

TEST(DemoTest, AnEmptyRunAndTheLargestSeedAreDemosToo) {
    Demo demo;
    std::string error;
    // 4294967295 is the largest 32-bit unsigned value; one more is refused in the table of broken
    // demos.
    ASSERT_TRUE(Demo::Parse("velmor-demo 1\ngame 1.0.0\nseed 4294967295\nend 0\n", kVersion, &demo, &error)) << error;
    EXPECT_EQ(demo.seed, 4294967295u);
    EXPECT_EQ(demo.ticks, 0);
    EXPECT_TRUE(demo.changes.empty());
}

TEST(DemoTest, EveryCutOfAGoodDemoIsRefused) {
    // The longest cut lacks only the final newline. Its last line still reads "end 538", a
    // complete number, so the missing newline is the one sign that the file was cut.
    for (size_t length = 0; length < kGood.size(); ++length) {
        Demo demo;
        // A value other than the 79 in the text, so a parser that fills in the demo before it has
        // checked everything is caught.
        demo.seed = 5;
        std::string error;
        EXPECT_FALSE(Demo::Parse(kGood.substr(0, length), kVersion, &demo, &error)) << "cut at " << length;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(demo.seed, 5u) << "a refused demo must leave the old one alone";
    }
}

TEST(DemoTest, BrokenDemosAreRefusedWithOneLineThatSaysWhy) {
    const std::string head = "velmor-demo 1\ngame 1.0.0\nseed 79\n";
    struct Case {
        const char* name;
        std::string text;
        const char* says;  // part of the error line
    };
    const Case cases[] = {
        {"empty", "", "not a Velmor demo"},
        {"garbage", "\x89PNG\r\n\x1a\n\0\0\0", "not a Velmor demo"},
        {"other format", "velmor-demo 2\ngame 1.0.0\nseed 79\nend 5\n", "demo format 2, this game reads format 1"},
        {"format not a number", "velmor-demo one\ngame 1.0.0\nseed 1\nend 5\n", "format version 'one'"},
        {"other game version", "velmor-demo 1\ngame 0.9.0\nseed 79\nend 5\n",
         "recorded by Velmor 0.9.0, this is Velmor 1.0.0"},
        {"no game line", "velmor-demo 1\nseed 79\nend 5\n", "line 2: expected 'game"},
        {"seed missing", "velmor-demo 1\ngame 1.0.0\nend 5\n", "line 3: expected 'seed"},
        {"seed negative", "velmor-demo 1\ngame 1.0.0\nseed -1\nend 5\n", "the seed '-1'"},
        {"seed too large", "velmor-demo 1\ngame 1.0.0\nseed 4294967296\nend 5\n", "the seed '4294967296'"},
        {"seed with junk", "velmor-demo 1\ngame 1.0.0\nseed 7x\nend 5\n", "the seed '7x'"},
        {"key below the arrows", head + "1 down 99\nend 5\n", "the key '99' is not an arrow key"},
        {"key above the arrows", head + "1 down 104\nend 5\n", "the key '104'"},
        {"key escape", head + "1 down 27\nend 5\n", "the key '27'"},
        {"key not a number", head + "1 down left\nend 5\n", "the key 'left'"},
        {"tick zero", head + "0 down 100\nend 5\n", "the tick '0'"},
        {"tick negative", head + "-3 down 100\nend 5\n", "the tick '-3'"},
        {"tick huge", head + "99999999999 down 100\nend 5\n", "the tick '99999999999'"},
        {"ticks backwards", head + "9 down 100\n4 up 100\nend 10\n", "tick 4 comes after tick 9"},
        {"pressed twice", head + "2 down 100\n3 down 100\nend 10\n", "key 100 is already down"},
        {"released unpressed", head + "2 up 101\nend 10\n", "key 101 is already up"},
        {"change past the end", head + "9 down 100\nend 5\n", "before its last key change"},
        {"length nonsense", head + "end soon\n", "the length 'soon'"},
        {"length too long", head + "end 8640001\n", "the length '8640001'"},
        {"no end line", head + "1 down 100\n", "it has no end line"},
        {"line after the end", head + "end 5\n6 down 100\n", "nothing may follow the end line"},
        {"unknown word", head + "3 hold 100\nend 5\n", "line 4: expected '<tick> down|up <key>'"},
        {"two spaces", head + "3  down 100\nend 5\n", "line 4"},
        {"windows line ends", "velmor-demo 1\r\ngame 1.0.0\r\nseed 79\r\nend 5\r\n", "line 1"},
        {"no final newline", head + "end 5", "cut off"},
    };
    for (const Case& c : cases) {
        Demo demo;
        std::string error;
        EXPECT_FALSE(Demo::Parse(c.text, kVersion, &demo, &error)) << c.name;
        // Only a part of the message is compared, so the wording around it can change without
        // touching the table.
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": '" << error << "'";
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.name << ": more than one line";
        // Errors quote pieces of the file, so bytes from a damaged one could end up in them; only
        // ASCII 32 to 126 may come through.
        for (char ch : error) EXPECT_TRUE(ch >= 32 && ch < 127) << c.name << ": unprintable error";
    }
}

// Binary mode keeps the line ends as they are on disk, which the byte-for-byte comparisons need. A
// file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts files whatever their names, so a temporary file shows up without the test knowing what it
// is called. Subfolders are not searched.
int FilesIn(const std::string& folder) {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) n += entry.is_regular_file();
    return n;
}

TEST(DemoRecorderTest, TheFileAppearsUnderItsNameOnlyWhenFinishedAndReadsBack) {
    imagetest::TempDir dir;
    const std::string path = dir.path("run.vdemo");
    std::string error;
    DemoRecorder recorder;
    ASSERT_TRUE(recorder.begin(path, kVersion, 79, &error)) << error;
    // The recorder is given the whole mask of held keys for each tick and works out the changes
    // itself: the first mask, 4, becomes "1 down 102".
    recorder.record(1, 4);
    // An unchanged mask must add no line, since kGood has nothing between ticks 1 and 396.
    for (int32_t tick = 2; tick <= 395; ++tick) recorder.record(tick, 4);
    recorder.record(396, 6);
    recorder.record(397, 4);
    for (int32_t tick = 398; tick <= 450; ++tick) recorder.record(tick, 4);
    // From 4 to 1 two bits differ, so this one call has to write both lines of tick 451. No later
    // tick is recorded; the 538 in the end line comes from finish.
    recorder.record(451, 1);
    EXPECT_FALSE(std::filesystem::exists(path)) << "a running recording is not under its name";
    // An empty name makes dir.path give the folder itself. The one file in it is the unfinished
    // recording, as the line above has ruled out the final name.
    EXPECT_EQ(FilesIn(dir.path("")), 1) << "it is written beside it";
    ASSERT_TRUE(recorder.finish(538, &error)) << error;
    EXPECT_EQ(ReadFile(path), kGood);
    EXPECT_EQ(FilesIn(dir.path("")), 1) << "nothing is left beside it";

    Demo demo;
    // The test closes the file itself, so Read must leave it open.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(Demo::Read(file, kVersion, &demo, &error)) << error;
    std::fclose(file);
    EXPECT_EQ(demo.heldKeys(396), 6u);
}

TEST(DemoRecorderTest, AnAbandonedRecordingLeavesNoFileAndAnOldDemoUntouched) {
    imagetest::TempDir dir;
    const std::string path = dir.path("run.vdemo");
    // The stream is a temporary that closes at the end of this statement, so the old demo is
    // complete on disk before the recorder starts.
    std::ofstream(path) << kGood;
    {
        // The inner block ends the recorder's life without a finish, so its destructor has to
        // remove the partial file before the checks below.
        DemoRecorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.begin(path, kVersion, 5, &error)) << error;
        recorder.record(1, 8);
    }
    EXPECT_EQ(ReadFile(path), kGood);
    EXPECT_EQ(FilesIn(dir.path("")), 1);
}

TEST(DemoRecorderTest, AFolderThatCannotBeWrittenIsReportedAtTheStart) {
    DemoRecorder recorder;
    std::string error;
    EXPECT_FALSE(recorder.begin("/nonexistent-folder/run.vdemo", kVersion, 5, &error));
    EXPECT_NE(error.find("/nonexistent-folder/run.vdemo"), std::string::npos) << error;
    EXPECT_FALSE(recorder.recording());
    recorder.record(1, 1);  // does nothing, and must not crash
    // With no recording begun there is nothing to finish, and that must be reported as a failure
    // too.
    EXPECT_FALSE(recorder.finish(1, &error));
}

TEST(DemoTest, ReadRefusesMoreThanADemoCouldHold) {
    // Past 64 MB the reading stops, whatever follows.
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    // One block is 1 MiB, so 65 of them pass the limit by a single block. Newlines alone are no
    // demo either, which is why the exact error text is checked below: it proves that the size was
    // the reason.
    const std::string block(1 << 20, '\n');
    for (int i = 0; i < 65; ++i) ASSERT_EQ(std::fwrite(block.data(), 1, block.size(), file), block.size());
    // Goes back to the start, and C also requires a repositioning between writing to a stream and
    // reading from it.
    std::rewind(file);
    Demo demo;
    std::string error;
    EXPECT_FALSE(Demo::Read(file, kVersion, &demo, &error));
    EXPECT_EQ(error, "far too large for a demo");
    std::fclose(file);
}

}  // namespace
