#include "hyperlabel.h"
#include "shelllinks.h"

#include <QApplication>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class RecordingOpener final : public shelllinks::Opener {
public:
    RecordingOpener()
        : m_previous(shelllinks::install(this))
    {
    }
    ~RecordingOpener() override { shelllinks::install(m_previous); }
    bool open(const QString &url) override
    {
        opened << url;
        return true;
    }
    QStringList opened;

private:
    shelllinks::Opener *m_previous;
};

void hover(HyperLabel &label, bool in)
{
    if (in) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(&label, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&label, &leave);
    }
}

} // namespace

TEST(HyperLabel, ClickOpensTheTargetByItsKind)
{
    using Kind = HyperLabel::TargetKind;
    struct Case {
        QString target;
        Kind kind;
        QStringList opened;
    };
    const Case cases[] = {
        { "author@example.ph", Kind::Mail, { "mailto:author@example.ph" } },
        { "mailto:author@example.ph", Kind::Mail, { "mailto:author@example.ph" } },
        { "https://example.ph/forms", Kind::Web, { "https://example.ph/forms" } },
        { "", Kind::Web, {} },
        { "https://example.ph", Kind::None, {} },
    };
    for (const Case &c : cases) {
        RecordingOpener opener;
        HyperLabel label;
        label.setCaption(QStringLiteral("link"));
        label.setTarget(c.target, c.kind);
        label.resize(100, 20);
        label.show();
        QSignalSpy clicks(&label, &HyperLabel::Click);
        QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(opener.opened, c.opened) << c.target.toStdString();
        EXPECT_EQ(clicks.count(), 1);
    }
}

TEST(HyperLabel, RightClickDoesNothing)
{
    RecordingOpener opener;
    HyperLabel label;
    label.setTarget(QStringLiteral("https://example.ph"), HyperLabel::TargetKind::Web);
    label.resize(100, 20);
    QSignalSpy clicks(&label, &HyperLabel::Click);
    QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(opener.opened.isEmpty());
}

TEST(HyperLabel, HoverUnderlinesAndTakesTheHoverColourUnlessTurnedOff)
{
    const QColor back(255, 255, 255), fore(0, 0, 128), hoverColor(255, 255, 0);
    for (bool underline : { true, false }) {
        HyperLabel label;
        label.setColors(back, fore, hoverColor);
        label.setUnderlineOnHover(underline);
        EXPECT_EQ(label.palette().color(QPalette::WindowText), fore);
        EXPECT_EQ(label.palette().color(QPalette::Window), back);
        hover(label, true);
        EXPECT_EQ(label.palette().color(QPalette::WindowText), hoverColor);
        EXPECT_EQ(label.font().underline(), underline);
        hover(label, false);
        EXPECT_EQ(label.palette().color(QPalette::WindowText), fore);
        EXPECT_FALSE(label.font().underline());
    }
}

TEST(HyperLabel, CaptionIsShownAsTypedNeverAsMarkup)
{
    HyperLabel label;
    label.setCaption(QStringLiteral("<b>A & B</b>"));
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_EQ(label.Caption(), QStringLiteral("<b>A & B</b>"));
}
