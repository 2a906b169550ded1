#pragma once

#include <QString>

// The author's contact details shown on the status bar and the two link labels of the explorer tab.
// They are settings of the program, kept here in one place.
namespace authorsettings {

QString authorName();
QString email();
// The first status-bar panel.
QString panelNotice();
QString webSiteCaption();
QString webSiteUrl();
QString socialCaption();
QString socialUrl();

} // namespace authorsettings
