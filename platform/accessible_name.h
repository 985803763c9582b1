// The name by which assistive software reads a control that a caption names: the caption
// as shown, without what only lays it out.
#pragma once

#include <QString>

// "电压(Ⅴ)：" reads "电压(Ⅴ)", "刷 新" reads "刷新", "&Open" reads "Open": the caption
// trimmed, without its mnemonic marks, its closing colon and the spaces set between two
// Chinese characters to spread them over a button.
QString AccessibleNameOfCaption(const QString& caption);
