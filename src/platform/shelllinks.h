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
void install(Opener *replacement);   // nullptr restores the desktop's handler

// "mailto:" for a bare address, the text itself for anything else.
QString mailUrl(const QString &address);

} // namespace shelllinks
