#include "platform/chinese_locale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <clocale>
#include <cstring>

namespace {

QLocale Chinese() { return QLocale(QLocale::Chinese, QLocale::China); }

// LC_ALL outranks every other locale variable, for the toolkit as for the C library.
constexpr const char* kLocaleVariable = "LC_ALL";
// The user's value of it, kept while the toolkit reads ours.
bool gPrepared = false;
bool gUserHadValue = false;
QByteArray gUserValue;

// Texts of the file dialogs that the toolkit's Chinese translation lacks, or words in a way
// the desktop does not (its "体积" for a file's size).
struct MissingText {
    const char* context;
    const char* source;
    const char16_t* chinese;
};
constexpr MissingText kMissingTexts[] = {
    {"QAbstractFileIconProvider", "Folder", u"文件夹"},
    {"QAbstractFileIconProvider", "File", u"文件"},
    {"QAbstractFileIconProvider", "Drive", u"驱动器"},
    {"QFileSystemModel", "Size", u"大小"},
};

class MissingTextTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (!context || !source) return {};
        for (const MissingText& t : kMissingTexts)
            if (std::strcmp(t.context, context) == 0 && std::strcmp(t.source, source) == 0)
                return QString::fromUtf16(t.chinese);
        return {};
    }
};

}  // namespace

void PrepareChineseSystemLocale() {
    if (!gPrepared) {
        gPrepared = true;
        gUserHadValue = qEnvironmentVariableIsSet(kLocaleVariable);
        gUserValue = qgetenv(kLocaleVariable);
    }
    qputenv(kLocaleVariable, "zh_CN.UTF-8");
}

bool UseChineseLocale() {
    if (gPrepared) {
        gPrepared = false;
        if (gUserHadValue) qputenv(kLocaleVariable, gUserValue);
        else qunsetenv(kLocaleVariable);
        // The C library as the user's environment sets it: the application object set it
        // from ours, which may name a locale that the system lacks.
        std::setlocale(LC_ALL, "");
    }
    // Number texts are written and read with the C library: always with a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(Chinese());
    return LoadToolkitTranslation();
}

bool LoadToolkitTranslation() {
    static QTranslator* translator = nullptr;
    if (translator) return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(Chinese(), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    QCoreApplication::installTranslator(new MissingTextTranslator(QCoreApplication::instance()));
    translator = t;
    return true;
}
