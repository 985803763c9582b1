#include "platform/gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

QString ToQString(const std::string& gbk) {
    // GB18030 decodes every GBK byte sequence the same way and also the four-byte forms.
    // Making a converter costs far more than most conversions: one is kept, and reset so
    // that every call decodes as a fresh one would.
    thread_local QStringDecoder decoder("GB18030");
    decoder.resetState();
    return decoder.decode(QByteArrayView(gbk.data(), static_cast<qsizetype>(gbk.size())));
}

std::string FromQString(const QString& text) {
    thread_local QStringEncoder encoder("GB18030");
    encoder.resetState();
    QByteArray bytes = encoder.encode(text);
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}
