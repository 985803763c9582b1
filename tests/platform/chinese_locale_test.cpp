// Chinese whatever the system's language: the locale the toolkit formats with (the test
// program starts as the laboratory does), the environment given back, and number texts
// that follow no locale.
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileSystemModel>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <clocale>
#include <cstring>
#include <gtest/gtest.h>

#include "platform/chinese_locale.h"
#include "platform/text.h"

namespace {

const QLocale kChinese(QLocale::Chinese, QLocale::China);

// The environment variable and the C library's locale as they were, put back at the end.
class LocaleEnvironment : public ::testing::Test {
protected:
    void SetUp() override {
        had_ = qEnvironmentVariableIsSet("LC_ALL");
        value_ = qgetenv("LC_ALL");
    }
    void TearDown() override {
        if (had_) qputenv("LC_ALL", value_);
        else qunsetenv("LC_ALL");
        std::setlocale(LC_ALL, "");
        UseChineseLocale();
    }

private:
    bool had_ = false;
    QByteArray value_;
};

}  // namespace

TEST_F(LocaleEnvironment, ChineseForTheToolkitTheUsersEnvironmentForTheRest) {
    EXPECT_EQ(QLocale::system().name(), QStringLiteral("zh_CN")) << "read while the application was made";
    EXPECT_EQ(QLocale().name(), QStringLiteral("zh_CN"));
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("File &name:"));
    // A text that the toolkit's own translation lacks.
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), QStringLiteral("文件夹"));
    // The size column as the desktop words it.
    EXPECT_EQ(QCoreApplication::translate("QFileSystemModel", "Size"), QStringLiteral("大小"));

    // Whatever the user set, or left unset, is what programs started from here see.
    struct Case {
        const char* userValue;  // nullptr: unset
    };
    for (const Case& c : {Case{"C.UTF-8"}, Case{nullptr}}) {
        if (c.userValue) qputenv("LC_ALL", c.userValue);
        else qunsetenv("LC_ALL");
        PrepareChineseSystemLocale();
        EXPECT_EQ(qgetenv("LC_ALL"), QByteArray("zh_CN.UTF-8"));
        EXPECT_TRUE(UseChineseLocale());
        EXPECT_EQ(qEnvironmentVariableIsSet("LC_ALL"), c.userValue != nullptr);
        if (c.userValue) {
            EXPECT_EQ(qgetenv("LC_ALL"), QByteArray(c.userValue));
        }
        EXPECT_EQ(QLocale().name(), QStringLiteral("zh_CN"));
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    }
    // Number texts keep their plain form.
    EXPECT_EQ(ValueToText(1.5), "1.5");
    EXPECT_EQ(ValueToText(5e-5), "5e-005");
    EXPECT_DOUBLE_EQ(TextToNumber("2.75"), 2.75);
}

// What the file dialog's detail view shows of two files: Chinese dates, sizes and types.
TEST(ChineseLocale, FileDialogColumns) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDateTime when(QDate(2024, 11, 25), QTime(10, 20));
    for (const QString& name : {QStringLiteral("图.bmp"), QStringLiteral("实验.aie")}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(2048, '\0'));  // binary, as enciphered experiments are
        f.flush();
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    }
    QFileSystemModel model;
    QSignalSpy loaded(&model, &QFileSystemModel::directoryLoaded);
    const QModelIndex root = model.setRootPath(dir.path());
    ASSERT_TRUE(loaded.wait(5000));
    ASSERT_EQ(model.rowCount(root), 2);

    struct Row {
        QString name;
        QString type;
    };
    for (const Row& r : {Row{QStringLiteral("图.bmp"), QStringLiteral("Windows BMP 图像")},
                         Row{QStringLiteral("实验.aie"), QStringLiteral("未知")}}) {
        const QModelIndex name = model.index(dir.filePath(r.name));
        ASSERT_TRUE(name.isValid()) << qPrintable(r.name);
        auto column = [&](int c) { return model.data(name.siblingAtColumn(c)).toString(); };
        EXPECT_EQ(column(1), kChinese.formattedDataSize(2048)) << qPrintable(r.name);
        EXPECT_EQ(column(2), r.type) << qPrintable(column(2));
        EXPECT_TRUE(column(3).startsWith(QStringLiteral("2024/11/25"))) << qPrintable(column(3));
        EXPECT_FALSE(column(3).contains(QStringLiteral("Nov"))) << qPrintable(column(3));
    }
}
