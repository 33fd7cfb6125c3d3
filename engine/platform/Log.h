#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// One character tag of a level as it appears in log lines: "D", "I", "W", "E".
std::string_view LogLevelTag(LogLevel level);

// The engine log. Like std::clog it is process-wide: every part of the program writes to the same
// sinks. Sinks: stderr (on by default), an optional append-only log file, and any live LogCapture.
// Lines written to stderr and the file look like "[I] message". Safe to call from any thread.
class Log {
public:
    Log() = delete;

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    // Lines below this level are not written to stderr or the file (captures have their own level).
    static void SetMinLevel(LogLevel level);
    static LogLevel MinLevel();

    static void SetStderrEnabled(bool enabled);
    static bool StderrEnabled();

    // Appends to the file from now on (creating it and its folder if needed); replaces any file
    // opened before. Returns false, and keeps logging to the other sinks, when it cannot be opened.
    static bool OpenFile(const std::filesystem::path& path);
    static void CloseFile();
};

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;

    bool operator==(const LogLine&) const = default;
};

// Records the log lines written while it is alive, for tests. Several captures may be alive at once;
// each sees every line at or above its own level, whatever Log::SetMinLevel says.
class LogCapture {
public:
    // Echo::Off keeps stderr quiet while this capture lives (for tests that provoke errors on purpose).
    enum class Echo { On, Off };

    explicit LogCapture(Echo echo = Echo::On, LogLevel minLevel = LogLevel::Debug);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    LogCapture(LogCapture&&) = delete;
    LogCapture& operator=(LogCapture&&) = delete;

    std::vector<LogLine> Lines() const;
    // Whether any recorded line contains the text (optionally only lines of the given level).
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    // How many recorded lines contain the text.
    std::size_t Count(std::string_view text) const;
    void Clear();

private:
    friend class LogSinks;
    // Whether it kept the line.
    bool Record(LogLevel level, std::string_view message);

    const Echo echo_;
    const LogLevel minLevel_;
    std::vector<LogLine> lines_; // guarded by the log's mutex
};

// Hears every line at or above its level as it is written, with whether a live LogCapture kept it
// (a test's own capture means the test looks at those lines). The callback runs on the writing
// thread under the log's lock: it must not write to the log.
class LogWatch {
public:
    using Callback = std::function<void(const LogLine& line, bool captured)>;

    LogWatch(LogLevel minLevel, Callback callback);
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;
    LogWatch(LogWatch&&) = delete;
    LogWatch& operator=(LogWatch&&) = delete;

private:
    friend class LogSinks;

    const LogLevel minLevel_;
    const Callback callback_;
};

} // namespace engine
