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
    // TolerantMode keeps spaces and the like in a typed address working as the shell's "open" does.
    return QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

Opener *install(Opener *replacement)
{
    Opener *previous = g_installed;
    g_installed = replacement;
    return previous;
}

QString mailUrl(const QString &address)
{
    return address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)
        ? address
        : QStringLiteral("mailto:") + address;
}

} // namespace shelllinks
