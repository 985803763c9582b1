// The one place where GBK texts meet the toolkit's strings.
#pragma once

#include <QString>
#include <string>

QString ToQString(const std::string& gbk);
std::string FromQString(const QString& text);
// For identifiers compiled as GBK literals (control names).
inline QString ToQString(const char* gbk) { return ToQString(std::string(gbk ? gbk : "")); }
