// The main of every test program. Each test runs in a game instance of its own (its own services,
// event bus and single-instance components, so no test needs to reset them), and a test fails when
// something logs an error that it does not look at: a test that provokes an error on purpose holds
// an engine::LogCapture (Echo::Off keeps it quiet) and checks the line.

#include "core/services/GameInstance.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class TestIsolation final : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& /*test*/) override {
        game_ = std::make_unique<vexium::GameInstance>();
        watch_ = std::make_unique<engine::LogWatch>(
            engine::LogLevel::Error, [](const engine::LogLine& line, bool captured) {
                if (!captured) {
                    ADD_FAILURE() << "unexpected error in the log: " << line.text;
                }
            });
    }
    void OnTestEnd(const testing::TestInfo& /*test*/) override {
        watch_.reset();
        game_.reset();
    }

private:
    std::unique_ptr<vexium::GameInstance> game_;
    std::unique_ptr<engine::LogWatch> watch_;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new TestIsolation); // owned by gtest
    return RUN_ALL_TESTS();
}
