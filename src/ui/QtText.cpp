// The one place where the core's UTF-8 std::string and Qt's QString meet.
#include "QtText.h"

#include <QByteArray>

namespace orvane {

QString ToQ(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQ(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

} // namespace orvane
