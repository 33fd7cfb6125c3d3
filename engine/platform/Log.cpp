#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>

namespace engine {

// The process-wide state behind Log. It lives in a function-local static so that it is built on first
// use, whatever the order in which other static objects log during start-up.
class LogSinks {
public:
    static LogSinks& Instance() {
        static LogSinks sinks;
        return sinks;
    }

    void Write(LogLevel level, std::string_view message) {
        const std::scoped_lock lock(mutex_);
        bool echo = true;
        bool captured = false;
        for (LogCapture* capture : captures_) {
            captured = capture->Record(level, message) || captured;
            echo = echo && capture->echo_ == LogCapture::Echo::On;
        }
        for (const LogWatch* watch : watches_) {
            if (level >= watch->minLevel_) {
                watch->callback_(LogLine{level, std::string(message)}, captured);
            }
        }
        if (level < minLevel_) {
            return;
        }
        if (!(stderrEnabled_ && echo) && !file_.is_open()) {
            return;
        }
        std::string line;
        line.reserve(message.size() + 5);
        line.append("[").append(LogLevelTag(level)).append("] ").append(message).append("\n");
        if (stderrEnabled_ && echo) {
            std::fwrite(line.data(), 1, line.size(), stderr);
            std::fflush(stderr);
        }
        if (file_.is_open()) {
            file_ << line;
            file_.flush();
        }
    }

    void SetMinLevel(LogLevel level) {
        const std::scoped_lock lock(mutex_);
        minLevel_ = level;
    }
    LogLevel MinLevel() {
        const std::scoped_lock lock(mutex_);
        return minLevel_;
    }
    void SetStderrEnabled(bool enabled) {
        const std::scoped_lock lock(mutex_);
        stderrEnabled_ = enabled;
    }
    bool StderrEnabled() {
        const std::scoped_lock lock(mutex_);
        return stderrEnabled_;
    }

    bool OpenFile(const std::filesystem::path& path) {
        std::error_code ignored;
        if (path.has_parent_path()) {
            std::filesystem::create_directories(path.parent_path(), ignored);
        }
        std::ofstream file(path, std::ios::out | std::ios::app | std::ios::binary);
        if (!file.is_open()) {
            return false;
        }
        const std::scoped_lock lock(mutex_);
        file_ = std::move(file);
        return true;
    }
    void CloseFile() {
        const std::scoped_lock lock(mutex_);
        file_.close();
    }

    void Add(LogCapture& capture) {
        const std::scoped_lock lock(mutex_);
        captures_.push_back(&capture);
    }
    void Remove(LogCapture& capture) {
        const std::scoped_lock lock(mutex_);
        std::erase(captures_, &capture);
    }
    void Add(const LogWatch& watch) {
        const std::scoped_lock lock(mutex_);
        watches_.push_back(&watch);
    }
    void Remove(const LogWatch& watch) {
        const std::scoped_lock lock(mutex_);
        std::erase(watches_, &watch);
    }
    std::mutex& Mutex() { return mutex_; }

private:
    LogSinks() = default;

    std::mutex mutex_;
    LogLevel minLevel_ = LogLevel::Debug;
    bool stderrEnabled_ = true;
    std::ofstream file_;
    std::vector<LogCapture*> captures_;    // not owned: each capture removes itself when destroyed
    std::vector<const LogWatch*> watches_; // likewise
};

std::string_view LogLevelTag(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "D";
    case LogLevel::Info:
        return "I";
    case LogLevel::Warning:
        return "W";
    case LogLevel::Error:
        return "E";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogSinks::Instance().Write(level, message);
}
void Log::SetMinLevel(LogLevel level) {
    LogSinks::Instance().SetMinLevel(level);
}
LogLevel Log::MinLevel() {
    return LogSinks::Instance().MinLevel();
}
void Log::SetStderrEnabled(bool enabled) {
    LogSinks::Instance().SetStderrEnabled(enabled);
}
bool Log::StderrEnabled() {
    return LogSinks::Instance().StderrEnabled();
}
bool Log::OpenFile(const std::filesystem::path& path) {
    return LogSinks::Instance().OpenFile(path);
}
void Log::CloseFile() {
    LogSinks::Instance().CloseFile();
}

LogCapture::LogCapture(Echo echo, LogLevel minLevel) : echo_(echo), minLevel_(minLevel) {
    LogSinks::Instance().Add(*this);
}

LogCapture::~LogCapture() {
    LogSinks::Instance().Remove(*this);
}

bool LogCapture::Record(LogLevel level, std::string_view message) {
    if (level < minLevel_) {
        return false;
    }
    lines_.push_back(LogLine{level, std::string(message)});
    return true;
}

LogWatch::LogWatch(LogLevel minLevel, Callback callback)
    : minLevel_(minLevel), callback_(std::move(callback)) {
    LogSinks::Instance().Add(*this);
}

LogWatch::~LogWatch() {
    LogSinks::Instance().Remove(*this);
}

std::vector<LogLine> LogCapture::Lines() const {
    const std::scoped_lock lock(LogSinks::Instance().Mutex());
    return lines_;
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    const std::scoped_lock lock(LogSinks::Instance().Mutex());
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(text) != std::string::npos;
    });
}

std::size_t LogCapture::Count(std::string_view text) const {
    const std::scoped_lock lock(LogSinks::Instance().Mutex());
    return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.text.find(text) != std::string::npos;
    }));
}

void LogCapture::Clear() {
    const std::scoped_lock lock(LogSinks::Instance().Mutex());
    lines_.clear();
}

} // namespace engine
