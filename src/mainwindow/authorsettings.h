#pragma once

#include <QString>
#include <QStringList>

// The author's details shown on the status bar, the two link labels of the explorer tab and the
// about and contact windows. They are settings of the program, kept here in one place.
namespace authorsettings {

// Without the title "Atty. ", which the contact window puts before it.
QString authorName();
QString email();
// The first status-bar panel.
QString panelNotice();
QString webSiteCaption();
QString webSiteUrl();
QString socialCaption();
QString socialUrl();

// The contact window: its six lines (telephone, mobile, second mobile, office, institution, postal
// address), the captions of its web links and the name of the social network.
QStringList contactLines();
QString webSiteAddressCaption();
QString socialNetworkName();
QString socialPageCaption();

// The about window's credits.
QString biography();
QString selfTaughtLine();
QString ownershipNotice();

} // namespace authorsettings
