// The README and the manual page list exactly the options and controls of the game's own tables,
// and the manual page renders each of them as an item of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

const std::string kSource = VELMOR_SOURCE_DIR;

std::vector<std::string> Lines(std::istream& in) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> FileLines(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << "cannot read " << path;
    return Lines(in);
}

// The lines from the heading `title` (a line of its own) to the next heading that starts with
// `level`: "## " in Markdown, ".SH " in the manual page source, a capital at column 0 in its render.
std::vector<std::string> Section(const std::vector<std::string>& lines, const std::string& title,
                                 bool (*isHeading)(const std::string&)) {
    std::vector<std::string> section;
    bool inside = false;
    for (const std::string& line : lines) {
        if (isHeading(line)) {
            inside = line == title;
            continue;
        }
        if (inside) section.push_back(line);
    }
    return section;
}

bool MarkdownHeading(const std::string& line) { return line.rfind("## ", 0) == 0; }
bool ManHeading(const std::string& line) { return line.rfind(".SH ", 0) == 0; }
bool RenderedHeading(const std::string& line) { return !line.empty() && line[0] >= 'A' && line[0] <= 'Z'; }

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string WithoutBackticks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '`'), text.end());
    return text;
}

// The first cell of each row of the Markdown tables in `lines`, header and rule left out.
std::vector<std::string> FirstCells(const std::vector<std::string>& lines) {
    std::vector<std::string> cells;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.rfind("|", 0) != 0 || line.rfind("|---", 0) == 0) continue;
        if (i + 1 < lines.size() && lines[i + 1].rfind("|---", 0) == 0) continue;  // the header
        cells.push_back(WithoutBackticks(Trim(line.substr(1, line.find('|', 1) - 1))));
    }
    return cells;
}

// A tagged paragraph's tag as the manual page source writes it (".BR \-h \", \" \-\-help"), in
// plain text ("-h, --help"): .B and .I join their words with spaces, .BR and the like without.
std::string TagText(const std::string& line) {
    const size_t space = line.find(' ');
    const std::string macro = line.substr(0, space);
    std::vector<std::string> words;
    std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    for (size_t i = 0; i < rest.size();) {
        if (rest[i] == ' ') {
            ++i;
        } else if (rest[i] == '"') {
            const size_t end = rest.find('"', i + 1);
            words.push_back(rest.substr(i + 1, end - i - 1));
            i = end == std::string::npos ? rest.size() : end + 1;
        } else {
            const size_t end = rest.find(' ', i);
            words.push_back(rest.substr(i, end - i));
            i = end == std::string::npos ? rest.size() : end;
        }
    }
    const bool spaced = macro == ".B" || macro == ".I";
    std::string text;
    for (const std::string& word : words) text += (spaced && !text.empty() ? " " : "") + word;
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\\-") == 0) {
            plain += '-';
            ++i;
        } else if (text.compare(i, 2, "\\&") == 0 || text.compare(i, 2, "\\%") == 0) {
            ++i;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

// The tags of the tagged paragraphs (.TP) in a section of the manual page source.
std::vector<std::string> ManTags(const std::vector<std::string>& section) {
    std::vector<std::string> tags;
    for (size_t i = 0; i + 1 < section.size(); ++i)
        if (section[i] == ".TP") tags.push_back(TagText(section[i + 1]));
    return tags;
}

// A manual page as a reader sees it, 80 columns, no bold or underline.
std::vector<std::string> RenderedManPage(const std::string& path) {
    const std::string command = "groff -man -Tascii -P-cbou -rLL=80n '" + path + "' 2>/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    std::string text;
    if (pipe) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
        EXPECT_EQ(pclose(pipe), 0) << command;
    }
    std::istringstream in(text);
    return Lines(in);
}

// True when `tag` renders as an item's tag: at the tag indent, alone or before the item's text.
bool RendersAsTag(const std::vector<std::string>& rendered, const std::string& tag) {
    const std::string indent = "       ";
    for (const std::string& line : rendered) {
        if (line.rfind(indent + tag, 0) != 0 || line[indent.size()] == ' ') continue;
        const size_t after = indent.size() + tag.size();
        if (after == line.size() || line[after] == ' ') return true;
    }
    return false;
}

std::string GlutSynopsis() {
    std::string text;
    for (const GlutOptionSpec& option : GlutOptions()) text += (text.empty() ? "" : ", ") + std::string(option.name);
    return text;
}

std::multiset<std::string> OptionNames() {
    std::multiset<std::string> names;
    for (const OptionSpec& option : GameOptions()) names.insert(OptionSynopsis(option));
    return names;
}

std::multiset<std::string> ControlKeys() {
    std::multiset<std::string> keys;
    for (const ControlSpec& control : Controls()) keys.insert(control.keys);
    return keys;
}

template <typename List>
std::multiset<std::string> AsSet(const List& list) {
    return std::multiset<std::string>(list.begin(), list.end());
}

TEST(OptionDocsTest, ReadmeListsEveryOptionAndControlOnce) {
    const std::vector<std::string> readme = FileLines(kSource + "/README.md");
    std::multiset<std::string> options;
    for (const std::string& cell : FirstCells(readme))
        if (cell.rfind("-", 0) == 0 && cell != "--") options.insert(cell);
    EXPECT_EQ(options, OptionNames()) << "the README's option rows against the option table";
    EXPECT_EQ(AsSet(FirstCells(Section(readme, "## Controls", MarkdownHeading))), ControlKeys())
        << "the README's controls table against the game's";
    std::string all;
    for (const std::string& line : readme) all += line + "\n";
    for (const GlutOptionSpec& option : GlutOptions())
        EXPECT_NE(all.find("`" + std::string(option.name) + "`"), std::string::npos) << option.name;
}

TEST(OptionDocsTest, ManPageHasAnItemForEveryOptionAndControl) {
    const std::vector<std::string> page = FileLines(kSource + "/dist/velmor.6");
    std::multiset<std::string> expected = OptionNames();
    expected.insert("--");
    expected.insert(GlutSynopsis());
    EXPECT_EQ(AsSet(ManTags(Section(page, ".SH OPTIONS", ManHeading))), expected);
    EXPECT_EQ(AsSet(ManTags(Section(page, ".SH CONTROLS", ManHeading))), ControlKeys());
}

// A tag written without its .TP runs into the item before it; only the render shows that.
TEST(OptionDocsTest, ManPageRendersEachItemAsATagOfItsOwn) {
    const std::vector<std::string> rendered = RenderedManPage(kSource + "/dist/velmor.6");
    const std::vector<std::string> options = Section(rendered, "OPTIONS", RenderedHeading);
    const std::vector<std::string> controls = Section(rendered, "CONTROLS", RenderedHeading);
    ASSERT_FALSE(options.empty());
    ASSERT_FALSE(controls.empty());
    for (const std::string& option : OptionNames()) EXPECT_TRUE(RendersAsTag(options, option)) << option;
    EXPECT_TRUE(RendersAsTag(options, "--"));
    EXPECT_TRUE(RendersAsTag(options, GlutSynopsis()));
    for (const std::string& keys : ControlKeys()) EXPECT_TRUE(RendersAsTag(controls, keys)) << keys;
}

// The check above fails on the fault it is there for: the page with the .TP before the second
// control taken out.
TEST(OptionDocsTest, RenderCheckCatchesATagWithoutItsParagraph) {
    const std::vector<std::string> page = FileLines(kSource + "/dist/velmor.6");
    const std::string lost = TagText(".B " + std::string(Controls()[1].keys));
    const std::string broken = ::testing::TempDir() + "velmor_broken.6";
    std::ofstream out(broken);
    int removed = 0;
    for (size_t i = 0; i < page.size(); ++i) {
        if (page[i] == ".TP" && i + 1 < page.size() && TagText(page[i + 1]) == lost) {
            ++removed;
            continue;
        }
        out << page[i] << "\n";
    }
    out.close();
    ASSERT_EQ(removed, 1) << "no item tagged " << lost;
    const std::vector<std::string> rendered = RenderedManPage(broken);
    EXPECT_FALSE(RendersAsTag(Section(rendered, "CONTROLS", RenderedHeading), lost));
    EXPECT_TRUE(RendersAsTag(Section(rendered, "CONTROLS", RenderedHeading), Controls()[2].keys));
    std::remove(broken.c_str());
}

}  // namespace
