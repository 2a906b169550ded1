#include "subsystems.h"

#include "appearancesubsystem.h"
#include "clauseinsertion.h"
#include "documentoutput.h"
#include "editorsubsystem.h"
#include "favoriteshistory.h"
#include "frmmain.h"
#include "librarybrowser.h"
#include "listhovercaptions.h"
#include "myformssubsystem.h"
#include "searchsubsystem.h"
#include "wordautomation.h"

void attachSubsystems(frmMain &window)
{
    attachSearch(window);
    new LibraryBrowser(window);
    new FavoritesHistory(window);
    new ListHoverCaptions(window, window.libraryTab(), window.searchTab(), window.favoritesAndHistory());
    attachEditor(window);
    attachClauses(window);
    attachMyForms(window);
    attachDocumentOutput(window);
    attachWordProcessor(window);
    attachAppearance(window);
}
