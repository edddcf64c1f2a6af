// Options start with two dashes (and -h), so they never meet GLUT's own single-dash ones. The
// tables below are the one place an option is described: the parser and --help both read them.
#include "app/command_line.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/data_folder.h"
#include "app/one_line.h"

namespace {

// A whole decimal number in [min, max], nothing before or after it.
bool ParseNumber(const std::string& text, long long min, long long max, long long* value) {
    // strtoll would skip leading spaces and accept a plus sign, so the first character is checked
    // by hand: " 5" and "+5" are refused here, as is an empty text.
    if (text.empty() || !(text[0] == '-' || (text[0] >= '0' && text[0] <= '9'))) return false;
    // strtoll sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would look like a failure.
    errno = 0;
    char* end = nullptr;
    const long long n = std::strtoll(text.c_str(), &end, 10);
    // "12x" leaves end on the x, and a lone "-" converts nothing and leaves end on the dash, so
    // both fail the end-of-text test. On failure *value keeps what it held.
    if (errno != 0 || *end != '\0' || n < min || n > max) return false;
    *value = n;
    return true;
}

// The member to set is a template argument, so each use is a plain function that fits
// OptionSpec::apply. The value is ignored: TakeGameOption refuses one for a switch before it gets
// here.
template <bool CommandLine::*flag>
std::string SetFlag(const OptionSpec&, const std::string&, CommandLine* line) {
    line->*flag = true;
    return "";
}

// An empty path means "option not given" to the rest of the code, so "--record=" has to be refused
// instead of stored. Given twice, the option keeps the last path.
template <std::string CommandLine::*path>
std::string SetPath(const OptionSpec& option, const std::string& value, CommandLine* line) {
    if (value.empty()) return std::string("option ") + option.name + " needs a file name";
    line->*path = value;
    return "";
}

// The upper bound is the largest uint32_t, so the cast loses nothing. seedGiven is what tells
// "--seed 0" from no seed at all.
std::string SetSeed(const OptionSpec&, const std::string& value, CommandLine* line) {
    long long seed = 0;
    if (!ParseNumber(value, 0, 4294967295LL, &seed))
        return "--seed needs a whole number from 0 to 4294967295, not '" + value + "'";
    line->seedGiven = true;
    line->seed = static_cast<uint32_t>(seed);
    return "";
}

// Splits at the first colon, so "120:shot:a.png" means tick 120 and the file "shot:a.png".
// Requests add up instead of replacing each other.
std::string AddScreenshot(const OptionSpec&, const std::string& value, CommandLine* line) {
    const size_t colon = value.find(':');
    long long tick = 0;
    const bool atEnd = colon != std::string::npos && value.substr(0, colon) == "end";
    // The marker is -1, which cannot collide with a typed tick because ParseNumber is given 0 as
    // its minimum.
    if (atEnd) tick = kScreenshotAtEnd;
    // The missing colon must be tested first: npos + 1 wraps to 0 and would pass the length test.
    // Ticks stop at 2147483647 so that the cast to int32_t below is exact.
    if (colon == std::string::npos || colon + 1 >= value.size() ||
        (!atEnd && !ParseNumber(value.substr(0, colon), 0, 2147483647LL, &tick)))
        return "--screenshot needs TICK:PATH, a tick from 0 (or end) and a file name, not '" + value + "'";
    line->screenshots.push_back({static_cast<int32_t>(tick), value.substr(colon + 1)});
    return "";
}

// Matches whole names only, so an abbreviated option is unknown. The pointer returned leads into
// the static table of GameOptions and stays valid for the whole run.
const OptionSpec* FindOption(const std::string& name) {
    for (const OptionSpec& option : GameOptions())
        if (name == option.name || (option.shortName && name == option.shortName)) return &option;
    return nullptr;
}

// The whole argument has to match, so "-geometry=800x600" is not taken for a GLUT option and ends
// up in TakeGameOption, which refuses it.
const GlutOptionSpec* FindGlutOption(const char* arg) {
    for (const GlutOptionSpec& option : GlutOptions())
        if (std::strcmp(arg, option.name) == 0) return &option;
    return nullptr;
}

// The arguments not read yet.
class Arguments {
public:
    Arguments(int argc, char** argv) : argc_(argc), argv_(argv) {}
    // next_ starts at 1 to pass over argv[0]; with an argc of 0 this is false from the start.
    bool more() const { return next_ < argc_; }
    // Call only after more() has returned true, as there is no bounds check. It hands out the argv
    // pointer itself, which glutArgs relies on.
    char* take() { return argv_[next_++]; }

private:
    int argc_;
    char** argv_;
    int next_ = 1;
};

// "--name=value" carries its value; for "--name value" it is the next argument.
struct NameAndValue {
    std::string name;
    std::string value;
    // Tells "--record=", an empty value that SetPath refuses, from "--record", whose value is
    // still to be taken from the next argument.
    bool inlineValue = false;
};

// Cuts at the first equals sign, so "--record=a=b" gives the value "a=b". Arguments with a single
// dash are never cut: "-h=1" stays whole and matches no option.
NameAndValue SplitInlineValue(const std::string& arg) {
    const size_t equals = arg.find('=');
    if (arg.rfind("--", 0) != 0 || equals == std::string::npos) return {arg, "", false};
    return {arg.substr(0, equals), arg.substr(equals + 1), true};
}

// A GLUT option goes to glutInit untouched, with its value when it takes one.
std::string TakeGlutOption(const GlutOptionSpec& option, char* arg, Arguments* args, CommandLine* line) {
    // The name goes in before its value because glutInit reads the two as neighbours.
    line->glutArgs.push_back(arg);
    if (!option.takesValue) return "";
    if (!args->more()) return std::string("option ") + option.name + " needs a value";
    line->glutArgs.push_back(args->take());
    return "";
}

// Looks the name up in the table, settles where the value comes from, then leaves judging and
// storing it to the option's own apply. The returned text becomes line.error, and "" means
// accepted.
std::string TakeGameOption(const std::string& arg, Arguments* args, CommandLine* line) {
    if (arg.empty() || arg[0] != '-') return "unexpected argument '" + arg + "'";
    const NameAndValue split = SplitInlineValue(arg);
    const OptionSpec* option = FindOption(split.name);
    if (!option) return "unknown option '" + arg + "'";
    std::string value = split.value;
    // A null valueName marks a switch. For those, "--window=1" is refused instead of having its
    // value dropped.
    if (!option->valueName) {
        if (split.inlineValue) return "option " + split.name + " takes no value";
    } else if (!split.inlineValue) {
        if (!args->more()) return "option " + split.name + " needs a value";
        // The next argument is taken whatever it looks like: in "--seed --help" the text "--help"
        // becomes the seed's value, and SetSeed refuses it.
        value = args->take();
    }
    return option->apply(*option, value, line);
}

// What no single option can refuse: options that exclude each other.
std::string CheckCombination(const CommandLine& line) {
    // This can only be judged once all arguments are read, since the two options may come in
    // either order.
    if (!line.demoPath.empty() && !line.timedemoPath.empty())
        return "--play-demo and --timedemo cannot be given together";
    return "";
}

// Two-column lines: `left` padded to `width`, then `right`, its further lines under its first.
void PrintColumns(std::FILE* out, const std::string& left, const char* right, int width) {
    // The star takes the column width from the argument list. A longer left text is not cut; it
    // pushes its right column outwards.
    std::fprintf(out, "  %-*s  ", width, left.c_str());
    for (const char* c = right; *c; ++c) {
        std::fputc(*c, out);
        // Each further line starts with an empty left column: for a width of 22 that is 2 + 22 + 2
        // = 26 spaces, where the first line's text began.
        if (*c == '\n') std::fprintf(out, "  %-*s  ", width, "");
    }
    std::fputc('\n', out);
}

}  // namespace

const std::vector<OptionSpec>& GameOptions() {
    // Built on the first call and never changed afterwards, which keeps the pointers that
    // FindOption returns valid. A new option needs only a row here and an apply function.
    static const std::vector<OptionSpec> kOptions = {
        {"--help", "-h", nullptr, "show this text and exit", SetFlag<&CommandLine::help>},
        {"--version", nullptr, nullptr, "show the version and exit", SetFlag<&CommandLine::version>},
        {"--window", nullptr, nullptr, "open an 800 x 600 window instead of full screen",
         SetFlag<&CommandLine::window>},
        {"--assist", nullptr, nullptr, "armed doors show a warning before they burst", SetFlag<&CommandLine::assist>},
        {"--seed", nullptr, "N", "lay out every play-through from seed N", SetSeed},
        {"--record", nullptr, "FILE", "write the next play-through to FILE as a demo",
         SetPath<&CommandLine::recordPath>},
        {"--play-demo", nullptr, "FILE", "play the demo in FILE at once", SetPath<&CommandLine::demoPath>},
        {"--timedemo", nullptr, "FILE", "play the demo in FILE as fast as possible,\nprint the timing and exit",
         SetPath<&CommandLine::timedemoPath>},
        {"--screenshot", nullptr, "TICK:PATH",
         "after the frame of TICK, write it to PATH as a PNG (repeatable);\n"
         "TICK end: the frame in which the run ends (GAME OVER, WELL DONE)",
         AddScreenshot},
    };
    return kOptions;
}

// The short name, if there is one, comes first, and the value name follows after a space.
std::string OptionSynopsis(const OptionSpec& option) {
    std::string text = option.shortName ? std::string(option.shortName) + ", " : "";
    text += option.name;
    if (option.valueName) text += std::string(" ") + option.valueName;
    return text;
}

const std::vector<GlutOptionSpec>& GlutOptions() {
    // takesValue has to be right for each row: were it false for -display, the display name after
    // it would reach TakeGameOption and be refused as an unexpected argument.
    static const std::vector<GlutOptionSpec> kGlutOptions = {
        {"-display", true},   {"-geometry", true}, {"-sync", false},    {"-direct", false},
        {"-indirect", false}, {"-iconic", false},  {"-gldebug", false},
    };
    return kGlutOptions;
}

const std::vector<ControlSpec>& Controls() {
    static const std::vector<ControlSpec> kControls = {
        {"Left / Right arrow", "walk"},
        {"Up arrow", "jump; let go of it on the ground before the next jump"},
        {"Down arrow", "crouch; crouch-walk with Left / Right"},
        {"Esc", "leave the play-through for the title menu"},
        {"P", "pause and carry on"},
        {"M", "sound off and on"},
        {"F11", "full screen and back"},
        {"Mouse", "the title menu: New starts a play-through, Exit ends the game"},
        {"Enter / Q", "the title menu: start a play-through / end the game"},
        {"A", "the title menu: assist mode on or off (ASSIST shows while it is on)"},
        {"Gamepad", "the stick or d-pad walks, jumps and crouches; Start pauses; Back is Esc"},
    };
    return kControls;
}

// Sorts each argument to GLUT, to the game or to a refusal, and gathers the result in one
// CommandLine. Callers must look at error before using the other fields, as options read before
// the refusal have already been stored.
CommandLine ParseCommandLine(int argc, char** argv) {
    CommandLine line;
    // The program name leads glutArgs because glutInit expects an argv-like list. An argc of 0
    // leaves the list empty.
    if (argc > 0) line.glutArgs.push_back(argv[0]);
    Arguments args(argc, argv);
    bool optionsEnded = false;
    // Reading stops at the first refusal, so its reason is not overwritten by a later one.
    while (line.error.empty() && args.more()) {
        char* arg = args.take();
        // Tested ahead of everything else, so after "--" even a known option, or a second "--", is
        // refused.
        if (optionsEnded) {
            line.error = std::string("unexpected argument '") + arg + "'";
        } else if (std::strcmp(arg, "--") == 0) {
            optionsEnded = true;
        } else if (const GlutOptionSpec* glut = FindGlutOption(arg)) {
            line.error = TakeGlutOption(*glut, arg, &args, &line);
        } else {
            line.error = TakeGameOption(arg, &args, &line);
        }
    }
    // Runs only if no single option was refused, so that the earlier reason is kept.
    if (line.error.empty()) line.error = CheckCombination(line);
    return line;
}

void AnchorPaths(CommandLine* line, const std::string& folder) {
    auto anchor = [&folder](std::string& path) {
        // An empty path must stay empty, since joined to the folder it would become a real path
        // and switch the option on. With "/home/p" as the folder, "a.dem" becomes "/home/p/a.dem",
        // while "/tmp/a.dem" replaces the folder entirely. The folder itself has to be absolute.
        if (!path.empty()) path = (std::filesystem::path(folder) / path).string();
    };
    anchor(line->recordPath);
    anchor(line->demoPath);
    anchor(line->timedemoPath);
    for (ScreenshotRequest& shot : line->screenshots) anchor(shot.path);
}

void PrintUsage(std::FILE* out, const char* program) {
    std::fprintf(out,
                 "Usage: %s [option]... [GLUT option]...\n"
                 "Escape a burning building, floor by floor, to the exit at the bottom left.\n"
                 "\n"
                 "Options:\n",
                 program);
    // Exactly the length of "--screenshot TICK:PATH", the longest text in the left column; a
    // longer option needs a larger number to keep the columns straight.
    constexpr int kWidth = 22;
    for (const OptionSpec& option : GameOptions()) PrintColumns(out, OptionSynopsis(option), option.help, kWidth);
    std::string glut;
    // The separator goes in front of every name but the first, so the list has no trailing comma.
    for (const GlutOptionSpec& option : GlutOptions()) glut += std::string(glut.empty() ? "" : ", ") + option.name;
    PrintColumns(out, "--", "end of the options", kWidth);
    std::fprintf(out, "GLUT's own options are passed on to it:\n  %s\n", glut.c_str());

    std::fprintf(out, "\nControls:\n");
    for (const ControlSpec& control : Controls()) PrintColumns(out, control.keys, control.action, kWidth);
    std::fprintf(out, "The letters d, e, f and g act as Left, Up, Right and Down too.\n");

    std::fprintf(out, "\nData: pic/ and sfx/ in the working folder; without pic/ there, the first of\n");
    // Asks the same function as EnterDataFolder, so the help lists the folders that are really
    // tried, in their order.
    for (const std::string& folder : DataFolderCandidates(ExecutablePath()))
        std::fprintf(out, "  %s\n", OneLine(folder).c_str());
    std::fprintf(out, "that holds pic/GUI/btnnew.jpg.\n");
}

// The reason can quote an argument as it was typed, hence the pass through OneLine before it is
// printed.
void PrintRefusal(std::FILE* out, const std::string& error) {
    std::fprintf(out, "velmor: %s\nTry 'velmor --help' for the options.\n", OneLine(error).c_str());
}
