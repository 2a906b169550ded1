#pragma once

#include <QString>

// Opening mail and web links through the desktop; replaceable for tests.
namespace shelllinks {

class Opener {
public:
    virtual ~Opener() = default;
    virtual bool open(const QString &url) = 0;
};

bool open(const QString &url);
// Returns the opener it replaces; nullptr restores the desktop's handler.
Opener *install(Opener *replacement);

// "mailto:" for a bare address, the text itself when it already is a mail link.
QString mailUrl(const QString &address);

} // namespace shelllinks
