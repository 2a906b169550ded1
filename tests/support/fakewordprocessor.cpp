#include "fakewordprocessor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

using namespace wordprocessor;

namespace {

class FakeApplication final : public Application {
public:
    explicit FakeApplication(FakeWordProcessor &fake)
        : m_fake(fake)
    {
        ++m_fake.alive;
    }
    ~FakeApplication() override { --m_fake.alive; }

    bool setVisible(bool visible) override
    {
        return call(visible ? QStringLiteral("setVisible(true)") : QStringLiteral("setVisible(false)"));
    }
    bool addDocument() override { return call(QStringLiteral("addDocument")); }
    bool openDocument(const QString &) override { return call(QStringLiteral("openDocument")); }
    bool paste() override
    {
        if (!call(QStringLiteral("paste")))
            return false;
        const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
        m_fake.pasted = mime ? mime->data(QStringLiteral("text/rtf")) : QByteArray();
        return true;
    }
    bool selectAll() override { return call(QStringLiteral("selectAll")); }
    bool setAutomaticColor() override { return call(QStringLiteral("setAutomaticColor")); }
    bool goToStart() override { return call(QStringLiteral("goToStart")); }
    bool copy() override { return call(QStringLiteral("copy")) && toClipboard(); }
    bool cut() override { return call(QStringLiteral("cut")) && toClipboard(); }
    bool setCaption(const QString &caption) override
    {
        if (!call(QStringLiteral("setCaption")))
            return false;
        m_fake.caption = caption;
        return true;
    }
    bool setPageValue(PageValue which, double points) override
    {
        if (!call(QStringLiteral("setPageValue")) || points <= 0)
            return false;
        m_fake.pageValues.append({ which, points });
        return true;
    }
    int saveAs(const QString &path) override
    {
        const bool ok = call(QStringLiteral("saveAs"));
        m_fake.savedPaths << path;
        if (!m_fake.saveErrors.empty()) {
            const int error = m_fake.saveErrors.front();
            m_fake.saveErrors.pop_front();
            return error;
        }
        return ok ? kSaved : kSaveFailed;
    }
    bool showPrintDialog() override { return call(QStringLiteral("showPrintDialog")); }
    bool printPreview() override { return call(QStringLiteral("printPreview")); }
    bool fitFullPage() override { return call(QStringLiteral("fitFullPage")); }
    std::optional<bool> inPrintPreview() override
    {
        call(QStringLiteral("inPrintPreview"));
        if (m_fake.previewReads > 0) {
            --m_fake.previewReads;
            return true;
        }
        if (m_fake.previewReadFails)
            return std::nullopt;
        return false;
    }
    bool setCheckGrammarWithSpelling(bool on) override
    {
        return call(QStringLiteral("setCheckGrammarWithSpelling")) && on;
    }
    bool setStandardTexts(const QStringList &texts) override
    {
        m_fake.standardTexts = texts;
        return call(QStringLiteral("setStandardTexts"));
    }
    bool checkGrammar() override { return call(QStringLiteral("checkGrammar")); }
    bool activate() override { return call(QStringLiteral("activate")); }
    bool closeDocument() override { return call(QStringLiteral("closeDocument")); }
    bool quit() override { return call(QStringLiteral("quit")); }
    Failure lastFailure() const override { return m_fake.failure; }

private:
    bool call(const QString &name)
    {
        m_fake.log << name;
        return !m_fake.failing.contains(name);
    }

    bool toClipboard()
    {
        auto *mime = new QMimeData;
        mime->setData(
            QStringLiteral("text/rtf"), m_fake.corrected.isEmpty() ? m_fake.pasted : m_fake.corrected);
        QGuiApplication::clipboard()->setMimeData(mime);
        return true;
    }

    FakeWordProcessor &m_fake;
};

} // namespace

FakeWordProcessor::FakeWordProcessor()
    : m_previous(wordprocessor::install(this))
{
}

FakeWordProcessor::~FakeWordProcessor()
{
    wordprocessor::install(m_previous);
}

std::unique_ptr<Application> FakeWordProcessor::create(Need need)
{
    log << QStringLiteral("create");
    needs << need;
    if (!available)
        return nullptr;
    return std::make_unique<FakeApplication>(*this);
}
