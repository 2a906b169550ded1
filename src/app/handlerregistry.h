#pragma once

#include <QHash>
#include <QString>
#include <functional>

// Controls raise their events by name ("mnuBold_Click", "btnSave_DropDown"); each subsystem attaches
// its handler to the names it serves. An event nobody serves does nothing.
class HandlerRegistry {
public:
    void on(const QString &event, std::function<void()> handler);
    // True when a handler ran.
    bool raise(const QString &event) const;
    bool has(const QString &event) const { return m_handlers.contains(event); }

private:
    QHash<QString, std::function<void()>> m_handlers;
};
