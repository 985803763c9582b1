/*
 * Turns a caption into the name that assistive software reads, removing mnemonic marks, trailing
 * colons and spaces that only spread Chinese characters apart.
 */
#include "platform/accessible_name.h"

namespace {

// Both the ASCII space and the ideographic space U+3000 count.
bool IsSpace(QChar c) { return c == u' ' || c == QChar(0x3000); }

}  // namespace

QString AccessibleNameOfCaption(const QString& caption) {
    QString text;
    // "&&" shows one ampersand; a single one only marks the mnemonic.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (i + 1 < caption.size() && caption[i + 1] == u'&') text += caption[++i];
            continue;
        }
        text += caption[i];
    }
    text = text.trimmed();
    while (text.endsWith(QChar(0xFF1A)) || text.endsWith(u':')) text.chop(1);
    text = text.trimmed();
    QString name;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsSpace(text[i])) {
            qsizetype next = i;
            while (next < text.size() && IsSpace(text[next])) ++next;
            // A run of spaces is dropped only between two non-ASCII characters; in "A B" it stays.
            const bool spread = !name.isEmpty() && name.back().unicode() > 0x7F && next < text.size() &&
                                text[next].unicode() > 0x7F;
            if (spread) {
                i = next - 1;
                continue;
            }
        }
        name += text[i];
    }
    return name;
}
