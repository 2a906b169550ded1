#include "handlerregistry.h"

void HandlerRegistry::on(const QString &event, std::function<void()> handler)
{
    m_handlers.insert(event, std::move(handler));
}

bool HandlerRegistry::raise(const QString &event) const
{
    const auto it = m_handlers.constFind(event);
    if (it == m_handlers.constEnd() || !*it)
        return false;
    // A copy: the handler may replace its own registration while it runs.
    const auto handler = *it;
    handler();
    return true;
}
