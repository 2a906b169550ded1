#include "desktopidentity.h"
#include "dialogseam.h"
#include "fakedialogs.h"
#include "fakewordprocessor.h"
#include "fontdialog.h"
#include "frmabout.h"
#include "frmcontact.h"
#include "frmmain.h"
#include "frmpagesetup.h"
#include "frmsave.h"
#include "frmtheme.h"
#include "helpwindow.h"
#include "hyperlabel.h"
#include "mnemonics.h"
#include "mybutton.h"
#include "richtextbox.h"
#include "showndocument.h"
#include "subsystems.h"
#include "testdatabase.h"
#include "testio.h"
#include "testpaths.h"
#include "windowtest.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QProcess>
#include <QRegion>
#include <QSet>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Docks showed a generic icon and could not group the window with its menu entry: the window had
// no icon and its class ("Quillory PRO") was not the entry's name.
TEST(DesktopIdentity, WindowsCarryTheIconAndTheClassOfTheDesktopEntry)
{
    desktopidentity::apply();
    EXPECT_EQ(QGuiApplication::desktopFileName(), "org.example.Zendrell");
    EXPECT_EQ(QApplication::applicationName(), "org.example.Zendrell"); // X11's window class
    QWidget window;
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_FALSE(window.windowIcon().pixmap(48, 48).isNull());

    QSettings entry(
        testpaths::sourceDir() + "/src/app/install/org.example.Zendrell.desktop", QSettings::IniFormat);
    entry.beginGroup("Desktop Entry");
    EXPECT_EQ(entry.value("StartupWMClass").toString(), QApplication::applicationName());
    EXPECT_EQ(entry.value("Icon").toString(), QGuiApplication::desktopFileName());
    // "Open with" offers the program for saved forms, and a double-clicked one reaches it.
    EXPECT_TRUE(entry.value("Exec").toString().endsWith(" %F"))
        << entry.value("Exec").toString().toStdString();
    QStringList types; // QSettings reads ';' as the start of a comment
    for (const QByteArray &line :
        testio::readFile(testpaths::sourceDir() + "/src/app/install/org.example.Zendrell.desktop")
            .split('\n'))
        if (line.startsWith("MimeType="))
            types = QString::fromUtf8(line.mid(9)).split(';', Qt::SkipEmptyParts);
    for (const char *type : { "application/rtf", "text/rtf", "application/msword", "text/plain" })
        EXPECT_TRUE(types.contains(QLatin1String(type))) << type;
}

class StartWithFile : public WindowTest {
protected:
    void TearDown() override
    {
        window.reset();
        WindowTest::TearDown();
    }

    FakeDialogs dialogs;
    FakeWordProcessor word;
    std::unique_ptr<frmMain> window;
};

// A file given on the command line, or handed over by a later start, opens as File > Open opens
// the file chosen in its dialog, once the window is on screen.
TEST_F(StartWithFile, OpensAsFileOpenWouldOnceTheWindowShows)
{
    ASSERT_TRUE(makeDatabase({ affidavitOfLoss() }));
    const QString file = folder.filePath("Deed of Sale.rtf");
    ASSERT_TRUE(testio::writeFile(file, rtfOf(u"THIS DEED OF SALE is made"_s)));
    window = loadWindow(attachSubsystems);

    // The load's own question (no user forms yet) is no concern here.
    window->openFileWhenShown(file);
    settle();
    EXPECT_TRUE(window->document().DocumentPath().isEmpty()) << "opened before the window showed";
    const qsizetype before = dialogs.boxes().size();
    ASSERT_TRUE(showExposed(*window));
    settle();
    EXPECT_EQ(window->SSTab->currentIndex(), 2);
    EXPECT_EQ(window->txtContent->Text().trimmed(), "THIS DEED OF SALE is made");
    EXPECT_EQ(window->windowTitle(), "Deed of Sale.rtf");
    EXPECT_EQ(window->document().DocumentPath(), file);
    EXPECT_EQ(dialogs::commonDialog().fileName, file) << "the next dialog proposes it";
    EXPECT_EQ(dialogs.boxes().size(), before) << dialogs.boxes().last().text.toStdString();

    // A file that cannot be read says so as File > Open does, and keeps what was shown.
    window->openFileWhenShown(folder.filePath("gone.rtf"));
    settle();
    ASSERT_EQ(dialogs.boxes().size(), before + 1);
    EXPECT_TRUE(dialogs.boxes().last().text.contains("gone.rtf"));
    EXPECT_EQ(window->document().DocumentPath(), file);
}

} // namespace

namespace {

// How much of the right edge of a control's own picture the window shows as it is: the share of
// the pixels of its three rightmost columns found in the window's screenshot, at the best of a
// one-pixel shift (fractional scales place a control half a pixel off).
double rightEdgeShown(
    const QImage &window, const QImage &alone, const QPoint &at, const QRegion &coveredByDesign)
{
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 40 && std::abs(qGreen(a) - qGreen(b)) <= 40
            && std::abs(qBlue(a) - qBlue(b)) <= 40;
    };
    double best = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            int shown = 0, total = 0;
            for (int y = 0; y < alone.height(); ++y) {
                for (int x = alone.width() - 3; x < alone.width(); ++x) {
                    const QPoint p = at + QPoint(x + dx, y + dy);
                    if (coveredByDesign.contains(at + QPoint(x, y)))
                        continue;
                    ++total;
                    if (window.rect().contains(p) && near(window.pixel(p), alone.pixel(x, y)))
                        ++shown;
                }
            }
            best = std::max(best, total ? double(shown) / total : 0.0);
        }
    }
    return best;
}

class Layout : public WindowTest {
protected:
    void TearDown() override
    {
        window.reset();
        WindowTest::TearDown();
    }

    FakeDialogs dialogs;
    FakeWordProcessor word;
    std::unique_ptr<frmMain> window;
};

} // namespace

// The screens the program is used on: the window as it starts and maximised, on each.
TEST(LayoutOnScreens, NoButtonIsClippedAtTheCommonSizesAndAtOneAndAHalfScale)
{
    if (qEnvironmentVariableIsSet("ZENDRELL_LAYOUT_SCREEN"))
        GTEST_SKIP() << "run by the case below on a screen of its own";
    struct Screen {
        const char *name;
        int width, height;
        const char *scale;
    };
    const Screen screens[] = { { "1280x1024", 1280, 1024, "1" }, { "1024x768", 1024, 768, "1" },
        { "1280x1024 at 1.5", 1280, 1024, "1.5" } };
    QTemporaryDir configs;
    for (const Screen &screen : screens) {
        const QString config
            = configs.filePath(QStringLiteral("%1x%2.json").arg(screen.width).arg(screen.height));
        ASSERT_TRUE(testio::writeFile(config,
            QStringLiteral(R"({ "screens": [ { "name": "screen", "x": 0, "y": 0, "width": %1, "height": %2,
                "logicalDpi": 96 } ] })")
                .arg(screen.width)
                .arg(screen.height)
                .toUtf8()));
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
        environment.insert("QT_SCALE_FACTOR", screen.scale);
        environment.insert("ZENDRELL_LAYOUT_SCREEN", screen.name);
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(), { "--gtest_filter=Layout.*" });
        ASSERT_TRUE(run.waitForFinished(60000));
        const QByteArray output = run.readAll();
        EXPECT_EQ(run.exitCode(), 0) << screen.name << ":\n" << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    }
}

// The My Forms command buttons lost their right edge to the tab page, which was narrower than the
// design although their geometry lay inside the window.
TEST_F(Layout, EveryButtonOfEveryTabIsPaintedWhole)
{
    if (!qEnvironmentVariableIsSet("ZENDRELL_LAYOUT_SCREEN"))
        GTEST_SKIP() << "runs on the screens of the case above";
    ASSERT_TRUE(makeDatabase({ affidavitOfLoss() }));
    window = loadWindow(attachSubsystems);
    for (const bool maximized : { false, true }) {
        if (maximized)
            window->showMaximized();
        ASSERT_TRUE(showExposed(*window));
        settle();
        for (int tab = 0; tab < window->SSTab->count(); ++tab) {
            window->SSTab->setCurrentIndex(tab);
            settle();
            const QPixmap shot = window->grab();
            const QImage screen = shot.toImage();
            const qreal scale = shot.devicePixelRatio();
            for (MyButton *button : window->findChildren<MyButton *>()) {
                if (!button->isVisible())
                    continue;
                const QImage alone = button->grab().toImage();
                const QPoint at = (QPointF(button->mapTo(window.get(), QPoint(0, 0))) * scale).toPoint();
                // Neighbours the design lets overlap by a pixel (Lower Case under Align Left).
                QRegion covered;
                for (const QWidget *sibling :
                    button->parentWidget()->findChildren<MyButton *>(Qt::FindDirectChildrenOnly))
                    if (sibling != button && sibling->isVisible())
                        covered
                            += QRect((QPointF(sibling->mapTo(window.get(), QPoint(0, 0))) * scale).toPoint(),
                                (QSizeF(sibling->size()) * scale).toSize());
                EXPECT_GE(rightEdgeShown(screen, alone, at, covered), 0.9)
                    << qPrintable(qEnvironmentVariable("ZENDRELL_LAYOUT_SCREEN"))
                    << (maximized ? ", maximized" : "") << ", tab " << tab << ": "
                    << button->objectName().toStdString();
            }
        }
    }
}

namespace {

// What a screen reader finds unnamed under root: every control it can reach (shown and taking
// input) with a role and without a name.
QStringList unnamedControls(QWidget *root)
{
    static const QSet<QAccessible::Role> controls { QAccessible::Button, QAccessible::CheckBox,
        QAccessible::RadioButton, QAccessible::ComboBox, QAccessible::EditableText, QAccessible::List,
        QAccessible::Link, QAccessible::SpinBox, QAccessible::Slider, QAccessible::PageTab,
        QAccessible::ButtonMenu, QAccessible::ButtonDropDown, QAccessible::Table, QAccessible::Tree };
    QStringList unnamed;
    std::function<void(QAccessibleInterface *, const QString &)> walk
        = [&](QAccessibleInterface *node, const QString &path) {
              if (!node || node->state().invisible)
                  return;
              const QString here = path + "/" + (node->object() ? node->object()->objectName() : QString());
              if (controls.contains(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty())
                  unnamed << here + " (" + QString::number(node->role()) + ")";
              for (int i = 0; i < node->childCount(); ++i)
                  walk(node->child(i), here);
          };
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(root);
    if (window->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << root->objectName() + " (the window)";
    walk(window, QString());
    return unnamed;
}

// Where the focus goes on Tab presses from start: the widgets in order until it comes back, or
// until a widget keeps it (a trap) or the presses run out.
QList<QWidget *> tabRound(QWidget *start, int presses)
{
    QList<QWidget *> visited;
    start->setFocus(Qt::TabFocusReason);
    QWidget *previous = QApplication::focusWidget();
    for (int i = 0; i < presses; ++i) {
        // An editor that types a Tab is left by Ctrl+Tab, as in every editor of the desktop.
        const auto *editor = qobject_cast<QTextEdit *>(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
            editor && !editor->tabChangesFocus() ? Qt::ControlModifier : Qt::NoModifier);
        QWidget *now = QApplication::focusWidget();
        visited << now;
        if (now == previous || now == start)
            break;
        previous = now;
    }
    return visited;
}

class Keyboard : public StartWithFile { };

} // namespace

// About 24 controls had no name for a screen reader: the picture buttons, both editors, the lists,
// the font boxes, the query box ... and the dialogs' lists, arrows and paper sizes.
TEST_F(Keyboard, EveryControlOfEveryTabAndDialogHasANameAndARole)
{
    ASSERT_TRUE(makeDatabase({ affidavitOfLoss() }));
    window = loadWindow(attachSubsystems);
    ASSERT_TRUE(showActive(*window));
    for (int tab = 0; tab < window->SSTab->count(); ++tab) {
        window->SSTab->setCurrentIndex(tab);
        settle();
        EXPECT_EQ(unnamedControls(window.get()), QStringList()) << "tab " << tab;
    }
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.emplace_back(std::make_unique<frmSave>(*window));
    windows.emplace_back(std::make_unique<frmPageSetup>(window->menus()));
    windows.emplace_back(std::make_unique<frmTheme>(*window));
    windows.emplace_back(std::make_unique<dialogs::FontDialog>(
        dialogs::FontChoice { "Arial", 10, false, false, false, false, QColor(Qt::black) }));
    windows.emplace_back(std::make_unique<frmAbout>());
    windows.emplace_back(std::make_unique<frmContact>());
    windows.emplace_back(std::make_unique<HelpWindow>());
    for (const auto &dialog : windows) {
        dialog->show();
        settle();
        EXPECT_EQ(unnamedControls(dialog.get()), QStringList()) << dialog->metaObject()->className();
        dialog->hide();
    }
}

// Tab went into the viewer and stayed there; the two web links never took the focus.
TEST_F(Keyboard, TabGoesRoundEveryTabWithoutATrapAndReachesTheLinks)
{
    ASSERT_TRUE(makeDatabase({ affidavitOfLoss() }));
    window = loadWindow(attachSubsystems);
    ASSERT_TRUE(showActive(*window));
    for (int tab = 0; tab < window->SSTab->count(); ++tab) {
        window->SSTab->setCurrentIndex(tab);
        settle();
        QWidget *start = window->SSTab->findChild<QTabBar *>();
        const QList<QWidget *> round = tabRound(start, 200);
        ASSERT_FALSE(round.isEmpty());
        EXPECT_EQ(round.last(), start)
            << "tab " << tab << ": the focus stayed in "
            << (round.last() ? round.last()->objectName().toStdString() : "nothing");
        if (tab == 0) {
            EXPECT_TRUE(round.contains(static_cast<QWidget *>(window->libraryTab().HyperLabel1)));
            EXPECT_TRUE(round.contains(static_cast<QWidget *>(window->libraryTab().HyperLabel2)));
            EXPECT_TRUE(round.contains(static_cast<QWidget *>(window->txtContent)))
                << "the viewer is on the way round";
        }
        if (tab == 2) {
            // The Edit Form tab types a Tab into the form; Ctrl+Tab leaves it.
            window->txtContent->setFocus();
            QTest::keyClick(window->txtContent, Qt::Key_Tab, Qt::ControlModifier);
            EXPECT_NE(QApplication::focusWidget(), window->txtContent);
        }
    }
}

// "Paper Size" had no Alt+letter, and only 5 of the menus' 69 items had one.
TEST_F(Keyboard, EveryMenuAndItemHasItsOwnAltLetterWithItsWordsUnchanged)
{
    ASSERT_TRUE(makeDatabase({ affidavitOfLoss() }));
    window = loadWindow(attachSubsystems);
    std::function<void(QWidget *, const QString &)> check = [&](QWidget *menu, const QString &where) {
        QSet<QChar> letters;
        for (QAction *action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            const QChar letter = mnemonics::marked(action->text());
            EXPECT_FALSE(letter.isNull()) << where.toStdString() << ": " << action->text().toStdString();
            EXPECT_FALSE(letters.contains(letter))
                << where.toStdString() << ": " << action->text().toStdString();
            letters.insert(letter);
            if (action->menu())
                check(action->menu(), where + " > " + action->text());
        }
    };
    check(window->menuBar(), "menu bar");
    for (QMenu *popUp : { window->mnuPopUp, window->mnuDropSave, window->mnuDropPrint })
        check(popUp, popUp->objectName());
    EXPECT_EQ(window->menus().mnuPaperSize->text(), "&Paper Size");
    EXPECT_EQ(window->menus().mnuPrintPreview->text().remove('&'), "Print Preview");
}

// The layout is fixed, the font is the desktop's: with a wider one, captions were cut ("...owers of
// Attorne", "Prin", "Verifi"). Judged from what is painted: a caption's pixels stay clear of the
// button's edges.
TEST_F(Keyboard, ButtonCaptionsStayWholeUnderALargerDesktopFont)
{
    const QFont before = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    ASSERT_TRUE(makeDatabase({ affidavitOfLoss() }));
    window = loadWindow(attachSubsystems);
    ASSERT_TRUE(showExposed(*window));
    for (int tab = 0; tab < window->SSTab->count(); ++tab) {
        window->SSTab->setCurrentIndex(tab);
        settle();
        for (MyButton *button : window->findChildren<MyButton *>()) {
            if (!button->isVisible() || button->Caption().trimmed().isEmpty())
                continue;
            const QImage with = button->grab().toImage();
            const QString caption = button->Caption();
            button->setCaption(QString());
            const QImage without = button->grab().toImage();
            button->setCaption(caption);
            int left = with.width(), right = -1;
            for (int y = 0; y < with.height(); ++y)
                for (int x = 0; x < with.width(); ++x)
                    if (with.pixel(x, y) != without.pixel(x, y)) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            const int edge = int(2 * with.devicePixelRatio());
            EXPECT_TRUE(right >= left && left >= edge && right < with.width() - edge)
                << "tab " << tab << ": " << button->objectName().toStdString() << " \""
                << caption.toStdString() << "\" painted from " << left << " to " << right << " of "
                << with.width();
        }
    }
    window.reset();
    QApplication::setFont(before);
}
