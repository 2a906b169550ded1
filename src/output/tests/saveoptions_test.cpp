#include "outputfixture.h"

#include "frmsave.h"
#include "mybutton.h"

#include <QLabel>

namespace {

const QString kAddText
    = QStringLiteral("Add the Form to the My Forms Collection. It may then be opened and searched "
                     "for just like any other Form or Template in the collection.");

class SaveOptionsTest : public OutputTest {
protected:
    void SetUp() override
    {
        OutputTest::SetUp();
        // Save is offered only for a document with text.
        window->txtContent->setText(QStringLiteral("Deed"));
    }

    // Shows the window through the command, lets work act on it, and returns whether it was shown
    // and gone afterwards.
    bool showAndAct(const WindowControl &command, std::function<void(frmSave *)> work)
    {
        QPointer<frmSave> shown;
        bool appeared = false;
        whenModal([&](QWidget *modal) {
            appeared = true;
            shown = qobject_cast<frmSave *>(modal);
            ASSERT_NE(shown, nullptr);
            work(shown);
        });
        click(command);
        if (!appeared)
            QCoreApplication::processEvents(); // the check runs here, not in a later test
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return appeared && shown.isNull();
    }
};

TEST_F(SaveOptionsTest, ThirdButtonFollowsTheMyFormsState)
{
    const struct {
        int tab;
        bool updateShown;
        QString caption;
        QString label;
    } cases[] = {
        { 2, true, "Add to My Forms", kAddText },
        { 5, true, "Update Document",
            "Update / Save Changes to the Current Form / Template. It may then be opened and searched for "
            "just like "
            "any other Form or Template." },
        { 5, false, "Add as New Form", kAddText },
    };
    for (const auto &c : cases) {
        showTab(c.tab);
        window->myFormsTab().btnUpdate->setHidden(!c.updateShown);
        EXPECT_TRUE(showAndAct(&MainMenus::mnuSave, [&](frmSave *save) {
            EXPECT_EQ(save->windowTitle(), "Save Options:");
            EXPECT_EQ(save->btnAddtoMyForms->Caption(), c.caption);
            EXPECT_EQ(save->Label2->text(), c.label);
            save->btnCancel->click();
        }));
    }
    EXPECT_TRUE(called.isEmpty());
}

TEST_F(SaveOptionsTest, EachButtonHandsOverWithTheWindowHidden)
{
    const struct {
        MyButton *frmSave::*button;
        void (frmMain::*procedure)();
        const char *name;
    } cases[] = {
        { &frmSave::bntSaveWord, &frmMain::SaveAsMSDoc, "SaveAsMSDoc" },
        { &frmSave::btnSaveRTF, &frmMain::SavetoDisk, "SavetoDisk" },
        { &frmSave::btnAddtoMyForms, &frmMain::AddtoMyForms, "AddtoMyForms" },
    };
    for (const auto &c : cases) {
        const QString procedure = QString::fromLatin1(c.name);
        QStringList seen;
        QObject::disconnect(window.get(), c.procedure, nullptr, nullptr);
        QObject::connect(window.get(), c.procedure, window.get(), [&] {
            const QWidget *modal = QApplication::activeModalWidget();
            seen.append(procedure + (modal && modal->isVisible() ? " over a window" : ""));
        });
        EXPECT_TRUE(
            showAndAct(&LeftToolBarControls::btnSave, [&](frmSave *save) { (save->*c.button)->click(); }));
        QObject::disconnect(window.get(), c.procedure, nullptr, nullptr);
        EXPECT_EQ(seen, QStringList { procedure });
    }
}

TEST_F(SaveOptionsTest, RtfButtonSavesToTheKnownPathWithoutADialog)
{
    showTab(2);
    window->txtContent->setText(QStringLiteral("Deed"));
    window->document().setDocumentPath(folder.filePath(QStringLiteral("deed.rtf")));
    showAndAct(&MainMenus::mnuSave, [](frmSave *save) { save->btnSaveRTF->click(); });
    EXPECT_TRUE(fake.fileDialogs().isEmpty());
    EXPECT_TRUE(QFile::exists(window->document().DocumentPath()));
}

TEST_F(SaveOptionsTest, CloseBoxSavesNothing)
{
    window->document().setDocumentSaved(false);
    EXPECT_TRUE(showAndAct(&MainMenus::mnuSave, [](frmSave *save) { save->close(); }));
    EXPECT_TRUE(called.isEmpty());
    EXPECT_TRUE(fake.fileDialogs().isEmpty());
    EXPECT_FALSE(window->document().DocumentSaved());
}

} // namespace
