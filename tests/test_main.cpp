// Test entry: a real application object, headless, and a fresh model for every test.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/model.h"
#include "platform/chinese_locale.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "platform/settings_store.h"
#include "platform/shell.h"

namespace {
// Every test starts with the settings store, the desktop and the user data folder in a
// temporary folder, so that nothing (a main window's launcher, a setting, the help
// document) reaches the real ones; a test may point them elsewhere for itself.
QTemporaryDir& SessionFolder() {
    static QTemporaryDir dir;
    return dir;
}

void UseSessionFolders() {
    QString settings = SessionFolder().filePath("settings.ini");
    QFile::remove(settings);
    SetSettingsFile(settings);
    SetDesktopFolder(SessionFolder().filePath("desktop"));
    SetUserDataFolder(SessionFolder().filePath("data"));
}

class FreshModel : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        InitGlobals();
        ResetControlTable();
        InstallDialogScript(nullptr);
        SeedRandom(12345);
        UseSessionFolders();
    }
    // A test that ends the program (its exit path) asks the application's loop to end; with
    // no such loop running, the request would end at once every loop a later test starts
    // (a modal box's, a wait for a signal): one pass of the loop takes it.
    void OnTestEnd(const ::testing::TestInfo&) override {
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
    }
};
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The toolkit keeps state of its own (the file dialog's last folders) in the per-user
    // configuration folder: a temporary one, so that the tests leave the real one alone.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(SessionFolder().filePath("config")));
    // Chinese whatever the system's language, as in the program.
    PrepareChineseSystemLocale();
    QApplication app(argc, argv);
    UseChineseLocale();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshModel);
    return RUN_ALL_TESTS();
}
