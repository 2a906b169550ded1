#pragma once

#include <QString>

namespace testpaths {

// The project's checkout (ctest runs every test from there).
QString sourceDir();
// The build tree, where the built program folder (bin/) lies.
QString binaryDir();
// The shared folder of real-world RTF files beside the checkout; empty when it is absent.
QString rtfSamplesDir();
// The LibreOffice profile warmed up once per test run, which every test's profile starts as a copy
// of; absent until the set-up test libreoffice_profile_template has made it.
QString officeProfileTemplate();

} // namespace testpaths
