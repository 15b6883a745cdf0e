#include "net/transport/local_addresses.h"

#include <QNetworkInterface>
#include <QStringList>
#include <QSysInfo>

namespace tarkhal {

std::string localAddresses() {
    QStringList lines;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
        for (const QNetworkAddressEntry& entry : i.addressEntries())
            lines << i.humanReadableName() + QStringLiteral(": ") + entry.ip().toString();
    if (lines.isEmpty()) return {};
    lines.prepend(QStringLiteral("Host name: ") + QSysInfo::machineHostName());
    // The model's texts are Latin-1, one byte a character.
    return lines.join(QLatin1Char('\n')).toLatin1().toStdString();
}

} // namespace tarkhal
