#include "tabpages.h"

#include "authorsettings.h"
#include "controlfactory.h"
#include "fittingitemdelegate.h"
#include "frmmain.h"
#include "hyperlabel.h"
#include "mybutton.h"
#include "sortedlists.h"
#include "twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

using controls::placeOnTab;

namespace {

template <typename List> List *list(QWidget *parent, const char *name)
{
    auto *result = new List(parent);
    result->setObjectName(QString::fromLatin1(name));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    result->setFont(font);
    return result;
}

QRadioButton *option(QWidget *parent, const char *name, const QString &caption, const QString &toolTip)
{
    auto *result = new QRadioButton(caption, parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setToolTip(toolTip);
    return result;
}

QTimer *timer(QObject *parent, const char *name, int interval)
{
    auto *result = new QTimer(parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setInterval(interval);
    return result;
}

} // namespace

void TabPages::build(frmMain &form)
{
    form.SSTab = new QTabWidget(form.client());
    form.SSTab->setObjectName(QStringLiteral("SSTab"));
    struct Tab {
        const char *caption;
        const char *icon;
        QStyle::StandardPixmap fallback;
    };
    const Tab tabs[] = {
        { "  Forms Explorer ", "system-file-manager", QStyle::SP_DirIcon },
        { " Search ", "system-search", QStyle::SP_FileDialogContentsView },
        { " Edit Form ", "accessories-text-editor", QStyle::SP_FileDialogDetailedView },
        { " Favorites ", "emblem-favorite", QStyle::SP_DialogYesButton },
        { " History ", "document-open-recent", QStyle::SP_BrowserReload },
        { " My Forms ", "folder-documents", QStyle::SP_DirHomeIcon },
    };
    // The first page added would raise a tab switch before the window is loaded.
    const QSignalBlocker blocker(form.SSTab);
    for (const Tab &tab : tabs) {
        auto *page = new QWidget;
        page->setMouseTracking(true);
        form.SSTab->addTab(page, controls::picture(tab.icon, tab.fallback), QString::fromLatin1(tab.caption));
    }
    buildExplorer(form);
    buildSearch(form);
    buildFavoritesAndHistory(form);
    buildMyForms(form);
}

void TabPages::buildExplorer(frmMain &form)
{
    LibraryTabControls &tab = form.libraryTab();
    QWidget *page = form.SSTab->widget(0);
    tab.lblQuillory = controls::label(page, "lblQuillory", QStringLiteral("Forms Explorer"));
    QFont heading = tab.lblQuillory->font();
    heading.setPointSize(14);
    heading.setBold(true);
    tab.lblQuillory->setFont(heading);
    placeOnTab(tab.lblQuillory, 7920, 420, 2430, 375);

    tab.HyperLabel1 = new HyperLabel(page);
    tab.HyperLabel1->setObjectName(QStringLiteral("HyperLabel1"));
    tab.HyperLabel1->setCaption(authorsettings::webSiteCaption());
    tab.HyperLabel1->setTarget(authorsettings::webSiteUrl(), HyperLabel::TargetKind::Web);
    placeOnTab(tab.HyperLabel1, 7920, 840, 2640, 255);
    tab.HyperLabel2 = new HyperLabel(page);
    tab.HyperLabel2->setObjectName(QStringLiteral("HyperLabel2"));
    tab.HyperLabel2->setCaption(authorsettings::socialCaption());
    tab.HyperLabel2->setTarget(authorsettings::socialUrl(), HyperLabel::TargetKind::Web);
    placeOnTab(tab.HyperLabel2, 7920, 1110, 2640, 255);

    tab.fmeSubject = controls::frame(page, "fmeSubject", QStringLiteral("Click Category:"));
    placeOnTab(tab.fmeSubject, 120, 420, 7695, 1875);
    struct Category {
        MyButton *LibraryTabControls::*member;
        const char *name;
        const char *caption;
    };
    // Column by column, top to bottom.
    const Category categories[] = {
        { &LibraryTabControls::btnAcknowledgment, "btnAcknowledgment", "Acknowledgment / Jurat" },
        { &LibraryTabControls::btnLaborManagement, "btnLaborManagement", "Labor and Management" },
        { &LibraryTabControls::btnNegotiableInstruments, "btnNegotiableInstruments",
            "Negotiable Instruments" },
        { &LibraryTabControls::btnGratuitousContracts, "btnGratuitousContracts", "Gratuitous Contracts" },
        { &LibraryTabControls::btnPowersofAttorney, "btnPowersofAttorney", "Powers of Attorney" },
        { &LibraryTabControls::btnCorporateForms, "btnCorporateForms", "Corporate Forms" },
        { &LibraryTabControls::btnCriminalActions, "btnCriminalActions", "Criminal Actions" },
        { &LibraryTabControls::btnSpecialContracts, "btnSpecialContracts", "Special Contracts" },
        { &LibraryTabControls::btnAffidavits, "btnAffidavits", "Affidavits" },
        { &LibraryTabControls::btnMortgages, "btnMortgages", "Mortgages" },
        { &LibraryTabControls::btnPartnerships, "btnPartnerships", "Partnerships" },
        { &LibraryTabControls::btnLawPractice, "btnLawPractice", "Law Practice" },
        { &LibraryTabControls::btnPleadings, "btnPleadings", "Pleadings" },
        { &LibraryTabControls::btnMotions, "btnMotions", "Motions" },
        { &LibraryTabControls::btnLease, "btnLease", "Lease" },
        { &LibraryTabControls::btnSales, "btnSales", "Sales" },
    };
    const double columnLeft[] = { 240, 2700, 4740, 6300 };
    const double columnWidth[] = { 2295, 1875, 1395, 1155 };
    const double rowTop[] = { 300, 660, 1020, 1380 };
    for (int i = 0; i < 16; ++i) {
        const Category &category = categories[i];
        MyButton *button = controls::button(
            tab.fmeSubject, category.name, QString::fromLatin1(category.caption), QString());
        twips::place(button, columnLeft[i / 4], rowTop[i % 4], columnWidth[i / 4], 315);
        tab.*category.member = button;
    }

    tab.btnMyForms = controls::button(
        page, "btnMyForms", QStringLiteral("My Forms"), QStringLiteral("Display My Forms"));
    tab.btnMyForms->setPicture(controls::picture("folder-documents", QStyle::SP_DirHomeIcon));
    placeOnTab(tab.btnMyForms, 7920, 1425, 1095, 855);
    tab.cmdSearchAgain = controls::button(
        page, "cmdSearchAgain", QStringLiteral("Search"), QStringLiteral("Go to the Search Page!"));
    placeOnTab(tab.cmdSearchAgain, 9090, 1425, 855, 405);
    tab.cmdAddtoFavs = controls::button(page, "cmdAddtoFavs", QStringLiteral("Favorite"),
        QStringLiteral("Add the Highlighted Form to My Favorites!"));
    placeOnTab(tab.cmdAddtoFavs, 9090, 1875, 855, 405);

    tab.fmeSubCategory = controls::frame(page, "fmeSubCategory", QStringLiteral("Select Sub-Category:"));
    placeOnTab(tab.fmeSubCategory, 120, 2340, 2955, 1755);
    tab.lstSubCategory = list<SortedListBox>(tab.fmeSubCategory, "lstSubCategory");
    tab.lstSubCategory->setAccessibleName(QStringLiteral("Sub-Category"));
    twips::place(tab.lstSubCategory, 180, 300, 2565, 1260);
    // A long name loses its middle, so the language marker at its end, "(Filipino)", stays in view.
    tab.lstSubCategory->setTextElideMode(Qt::ElideMiddle);
    tab.lstSubCategory->setItemDelegate(new FittingItemDelegate(*tab.lstSubCategory));
    // Laid out again when a scroll bar narrows the list, so no entry runs under it.
    tab.lstSubCategory->setResizeMode(QListView::Adjust);
    tab.lstSubCategory->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tab.fmeTitle = controls::frame(page, "fmeTitle", QStringLiteral("Click Title to Display:"));
    placeOnTab(tab.fmeTitle, 3180, 2340, 7395, 1755);
    tab.lstTitle = list<SortedListBox>(tab.fmeTitle, "lstTitle");
    tab.lstTitle->setAccessibleName(QStringLiteral("Title"));
    twips::place(tab.lstTitle, 180, 300, 7035, 1260);
}

void TabPages::buildSearch(frmMain &form)
{
    SearchTabControls &tab = form.searchTab();
    QWidget *page = form.SSTab->widget(1);
    form.searchTab().lblSearch = controls::label(page, "lblSearch", QStringLiteral("Advanced Search"));
    placeOnTab(form.searchTab().lblSearch, 6120, 480, 2835, 375);

    form.searchTab().fmeSearch
        = controls::frame(page, "fmeSearch", QStringLiteral("Enter Word(s) / Phrase to Look For"));
    placeOnTab(form.searchTab().fmeSearch, 120, 420, 5925, 1455);
    tab.cboQuery = controls::editableCombo(form.searchTab().fmeSearch, "cboQuery");
    tab.cboQuery->setAccessibleName(QStringLiteral("Word(s) / Phrase to Look For"));
    tab.cboQuery->lineEdit()->setAccessibleName(tab.cboQuery->accessibleName());
    twips::place(tab.cboQuery, 180, 420, 5565, 375);
    const QString allWords = QStringLiteral("Find Forms with ALL the search words.");
    const QString anyWord = QStringLiteral("Find Forms with ANY or EITHER of the search words.");
    const QString phrase = QStringLiteral("Find Forms containing the ENTIRE PHRASE.");
    tab.optAND = option(form.searchTab().fmeSearch, "optAND", QStringLiteral("All Words"), allWords);
    twips::place(tab.optAND, 180, 960, 1155, 255);
    tab.optOR = option(form.searchTab().fmeSearch, "optOR", QStringLiteral("Any / Either"), anyWord);
    twips::place(tab.optOR, 1440, 960, 1275, 255);
    tab.optPHRASE = option(form.searchTab().fmeSearch, "optPHRASE", QStringLiteral("Phrase"), phrase);
    twips::place(tab.optPHRASE, 2820, 960, 1035, 255);
    tab.optAND->setChecked(true);
    tab.cmdSearch = controls::button(form.searchTab().fmeSearch, "cmdSearch", QStringLiteral("Begin Search"),
        QStringLiteral("Begin Search!"));
    twips::place(tab.cmdSearch, 4020, 900, 1695, 375);
    tab.tmrUpdateSearchGuide = timer(form.searchTab().fmeSearch, "tmrUpdateSearchGuide", 1);

    tab.lblSearchGuide = controls::label(page, "lblSearchGuide", QString());
    placeOnTab(tab.lblSearchGuide, 6120, 780, 4395, 315);
    tab.lblSearchGuide1 = controls::label(page, "lblSearchGuide1", QString());
    tab.lblSearchGuide1->setWordWrap(true);
    tab.lblSearchGuide1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeOnTab(tab.lblSearchGuide1, 6120, 1080, 4395, 795);

    // Covers the heading and the guide until the first key in the query box.
    tab.fmeSearchMode = controls::frame(page, "fmeSearchMode", QStringLiteral("Search Modes:"));
    placeOnTab(tab.fmeSearchMode, 6120, 420, 4455, 1455);
    tab.optAND1 = option(
        tab.fmeSearchMode, "optAND1", QStringLiteral("All Words (Find Forms w/ ALL the words)"), allWords);
    twips::place(tab.optAND1, 240, 300, 3735, 315);
    tab.optOR1 = option(tab.fmeSearchMode, "optOR1",
        QStringLiteral("Any / Either (Find Forms w/ ANY of the words)"), anyWord);
    twips::place(tab.optOR1, 240, 660, 4035, 315);
    tab.optPHRASE1 = option(
        tab.fmeSearchMode, "optPHRASE1", QStringLiteral("Entire Phrase (Find Forms w/ the phrase)"), phrase);
    twips::place(tab.optPHRASE1, 240, 1020, 3735, 315);
    tab.optAND1->setChecked(true);

    tab.fmeSearchResult = controls::frame(page, "fmeSearchResult", QStringLiteral("Search Result!"));
    placeOnTab(tab.fmeSearchResult, 120, 1920, 7395, 1755);
    tab.lstSearch = list<SortedListBox>(tab.fmeSearchResult, "lstSearch");
    tab.lstSearch->setAccessibleName(QStringLiteral("Search Result"));
    twips::place(tab.lstSearch, 180, 300, 7005, 1260);

    tab.lblDisplayHits = controls::label(page, "lblDisplayHits", QStringLiteral("Display Hits"));
    placeOnTab(tab.lblDisplayHits, 7620, 3000, 1635, 315);
    tab.btnPreviousHit = controls::button(page, "btnPreviousHit", QString(), QStringLiteral("Previous Hit"));
    tab.btnPreviousHit->setPicture(controls::picture("go-previous", QStyle::SP_ArrowBack));
    placeOnTab(tab.btnPreviousHit, 7620, 3300, 795, 375);
    tab.btnNextHit = controls::button(page, "btnNextHit", QString(), QStringLiteral("Next Hit"));
    tab.btnNextHit->setPicture(controls::picture("go-next", QStyle::SP_ArrowForward));
    placeOnTab(tab.btnNextHit, 8460, 3300, 795, 375);

    // Holds the terms that hit navigation steps through; never shown.
    tab.cboDisplayHit = new QComboBox(page);
    tab.cboDisplayHit->setObjectName(QStringLiteral("cboDisplayHit"));
    tab.cboDisplayHit->hide();

    form.Timer1 = timer(&form, "Timer1", 300);
    form.Timer2 = timer(&form, "Timer2", 5000);
}

void TabPages::buildFavoritesAndHistory(frmMain &form)
{
    FavoritesHistoryControls &tabs = form.favoritesAndHistory();
    const QString addToFavorites = QStringLiteral("Add the Highlighted Form to My Favorites!");

    QWidget *favorites = form.SSTab->widget(3);
    tabs.lblFavorites = controls::label(favorites, "lblFavorites", QStringLiteral("My Favorite Forms"));
    placeOnTab(tabs.lblFavorites, 240, 420, 4455, 375);
    tabs.lstFavorites = list<SortedListBox>(favorites, "lstFavorites");
    tabs.lstFavorites->setAccessibleName(QStringLiteral("My Favorite Forms"));
    placeOnTab(tabs.lstFavorites, 120, 840, 8700, 1140);
    tabs.cmdRemove = controls::button(favorites, "cmdRemove", QStringLiteral("Remove"),
        QStringLiteral("Remove the Highlighted Form from My Favorites!"));
    placeOnTab(tabs.cmdRemove, 9000, 840, 1335, 405);

    QWidget *history = form.SSTab->widget(4);
    tabs.lblHistory = controls::label(history, "lblHistory", QStringLiteral("Recently Opened Forms"));
    placeOnTab(tabs.lblHistory, 240, 420, 4455, 375);
    tabs.lstHistory = list<QListWidget>(history, "lstHistory");
    tabs.lstHistory->setAccessibleName(QStringLiteral("Recently Opened Forms"));
    placeOnTab(tabs.lstHistory, 120, 840, 8700, 1140);
    tabs.cmdAddtoFavs2
        = controls::button(history, "cmdAddtoFavs2", QStringLiteral("Favorite"), addToFavorites);
    placeOnTab(tabs.cmdAddtoFavs2, 9000, 840, 1335, 405);
    tabs.cmdClearHist = controls::button(
        history, "cmdClearHist", QStringLiteral("Clear"), QStringLiteral("Clear the History List!"));
    placeOnTab(tabs.cmdClearHist, 9000, 1290, 1335, 405);
}

void TabPages::buildMyForms(frmMain &form)
{
    MyFormsTabControls &tab = form.myFormsTab();
    QWidget *page = form.SSTab->widget(5);
    QFont editFont(QStringLiteral("Arial"));
    editFont.setPointSizeF(11.25);

    tab.frmSubCategory = controls::frame(page, "frmSubCategory", QStringLiteral("Click Category:"));
    placeOnTab(tab.frmSubCategory, 120, 420, 3030, 1740);
    tab.lstMySubCategory = list<SortedListBox>(tab.frmSubCategory, "lstMySubCategory");
    tab.lstMySubCategory->setAccessibleName(QStringLiteral("My Form Category"));
    twips::place(tab.lstMySubCategory, 180, 300, 2655, 1260);

    // Declared before fmeMyTitle so that the title frame lies in front of them and covers them.
    tab.Frame6 = controls::frame(page, "Frame6", QStringLiteral("My Form's Title:"));
    placeOnTab(tab.Frame6, 3240, 420, 6165, 840);
    tab.txtMyTitle = new QLineEdit(tab.Frame6);
    tab.txtMyTitle->setObjectName(QStringLiteral("txtMyTitle"));
    tab.txtMyTitle->setAccessibleName(QStringLiteral("My Form's Title"));
    tab.txtMyTitle->setFont(editFont);
    twips::place(tab.txtMyTitle, 180, 300, 5835, 375);

    tab.Frame5 = controls::frame(page, "Frame5", QStringLiteral("My Form's Category:"));
    placeOnTab(tab.Frame5, 3240, 1300, 3930, 860);
    tab.cboMySubCategory = controls::editableCombo<SortedComboBox>(tab.Frame5, "cboMySubCategory");
    tab.cboMySubCategory->setAccessibleName(QStringLiteral("My Form's Category"));
    tab.cboMySubCategory->lineEdit()->setAccessibleName(tab.cboMySubCategory->accessibleName());
    tab.cboMySubCategory->setFont(editFont);
    twips::place(tab.cboMySubCategory, 180, 300, 3555, 375);

    tab.fmeImport = controls::frame(page, "fmeImport", QString());
    placeOnTab(tab.fmeImport, 7260, 1300, 2130, 860);
    tab.btnImport = controls::button(tab.fmeImport, "btnImport", QStringLiteral("Open Document"),
        QStringLiteral("Open / Import .DOC, .RTF or .TXT File from Disk"));
    twips::place(tab.btnImport, 180, 300, 1755, 375);

    tab.fmeMyTitle = controls::frame(page, "fmeMyTitle", QStringLiteral("Click Title:"));
    placeOnTab(tab.fmeMyTitle, 3240, 420, 6150, 1740);
    tab.lstMyTitle = list<SortedListBox>(tab.fmeMyTitle, "lstMyTitle");
    tab.lstMyTitle->setAccessibleName(QStringLiteral("My Form Title"));
    twips::place(tab.lstMyTitle, 180, 300, 5775, 1260);

    struct Button {
        MyButton *MyFormsTabControls::*member;
        const char *name;
        const char *caption;
        const char *toolTip;
        double top;
        double height;
    };
    // Add and Update share one place, and so do Delete and Cancel: only one of a pair shows.
    const Button buttons[] = {
        { &MyFormsTabControls::btnNew, "btnNew", "New", "Make New Form", 525, 405 },
        { &MyFormsTabControls::btnEdit, "btnEdit", "Edit", "Edit Title & Category", 960, 375 },
        { &MyFormsTabControls::btnAddNew, "btnAddNew", "Add", "Add Form to the Collection", 1365, 375 },
        { &MyFormsTabControls::btnUpdate, "btnUpdate", "Update", "Update / Save Changes to the Current Form",
            1365, 375 },
        { &MyFormsTabControls::btnDelete, "btnDelete", "Delete", "Delete Current Form from the Collection",
            1770, 375 },
        { &MyFormsTabControls::btnCancelNew, "btnCancelNew", "Cancel", "Cancel New Form", 1770, 375 },
    };
    for (const Button &row : buttons) {
        MyButton *button = controls::button(
            page, row.name, QString::fromLatin1(row.caption), QString::fromLatin1(row.toolTip));
        placeOnTab(button, 9480, row.top, 1095, row.height);
        tab.*row.member = button;
    }

    const QColor darkBlue(0, 0, 0xC0);
    for (QGroupBox *frame : { tab.frmSubCategory, tab.fmeMyTitle, tab.Frame6, tab.Frame5 }) {
        QFont captionFont(QStringLiteral("Arial"), 9);
        frame->setFont(captionFont);
        frame->setStyleSheet(QStringLiteral("QGroupBox::title { color: %1; }").arg(darkBlue.name()));
    }
}
