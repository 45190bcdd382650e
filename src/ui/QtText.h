// The one place where the core's UTF-8 std::string and Qt's QString meet.
#pragma once

#include <QString>
#include <string>

namespace orvane {

QString ToQ(const std::string& text);
std::string FromQ(const QString& text);

} // namespace orvane
