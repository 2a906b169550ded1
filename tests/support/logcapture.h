#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the warnings logged while it lives ("category: message"), in place of printing them.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList warnings() const;
    // The warnings of one category ("zendrell.database"), without the category.
    QStringList warnings(const char *category) const;

private:
    QtMessageHandler m_previous;
};
