#pragma once

#include "fakewordprocessor.h"
#include "frmpagesetup.h"
#include "mybutton.h"
#include "outputfixture.h"
#include "pagesetupcommands.h"
#include "wordautomation.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>

// The main window with the word-processor commands on a scripted word processor; the own printing
// that print falls back on is recorded as "PrintDocument".
class WordProcessorTest : public OutputTest {
protected:
    void SetUp() override
    {
        OutputTest::SetUp();
        // The real commands in place of the stand-ins, and the own printing in place of the real one.
        QObject::disconnect(window.get(), &frmMain::SaveAsMSDoc, nullptr, nullptr);
        attachWordProcessor(*window);
        QObject::disconnect(window.get(), &frmMain::PrintDocument, nullptr, nullptr);
        QObject::connect(window.get(), &frmMain::PrintDocument, window.get(),
            [this] { called.append(QStringLiteral("PrintDocument")); });
        window->txtContent->setText(QStringLiteral("viewer text"));
        window->txtMyContent->setText(QStringLiteral("my form text"));
        putOnClipboard(QStringLiteral("earlier"));
    }

    static void putOnClipboard(const QString &text) { QGuiApplication::clipboard()->setText(text); }
    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
    static QByteArray clipboardRtf()
    {
        const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
        return mime ? mime->data(QStringLiteral("text/rtf")) : QByteArray();
    }
    frmPageSetup &pageSetup()
    {
        return window->findChild<PageSetupCommands *>(QStringLiteral("PageSetupCommands"))->window();
    }
    // What every command leaves behind: the product caption, the normal pointer, no instance.
    void expectRestored() const
    {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Quillory by Atty. Corvane"));
        EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    }

    FakeWordProcessor word;
};
