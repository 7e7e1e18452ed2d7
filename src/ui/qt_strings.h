// The window's edge between byte strings and QString: texts are UTF-8 byte strings
// everywhere below the widgets.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace cuebench {

inline QString qstr(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string ustr(const QString& s) { return s.toUtf8().toStdString(); }

} // namespace cuebench
