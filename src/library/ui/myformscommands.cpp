#include "myformscommands.h"

#include "clickwiring.h"
#include "dialogseam.h"
#include "formstable.h"
#include "frmmain.h"
#include "mybutton.h"
#include "myformslookups.h"
#include "myformspanel.h"
#include "richtextbox.h"
#include "sortedlists.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

constexpr int kMyFormsTab = 5;
const QString kNewFormFont = QStringLiteral("Times New Roman");
constexpr double kNewFormFontSize = 12;

void inform(const QString &text)
{
    dialogs::msgBox(text, dialogs::Information, myforms::kMessageTitle);
}

bool ask(const QString &text)
{
    return dialogs::msgBox(text, dialogs::Question, myforms::kMessageTitle) == dialogs::Answer::Yes;
}

} // namespace

MyFormsCommands::MyFormsCommands(frmMain &form, MyFormsPanel &panel, ShownDocument &document)
    : QObject(&form)
    , m_form(form)
    , m_tab(form.myFormsTab())
    , m_panel(panel)
    , m_document(document)
{
    wiring::connectClicks(this,
        {
            { m_tab.btnNew, &MyFormsCommands::btnNew_Click },
            { m_tab.btnAddNew, &MyFormsCommands::btnAddNew_Click },
            { m_tab.btnUpdate, &MyFormsCommands::btnUpdate_Click },
            { m_tab.btnCancelNew, &MyFormsCommands::btnCancelNew_Click },
            { m_tab.btnDelete, &MyFormsCommands::btnDelete_Click },
            { form.menus().mnuAddToMyForms, &MyFormsCommands::mnuAddToMyForms_Click },
        });
    connect(&form, &frmMain::AddtoMyForms, this, &MyFormsCommands::AddtoMyForms);
    connect(&form, &frmMain::StartNewMyForm, this, &MyFormsCommands::StartNewMyForm);
}

void MyFormsCommands::btnNew_Click()
{
    StartNewMyForm();
}

void MyFormsCommands::StartNewMyForm()
{
    m_panel.setLayout(MyFormsPanel::Layout::NewForm);
    m_tab.txtMyTitle->clear();
    m_tab.cboMySubCategory->setEditText(QString());
    RichTextBox *editor = m_form.txtMyContent;
    editor->setText(QString());
    editor->setSelFontName(kNewFormFont);
    editor->setSelFontSize(kNewFormFontSize);
    {
        // Showing the font does not apply it again.
        const QSignalBlocker fonts(m_form.editToolBar().cboFonts);
        const QSignalBlocker sizes(m_form.editToolBar().cboFontSize);
        m_form.editToolBar().cboFonts->setCurrentText(kNewFormFont);
        m_form.editToolBar().cboFontSize->setCurrentText(QString::number(kNewFormFontSize));
    }
    m_tab.txtMyTitle->setFocus();
    m_form.NewMyFormMode = true;
    m_form.MyFormLoaded = false;
    emit m_form.ResetMyFormUndo();
}

void MyFormsCommands::btnAddNew_Click()
{
    InsertNewMyForm();
}

bool MyFormsCommands::InsertNewMyForm()
{
    const QString title = m_tab.txtMyTitle->text();
    const QString subCategory = m_tab.cboMySubCategory->currentText();
    const auto findTitle = [this, &title]() -> std::optional<myforms::TitleOwner> {
        std::optional<MyFormRow> owner = MyFormsLookups(m_form.database()).titleOwner(title);
        m_panel.setRecordInHand(owner);
        if (!owner)
            return std::nullopt;
        return myforms::TitleOwner { owner->Title, owner->SubCategory };
    };
    if (!passes(myforms::checkNewForm(title, findTitle, subCategory, m_form.txtMyContent->Text())))
        return false;

    FormRecord record;
    record.Category = myforms::kCategory;
    record.SubCategory = subCategory;
    record.Title = title;
    record.Content = m_form.txtMyContent->TextRTF();
    FormsTable table(m_form.database());
    if (table.addNew(record) == 0) {
        // The new form stays in the panel, in the new-form layout, for another try.
        dialogs::msgBox(
            myforms::notStoredMessage(title, table.lastFailure()), dialogs::Critical, myforms::kMessageTitle);
        m_tab.txtMyTitle->setFocus();
        return false;
    }
    m_document.setDocumentSaved(true);
    m_panel.LoadMyForms();
    m_panel.lstMyTitle_Click();
    m_form.NewMyFormMode = false;
    emit m_form.ClearMyFormUndo();
    return true;
}

bool MyFormsCommands::passes(const myforms::CheckResult &result)
{
    QWidget *mend = nullptr;
    switch (result.check) {
    case myforms::Check::Passed:
        return true;
    case myforms::Check::NoTitle:
    case myforms::Check::TitleHidden:
    case myforms::Check::TitleTooLong:
    case myforms::Check::TitleUsed:
        mend = m_tab.txtMyTitle;
        break;
    case myforms::Check::NoCategory:
        mend = m_tab.cboMySubCategory;
        break;
    case myforms::Check::EmptyForm:
        mend = m_form.txtMyContent;
        break;
    }
    inform(myforms::checkMessage(result));
    mend->setFocus();
    return false;
}

void MyFormsCommands::btnUpdate_Click()
{
    if (m_tab.lstMySubCategory->count() == 0) {
        btnAddNew_Click();
        return;
    }
    const QString title = m_tab.txtMyTitle->text();
    const QString subCategory = m_tab.cboMySubCategory->currentText();
    if (!passes(myforms::checkUpdate(title, subCategory, m_form.txtMyContent->Text())))
        return;
    // Two rows with one title would leave the second unreachable: every form opens by its title.
    if (!m_panel.titleFree(title))
        return;

    if (ask(myforms::kSaveChanges)) {
        const std::optional<MyFormRow> &inHand = m_panel.recordInHand();
        FormEdit edit;
        edit.Category = myforms::kCategory;
        edit.SubCategory = subCategory;
        edit.Title = title;
        edit.Content = m_form.txtMyContent->TextRTF();
        // The edits stay in the panel, as they are, for a second Update.
        if (!inHand || !inHand->isUserForm()) {
            m_panel.reportWriteFailure(title, DatabaseFailure::NoRow);
            return;
        }
        FormsTable table(m_form.database());
        if (!table.update(inHand->rowid, edit)) {
            m_panel.reportWriteFailure(title, table.lastFailure());
            return;
        }
        m_document.setDocumentSaved(true);
    }
    m_panel.LoadMyForms();
    m_form.NewMyFormMode = false;
    emit m_form.ClearMyFormUndo();
}

void MyFormsCommands::btnCancelNew_Click()
{
    m_panel.LoadMyForms();
    m_panel.lstMyTitle_Click();
}

void MyFormsCommands::btnDelete_Click()
{
    if (m_tab.lstMySubCategory->count() == 0) {
        inform(myforms::kNoFormFound);
        return;
    }
    if (!ask(myforms::kDeleteForm))
        return;
    const std::optional<MyFormRow> &inHand = m_panel.recordInHand();
    if (inHand && inHand->isUserForm() && !FormsTable(m_form.database()).remove(inHand->rowid)) {
        dialogs::msgBox(myforms::notDeletedMessage(inHand->Title), dialogs::Critical, myforms::kMessageTitle);
        return;
    }
    m_tab.txtMyTitle->clear();
    m_tab.cboMySubCategory->setEditText(QString());
    m_form.txtMyContent->setText(QString());
    m_tab.lstMyTitle->clear();
    m_panel.LoadMyForms();
    m_panel.lstMyTitle_Click();
    m_document.setDocumentSaved(true);
}

void MyFormsCommands::AddtoMyForms()
{
    if (m_form.SSTab->currentIndex() == kMyFormsTab) {
        if (!m_tab.btnUpdate->isHidden())
            btnUpdate_Click();
        else
            InsertNewMyForm();
    } else {
        m_form.SSTab->setCurrentIndex(kMyFormsTab);
        // A shown form whose changes could not be written back stays as it is, not replaced by the
        // copied document.
        if (m_panel.lstMySubCategory_Click()) {
            btnNew_Click();
            m_form.txtMyContent->setTextRTF(m_form.txtContent->TextRTF());
            InsertNewMyForm();
        }
    }
    m_document.setDocumentSaved(false);
}

void MyFormsCommands::mnuAddToMyForms_Click()
{
    AddtoMyForms();
}
