#pragma once

#include "wordprocessor.h"

namespace wordprocessor {

// The desktop's word processor: the document held as rich text in memory, printed and previewed
// with Qt's printing, checked with Hunspell, written and read as .doc by LibreOffice and handed
// to LibreOffice Writer for editing. Nothing when what need asks for is not installed.
std::unique_ptr<Application> createDesktopApplication(Need need);

} // namespace wordprocessor
