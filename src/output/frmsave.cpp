#include "frmsave.h"

#include "controlfactory.h"
#include "frmmain.h"
#include "mybutton.h"
#include "twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>

namespace {

constexpr int kMyFormsTab = 5;

} // namespace

frmSave::frmSave(frmMain &main)
    : FixedDialog("frmSave", QStringLiteral("Save Options:"), 4785, 4860)
    , m_main(main)
{
    MyButton1 = controls::button(this, "MyButton1", QString(), QString());
    MyButton1->setEnabled(false);
    MyButton1->setAccessibleName(QStringLiteral("Save Options"));
    twips::place(MyButton1, 120, 120, 600, 4080);

    Frame3 = choice("Frame3", 60, bntSaveWord, "bntSaveWord", QStringLiteral("Save as .DOC File"), Label3,
        "Label3",
        QStringLiteral(
            "Save the Form in Microsoft® Word® Document Format. This requires that you have LibreOffice "
            "Writer intalled in your computer system."));
    Frame1 = choice("Frame1", 1440, btnSaveRTF, "btnSaveRTF", QStringLiteral("Save as .RTF File"), Label1,
        "Label1",
        QStringLiteral(
            "Use if you don't have LibreOffice Writer. This saves the Form in a universal document format "
            "that may be opened in any word processor."));
    Frame2 = choice("Frame2", 2820, btnAddtoMyForms, "btnAddtoMyForms", QStringLiteral("Add to My Forms"),
        Label2, "Label2",
        QStringLiteral(
            "Add the Form to the My Forms Collection. It may then be opened and searched for just like any "
            "other Form or Template in the collection."));
    btnCancel = controls::button(this, "btnCancel", QStringLiteral("Cancel"), QString());
    twips::place(btnCancel, 3465, 4320, 1200, 375);

    connect(bntSaveWord, &MyButton::Click, this, &frmSave::bntSaveWord_Click);
    connect(btnSaveRTF, &MyButton::Click, this, &frmSave::btnSaveRTF_Click);
    connect(btnAddtoMyForms, &MyButton::Click, this, &frmSave::btnAddtoMyForms_Click);
    connect(btnCancel, &MyButton::Click, this, &frmSave::btnCancel_Click);
    Form_Load();
}

QGroupBox *frmSave::choice(const char *frameName, double top, MyButton *&button, const char *buttonName,
    const QString &caption, QLabel *&label, const char *labelName, const QString &text)
{
    QGroupBox *frame = controls::frame(this, frameName, QString());
    twips::place(frame, 840, top, 3825, 1320);
    button = controls::button(frame, buttonName, caption, QString());
    twips::place(button, 120, 180, 3585, 375);
    label = controls::label(frame, labelName, text);
    button->setAccessibleDescription(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    twips::place(label, 120, 630, 3585, 630);
    return frame;
}

void frmSave::Form_Load()
{
    centreOnScreen();
    if (m_main.SSTab->currentIndex() != kMyFormsTab)
        return;
    if (!m_main.myFormsTab().btnUpdate->isHidden()) {
        btnAddtoMyForms->setCaption(QStringLiteral("Update Document"));
        Label2->setText(
            QStringLiteral("Update / Save Changes to the Current Form / Template. It may then be opened "
                           "and searched for just like any other Form or Template."));
    } else {
        btnAddtoMyForms->setCaption(QStringLiteral("Add as New Form"));
    }
}

void frmSave::bntSaveWord_Click()
{
    handOver(&frmMain::SaveAsMSDoc);
}

void frmSave::btnSaveRTF_Click()
{
    handOver(&frmMain::SavetoDisk);
}

void frmSave::btnAddtoMyForms_Click()
{
    handOver(&frmMain::AddtoMyForms);
}

void frmSave::handOver(void (frmMain::*procedure)())
{
    // Hidden first, so that the procedure's own dialogs and messages stand alone.
    hide();
    emit(m_main.*procedure)();
    close();
}

void ShowSaveOptions(frmMain &main)
{
    const QPointer<frmSave> window = new frmSave(main);
    window->exec();
    // Each show loads a fresh window.
    delete window.data();
}
