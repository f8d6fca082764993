#pragma once

#include <QString>
#include <string>

// The library speaks UTF-8 to the program and QString to the toolkit.
inline QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}
inline std::string FromQString(const QString& text) {
    return text.toStdString();
}
