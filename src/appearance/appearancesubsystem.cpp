#include "appearancesubsystem.h"

#include "colortheme.h"
#include "flatcontrols.h"
#include "frmmain.h"
#include "infowindows.h"
#include "richtextbox.h"
#include "sortedlists.h"

#include <QListWidget>

// A static library's resources are registered only when asked for by name; the call must stand
// outside any namespace.
static void initResources()
{
    Q_INIT_RESOURCE(zendrell_appearance);
}

void attachAppearance(frmMain &form)
{
    initResources();
    new ColorTheme(form);
    auto *infoWindows = new InfoWindows(form, form.menus());
    QObject::connect(&form, &frmMain::ShowAboutWindow, infoWindows, &InfoWindows::mnuAbout_Click);
    QObject::connect(&form, &frmMain::ShowContactWindow, infoWindows, &InfoWindows::mnuContact_Click);
    QObject::connect(&form, &frmMain::FlattenControls, &form, [&form] {
        // txtMyContent and rtfContent keep their sunken border.
        Flat_Controls FlatHelper;
        for (QWidget *control : std::initializer_list<QWidget *> { form.txtContent,
                 form.libraryTab().lstTitle, form.libraryTab().lstSubCategory, form.searchTab().lstSearch,
                 form.favoritesAndHistory().lstFavorites, form.favoritesAndHistory().lstHistory,
                 form.myFormsTab().lstMyTitle })
            FlatHelper.FlatObjects(control);
    });
}
