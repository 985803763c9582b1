// Test entry: a real application object, headless, and a fresh model for every test.
#include <QApplication>
#include <gtest/gtest.h>

#include "app/model.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/random.h"

namespace {
class FreshModel : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        InitGlobals();
        ResetControlTable();
        InstallDialogScript(nullptr);
        SeedRandom(12345);
    }
};
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshModel);
    return RUN_ALL_TESTS();
}
