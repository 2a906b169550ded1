#include "myformspanel.h"

#include "chosenentry.h"
#include "dialogseam.h"
#include "formstable.h"
#include "frmmain.h"
#include "librarylookups.h"
#include "listclickevents.h"
#include "listrepeats.h"
#include "mybutton.h"
#include "richtextbox.h"
#include "sortedlists.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr int kEnterKey = 13;

} // namespace

MyFormsPanel::MyFormsPanel(frmMain &form)
    : QObject(&form)
    , m_form(form)
    , m_tab(form.myFormsTab())
{
    connect(&form, &frmMain::LoadMyForms, this, &MyFormsPanel::LoadMyForms);
    connect(ListClickEvents::of(m_tab.lstMySubCategory), &ListClickEvents::Click, this,
        &MyFormsPanel::lstMySubCategory_Click);
    connect(ListClickEvents::of(m_tab.lstMyTitle), &ListClickEvents::Click, this,
        &MyFormsPanel::lstMyTitle_Click);
    connect(m_tab.lstMyTitle, &QListWidget::itemDoubleClicked, this, &MyFormsPanel::lstMyTitle_DblClick);
    connect(m_tab.btnEdit, &MyButton::Click, this, &MyFormsPanel::btnEdit_Click);
    connect(form.txtMyContent, &RichTextBox::Click, this, &MyFormsPanel::txtMyContent_Click);
    m_tab.txtMyTitle->installEventFilter(this);
    // An editable combo box takes the keys itself, as the focused widget, and hands them to its line
    // edit directly, past any filter there.
    m_tab.cboMySubCategory->installEventFilter(this);
}

bool MyFormsPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const int keyCode
            = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ? kEnterKey : key->key();
        const Qt::KeyboardModifiers held = key->modifiers();
        const int shift = (held & Qt::ShiftModifier ? 1 : 0) | (held & Qt::ControlModifier ? 2 : 0)
            | (held & Qt::AltModifier ? 4 : 0);
        if (watched == m_tab.txtMyTitle)
            txtMyTitle_KeyDown(keyCode, shift);
        else if (watched == m_tab.cboMySubCategory)
            cboMySubCategory_KeyDown(keyCode, shift);
    }
    return QObject::eventFilter(watched, event);
}

void MyFormsPanel::setRecordInHand(std::optional<MyFormRow> row)
{
    m_inHand = std::move(row);
}

void MyFormsPanel::setLayout(Layout layout)
{
    const bool browse = layout == Layout::Browse;
    const bool storedForm = browse || layout == Layout::Edit;
    m_tab.fmeMyTitle->setVisible(browse);
    m_tab.btnNew->show();
    m_tab.btnEdit->setVisible(browse);
    m_tab.btnUpdate->setVisible(storedForm);
    m_tab.btnDelete->setVisible(storedForm);
    m_tab.btnAddNew->setVisible(layout == Layout::NewForm || layout == Layout::Empty);
    m_tab.btnCancelNew->setVisible(layout == Layout::NewForm);
}

void MyFormsPanel::LoadMyForms()
{
    SortedListBox *subCategories = m_tab.lstMySubCategory;
    SortedComboBox *box = m_tab.cboMySubCategory;
    subCategories->clear();
    // Clearing an editable box's list also clears its text, which the panel keeps.
    const QString boxText = box->currentText();
    box->clear();
    box->setEditText(boxText);

    const QStringList stored = LibraryLookups(m_form.database()).subCategories(myforms::kCategory);
    m_inHand.reset();
    for (const QString &subCategory : stored) {
        subCategories->AddItem(subCategory);
        box->AddItem(subCategory);
    }
    RemoveDuplicates(subCategories);
    RemoveDuplicates(box);
    box->setEditText(boxText);

    if (subCategories->count() == 0) {
        setLayout(Layout::Empty);
        m_form.MyFormLoaded = false;
        return;
    }
    m_tab.fmeMyTitle->show();
    subCategories->setCurrentRow(0);
    // No record is in hand, so this writes nothing back.
    lstMySubCategory_Click();
    setLayout(Layout::Browse);
}

bool MyFormsPanel::writeBack()
{
    const QString title = m_tab.txtMyTitle->text();
    if (!m_form.MyFormLoaded || title.isEmpty() || !m_inHand || !m_inHand->isUserForm())
        return true;
    const QByteArray rtf = m_form.txtMyContent->TextRTF();
    if (title == m_shownTitle && rtf == m_shownRtf)
        return true;
    if (!titleFree(title))
        return false;
    FormEdit edit;
    edit.Title = title;
    edit.Content = rtf;
    FormsTable table(m_form.database());
    if (!table.update(m_inHand->rowid, edit)) {
        reportWriteFailure(title, table.lastFailure());
        return false;
    }
    m_shownTitle = title;
    m_shownRtf = rtf;
    return true;
}

bool MyFormsPanel::titleFree(const QString &title)
{
    const qint64 own = m_inHand ? m_inHand->rowid : 0;
    const std::optional<MyFormRow> owner = MyFormsLookups(m_form.database()).titleOwner(title, own);
    if (!owner)
        return true;
    dialogs::msgBox(myforms::titleUsedMessage({ owner->Title, owner->SubCategory }), dialogs::Information,
        myforms::kMessageTitle);
    m_tab.txtMyTitle->setFocus();
    return false;
}

void MyFormsPanel::reportWriteFailure(const QString &title, DatabaseFailure why)
{
    if (why == DatabaseFailure::TitleUsed) {
        // The file refused a title held by another row that the lookup did not find.
        if (titleFree(title)) {
            dialogs::msgBox(
                myforms::updateFailedMessage(title), dialogs::Information, myforms::kMessageTitle);
            m_tab.txtMyTitle->setFocus();
        }
        return;
    }
    dialogs::msgBox(myforms::notWrittenBackMessage(title, why), dialogs::Exclamation, myforms::kMessageTitle);
    m_tab.txtMyTitle->setFocus();
}

void MyFormsPanel::restoreSubCategory(const QString &subCategory)
{
    SortedListBox *list = m_tab.lstMySubCategory;
    const QList<QListWidgetItem *> found
        = list->findItems(subCategory, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!found.isEmpty())
        list->setCurrentItem(found.first());
}

bool MyFormsPanel::lstMySubCategory_Click()
{
    if (!writeBack()) {
        restoreSubCategory(m_inHand->SubCategory);
        return false;
    }

    SortedListBox *titles = m_tab.lstMyTitle;
    titles->clear();
    const QStringList stored
        = LibraryLookups(m_form.database()).titles(myforms::kCategory, chosenEntry(m_tab.lstMySubCategory));
    m_inHand.reset();
    for (const QString &title : stored)
        titles->AddItem(title);
    RemoveDuplicates(titles);

    if (m_tab.lstMySubCategory->count() == 0) {
        m_form.MyFormLoaded = false;
        setLayout(Layout::Bare);
    } else {
        m_tab.fmeMyTitle->show();
        if (titles->count() > 0)
            titles->setCurrentRow(0);
        // Choosing an entry by code raises no click; the first title is shown here, also when the
        // choice did not change.
        lstMyTitle_Click();
        setLayout(Layout::Browse);
    }
    m_form.NewMyFormMode = false;
    return true;
}

void MyFormsPanel::lstMyTitle_Click()
{
    const QString title = chosenEntry(m_tab.lstMyTitle);
    if (!title.isEmpty()) {
        m_inHand = MyFormsLookups(m_form.database()).formByTitle(title);
        if (m_inHand) {
            m_tab.txtMyTitle->setText(m_inHand->Title);
            m_tab.cboMySubCategory->setEditText(m_inHand->SubCategory);
            m_form.txtMyContent->setTextRTF(m_inHand->Content);
            m_shownTitle = m_inHand->Title;
            m_shownRtf = m_form.txtMyContent->TextRTF();
        }
    }
    m_form.txtMyContent->setFocus();

    if (m_tab.lstMySubCategory->count() == 0) {
        m_form.MyFormLoaded = false;
        setLayout(Layout::Empty);
    } else {
        m_form.MyFormLoaded = true;
        setLayout(Layout::Browse);
        emit m_form.HideHitNavigation();
    }
    m_form.NewMyFormMode = false;
    // After the editor's change event, so that the shown form is the history's only snapshot.
    emit m_form.ResetMyFormUndo();
}

void MyFormsPanel::lstMyTitle_DblClick()
{
    btnEdit_Click();
}

void MyFormsPanel::btnEdit_Click()
{
    m_tab.fmeMyTitle->hide();
    if (m_form.NewMyFormMode)
        setLayout(Layout::NewForm);
    else if (!m_form.MyFormLoaded)
        setLayout(Layout::Empty);
    else
        setLayout(Layout::Edit);
}

void MyFormsPanel::txtMyContent_Click()
{
    btnEdit_Click();
}

void MyFormsPanel::txtMyTitle_KeyDown(int keyCode, int)
{
    if (keyCode == kEnterKey)
        m_tab.cboMySubCategory->setFocus();
}

void MyFormsPanel::cboMySubCategory_KeyDown(int keyCode, int)
{
    if (keyCode == kEnterKey)
        m_form.txtMyContent->setFocus();
}
