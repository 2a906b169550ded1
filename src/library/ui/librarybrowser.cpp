#include "librarybrowser.h"

#include "chosenentry.h"
#include "dialogseam.h"
#include "frmmain.h"
#include "librarylookups.h"
#include "listclickevents.h"
#include "listrepeats.h"
#include "mybutton.h"
#include "richtextbox.h"
#include "searchbuffer.h"
#include "sortedlists.h"

#include <QComboBox>
#include <QTabWidget>

namespace {

constexpr int kMyFormsTab = 5;

} // namespace

const QList<LibraryBrowser::Category> &LibraryBrowser::categories()
{
    // Three captions differ from the category text; the text is what the rows store.
    static const QList<Category> table {
        { &LibraryTabControls::btnAcknowledgment, "Acknowledgment / Jurat" },
        { &LibraryTabControls::btnLaborManagement, "Labor-Management" },
        { &LibraryTabControls::btnNegotiableInstruments, "Negotiable Instruments" },
        { &LibraryTabControls::btnGratuitousContracts, "Gratuitous Contracts" },
        { &LibraryTabControls::btnPowersofAttorney, "Power of Attorney" },
        { &LibraryTabControls::btnCorporateForms, "Corporations" },
        { &LibraryTabControls::btnCriminalActions, "Criminal Actions" },
        { &LibraryTabControls::btnSpecialContracts, "Special Contracts" },
        { &LibraryTabControls::btnAffidavits, "Affidavits" },
        { &LibraryTabControls::btnMortgages, "Mortgages" },
        { &LibraryTabControls::btnPartnerships, "Partnerships" },
        { &LibraryTabControls::btnLawPractice, "Law Practice" },
        { &LibraryTabControls::btnPleadings, "Pleadings" },
        { &LibraryTabControls::btnMotions, "Motions" },
        { &LibraryTabControls::btnLease, "Lease" },
        { &LibraryTabControls::btnSales, "Sales" },
        { &LibraryTabControls::btnMyForms, "My Forms" },
    };
    return table;
}

LibraryBrowser::LibraryBrowser(frmMain &form)
    : QObject(&form)
    , m_form(form)
{
    for (const Category &category : categories())
        connect(form.libraryTab().*category.button, &MyButton::Click, this,
            [this, &category] { CategoryClick(category); });
    connect(&form, &frmMain::LoadSubCategories, this, &LibraryBrowser::LoadSubCategories);
    connect(ListClickEvents::of(form.libraryTab().lstSubCategory), &ListClickEvents::Click, this,
        &LibraryBrowser::lstSubCategory_Click);
    connect(ListClickEvents::of(form.libraryTab().lstTitle), &ListClickEvents::Click, this,
        &LibraryBrowser::lstTitle_Click);
}

void LibraryBrowser::CategoryClick(const Category &category)
{
    ReleaseCategoryButtons();
    (m_form.libraryTab().*category.button)->setValue(true);
    m_form.CurrentCategory = QString::fromUtf8(category.category);
    LoadSubCategories();
}

void LibraryBrowser::DisplayMyForms()
{
    CategoryClick(categories().constLast());
}

void LibraryBrowser::ReleaseCategoryButtons()
{
    for (const Category &category : categories())
        (m_form.libraryTab().*category.button)->setValue(false);
}

void LibraryBrowser::LoadSubCategories()
{
    SortedListBox *list = m_form.libraryTab().lstSubCategory;
    list->clear();
    for (const QString &subCategory : LibraryLookups(m_form.database()).subCategories(m_form.CurrentCategory))
        list->AddItem(subCategory);
    RemoveDuplicates(list);

    if (list->count() > 0) {
        list->setCurrentRow(0);
        lstSubCategory_Click();
        return;
    }
    const dialogs::Answer answer
        = dialogs::msgBox(QStringLiteral("Would you like to add a new Form to your Collection?   "),
            dialogs::Question, QStringLiteral("Quillory PRO"));
    if (answer != dialogs::Answer::Yes)
        return;
    m_form.SSTab->setCurrentIndex(kMyFormsTab);
    emit m_form.StartNewMyForm();
}

void LibraryBrowser::lstSubCategory_Click()
{
    m_form.searchTab().cboQuery->clearEditText();
    SortedListBox *list = m_form.libraryTab().lstTitle;
    list->clear();
    const QStringList titles
        = LibraryLookups(m_form.database())
              .titles(m_form.CurrentCategory, chosenEntry(m_form.libraryTab().lstSubCategory));
    for (const QString &title : titles)
        list->AddItem(title);
    RemoveDuplicates(list);
}

void LibraryBrowser::lstTitle_Click()
{
    OpenLibraryForm();
    m_form.txtContent->setFocus();
}

void LibraryBrowser::OpenLibraryForm()
{
    const QString title = chosenEntry(m_form.libraryTab().lstTitle);
    if (!title.isEmpty()) {
        resetSearchBuffer(m_form);
        if (const std::optional<QByteArray> content = LibraryLookups(m_form.database()).content(title))
            m_form.txtContent->setTextRTF(*content);
        m_form.favoritesAndHistory().lstHistory->addItem(title);
    }
    emit m_form.HideHitNavigation();
}
