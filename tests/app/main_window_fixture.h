// A real main window for UI tests, headless, with every folder and store it writes to
// pointed at a temporary directory (settings, desktop launcher, help document) and with
// shell openings recorded instead of performed.
#pragma once

#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "app/main_pictures.h"
#include "app/main_window.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/settings_store.h"
#include "platform/shell.h"

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        SetSettingsFile(folder_.filePath("settings.ini"));
        SetDesktopFolder(folder_.filePath("desktop"));
        SetUserDataFolder(folder_.filePath("data"));
        SetShellOpenRecorder(&opened);
        InstallDialogScript(&script);
    }

    void TearDown() override {
        CloseWindow();
        InstallDialogScript(nullptr);
        SetShellOpenRecorder(nullptr);
        SetUserDataFolder({});
        SetDesktopFolder({});
        SetSettingsFile({});
    }

    // Creates the main window as the program does (hidden; Show() shows it offscreen).
    QWidget* OpenWindow() {
        window.reset(CreateMainWindow());
        return window.get();
    }
    void Show() {
        window->show();
        QCoreApplication::processEvents();
    }
    void CloseWindow() { window.reset(); }

    template <class T>
    T* Control(const char* name) {
        return qobject_cast<T*>(FindControl(name));
    }

    QString Path(const QString& relative) const { return folder_.filePath(relative); }

    DialogScript script;
    std::vector<QString> opened;
    std::unique_ptr<QWidget> window;

private:
    QTemporaryDir folder_;
};
