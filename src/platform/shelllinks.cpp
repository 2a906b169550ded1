#include "shelllinks.h"

#include <QDesktopServices>
#include <QUrl>

namespace shelllinks {

namespace {
Opener *g_installed = nullptr;
}

bool open(const QString &url)
{
    if (g_installed)
        return g_installed->open(url);
    return QDesktopServices::openUrl(QUrl(url));
}

void install(Opener *replacement) { g_installed = replacement; }

QString mailUrl(const QString &address)
{
    return address.startsWith(QLatin1String("mailto:")) ? address : QStringLiteral("mailto:") + address;
}

} // namespace shelllinks
