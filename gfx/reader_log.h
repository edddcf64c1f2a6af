// Where the picture readers' lines go: to stderr at once, or into a log that a loader prints later.
#pragma once
#include <string>

// The lines one picture's reading wrote while captured, and whether libjpeg gave up on it.
struct ReaderLog {
    std::string text;
    bool fatal = false;

    // While alive, the readers' lines on this thread go into *log instead of stderr.
    class Capture {
    public:
        explicit Capture(ReaderLog* log);
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

    private:
        ReaderLog* previous_;
    };

    // The log this thread's lines go to, or null for stderr.
    static ReaderLog* current();
    // One line: text directly followed by the path, to the current log or to stderr (flushed).
    static void failure(const char* text, const char* path);
};
