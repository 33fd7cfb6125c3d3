#pragma once

#include "engine/persist/FileFaults.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

// Failures to inject into a data folder's file operations: each rule names a step and a part of the
// file name it applies to, and fails (or stops) that step a number of times or for ever. Also counts
// every step it was asked about, so a test can tell what was touched.
class FileFaultPlan : public engine::FileFaults {
public:
    static constexpr int kAlways = -1;

    FileFaultPlan& Fail(engine::FileStep step, std::string namePart, int error, int times = kAlways) {
        rules_.push_back({step, std::move(namePart), engine::FileFault::Fail(error), times});
        return *this;
    }
    FileFaultPlan& Stop(engine::FileStep step, std::string namePart, int times = kAlways) {
        rules_.push_back({step, std::move(namePart), engine::FileFault::Stop(), times});
        return *this;
    }
    void Clear() { rules_.clear(); }

    // How many times the step was asked about for a file whose name contains `namePart`.
    int Asked(engine::FileStep step, const std::string& namePart) const {
        int count = 0;
        for (const auto& [askedStep, name] : asked_) {
            count += askedStep == step && name.find(namePart) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    engine::FileFault At(engine::FileStep step, const std::filesystem::path& path) override {
        const std::string name = path.filename().string();
        asked_.emplace_back(step, name);
        for (Rule& rule : rules_) {
            if (rule.step != step || rule.times == 0 || name.find(rule.namePart) == std::string::npos) {
                continue;
            }
            if (rule.times > 0) {
                --rule.times;
            }
            return rule.fault;
        }
        return engine::FileFault::None();
    }

private:
    struct Rule {
        engine::FileStep step;
        std::string namePart;
        engine::FileFault fault;
        int times;
    };

    std::vector<Rule> rules_;
    std::vector<std::pair<engine::FileStep, std::string>> asked_;
};

} // namespace test_support
