#include "platform/gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

QString ToQString(const std::string& gbk) {
    // GB18030 decodes every GBK byte sequence the same way and also the four-byte forms.
    QStringDecoder decoder("GB18030");
    return decoder.decode(QByteArrayView(gbk.data(), static_cast<qsizetype>(gbk.size())));
}

std::string FromQString(const QString& text) {
    QStringEncoder encoder("GB18030");
    QByteArray bytes = encoder.encode(text);
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}
