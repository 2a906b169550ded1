#include "databasepassword.h"
#include "formsdatabase.h"
#include "formstable.h"
#include "libraryrules.h"
#include "searchtext.h"

#include "rtfreader.h"
#include "testpaths.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <optional>

// The library as the build delivers it beside the program.
namespace {

using Table = FormsDatabase::Table;

class LibraryContentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A copy: the database holds its file exclusively, and the cases run side by side.
        const QString built = QDir(testpaths::binaryDir()).filePath("bin/Forms.dat");
        const QString path = m_dir.filePath("Forms.dat");
        ASSERT_TRUE(QFile::copy(built, path)) << "cannot copy " << built.toStdString();
        ASSERT_TRUE(m_db.open(path, databasePassword())) << "cannot open " << path.toStdString();
    }
    QTemporaryDir m_dir;
    FormsDatabase m_db;
};

TEST_F(LibraryContentTest, EveryCategoryHasFormsAndNoFormIsOutsideThem)
{
    qsizetype inCategories = 0;
    for (const QString &category : libraryrules::categories()) {
        const qsizetype forms
            = m_db.query(u"SELECT Title FROM Forms WHERE Category = ?1", { category }).recordCount();
        EXPECT_GT(forms, 0) << category.toStdString();
        inCategories += forms;
    }
    EXPECT_EQ(inCategories, m_db.rowCount(Table::Forms));
}

TEST_F(LibraryContentTest, EveryFormReadsBackAndHoldsOnlyTheSixPlaceholders)
{
    Recordset forms = m_db.query(u"SELECT Forms.Title, Forms.Content, FormText.Text FROM Forms "
                                 u"LEFT JOIN FormText ON FormText.FormId = Forms.rowid");
    ASSERT_GT(forms.recordCount(), 0);
    QSet<QString> titles;
    for (; !forms.eof(); forms.moveNext()) {
        const QString title = forms.text(u"Title");
        SCOPED_TRACE(title.toStdString());
        EXPECT_FALSE(title.trimmed().isEmpty());
        EXPECT_FALSE(titles.contains(title.toCaseFolded())) << "title used twice";
        titles.insert(title.toCaseFolded());
        QTextDocument document;
        ASSERT_TRUE(rtf::read(forms.text(u"Content").toUtf8(), document).ok);
        EXPECT_EQ(searchtext::fold(document.toPlainText()), forms.text(u"Text"));
        EXPECT_EQ(libraryrules::strayPlaceholders(document.toPlainText()), QStringList());
    }
}

// Every form's title and plain text, as the viewer gets them.
QList<std::pair<QString, QString>> formTexts(FormsDatabase &db)
{
    QList<std::pair<QString, QString>> forms;
    for (Recordset rows = db.query(u"SELECT Title, Content FROM Forms"); !rows.eof(); rows.moveNext()) {
        QTextDocument document;
        rtf::read(rows.text(u"Content").toUtf8(), document);
        forms.append({ rows.text(u"Title"), document.toPlainText() });
    }
    return forms;
}

TEST_F(LibraryContentTest, MotionsCarryANoticeOfHearingExactlyWhenLitigious)
{
    // Amended Rule 15, Sec. 4: motions the court acts on without hearing. Every other motion is
    // litigious (Secs. 5-6) and gets the notice clause; so does the petition for bail.
    const QStringList nonLitigious { "Extension of Time", "Postponement", "Writ of Execution",
        "Alias Summons", "Alias Writ", "Writ of Possession", "Final Certificate of Sale", "Subpoena" };
    const QRegularExpression motion(R"(^((Urgent|Ex Parte|Omnibus) )*(Motion|Mosyon)\b|^Petition for Bail\b)",
        QRegularExpression::CaseInsensitiveOption);
    int motions = 0;
    for (const auto &[title, text] : formTexts(m_db)) {
        if (!motion.match(title).hasMatch()) {
            EXPECT_FALSE(text.contains("(NOTICE OF HEARING)")) << title.toStdString() << ": not a motion";
            continue;
        }
        ++motions;
        const bool litigious = std::none_of(nonLitigious.begin(), nonLitigious.end(),
            [&title = title](const QString &kind) { return title.contains(kind, Qt::CaseInsensitive); });
        EXPECT_EQ(text.contains("(NOTICE OF HEARING)"), litigious)
            << title.toStdString() << (litigious ? ": litigious, needs" : ": non-litigious, must not carry")
            << " the notice of hearing";
    }
    EXPECT_GE(motions, 13);
}

// The party a pleading or motion is filed for: by its kind where the kind says, otherwise by its
// opening "X, through counsel". Empty: the user names the party (the block leaves a blank).
std::optional<QString> filedFor(const QString &title, const QString &text)
{
    struct Kind {
        const char *titleStart;
        const char *party;
    };
    static const Kind kinds[] = {
        { "Answer", "Defendant" },
        { "Complaint for", "Plaintiff" },
        { "Reply to Answer", "Plaintiff" },
        { "Pre-Trial Brief for the Plaintiff", "Plaintiff" },
        { "Pre-Trial Brief for the Accused", "Accused" },
        { "Petition for Bail", "Accused" },
        { "Petition", "Petitioner" },
        { "Ex Parte Petition", "Petitioner" },
        { "Motion to Dismiss", "Defendant" },
        { "Motion to Set Aside Order of Default", "Defendant" },
        { "Motion for Extension of Time to File Answer", "Defendant" },
        { "Motion for Bill of Particulars", "Defendant" },
        { "Motion to Declare Defendant in Default", "Plaintiff" },
        { "Motion for Leave to File Amended Complaint", "Plaintiff" },
        { "Motion for Issuance of an Alias Summons", "Plaintiff" },
        { "Motion to Quash", "Accused" },
        { "Motion to Reduce Bail", "Accused" },
        { "Motion to Fix Bail", "Accused" },
        { "Motion for Leave to Travel Abroad", "Accused" },
        { "Motion for Leave of Court to File Demurrer", "Accused" },
        { "Notice of Appeal (Criminal", "Accused" },
        { "Position Paper for the Complainant", "Complainant" },
        { "Position Paper for the Respondent", "Respondent" },
        { "Formal Offer", "" },
        { "Motion for Reconsideration", "" },
        { "Motion for Postponement", "" },
        { "Manifestation", "" },
        { "Compliance", "" },
        { "Memorandum", "" },
        { "Comment and Opposition", "" },
    };
    for (const Kind &kind : kinds) {
        if (title.startsWith(QLatin1String(kind.titleStart), Qt::CaseInsensitive))
            return QString::fromLatin1(kind.party);
    }
    static const QRegularExpression opening(
        R"(([^.;:\n]{0,120}?),? through (the undersigned |his |her )?counsel)");
    static const QRegularExpression party(
        R"(\b(Plaintiff|Defendant|Petitioner|Respondent|Accused|Complainant)s?\b)",
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch found = opening.match(text);
    if (!found.hasMatch())
        return std::nullopt;
    const QString who = found.captured(1);
    if (who.contains('/'))
        return QString(); // "The ______ (plaintiff / defendant)"
    const QRegularExpressionMatch named = party.match(who);
    if (!named.hasMatch())
        return std::nullopt;
    QString name = named.captured(1).toLower();
    name[0] = name[0].toUpper();
    return name;
}

TEST_F(LibraryContentTest, CounselsBlockNamesThePartyThePleadingIsFiledFor)
{
    const QRegularExpression counsel(R"(Counsel for the ([A-Z][a-z]+|_+))");
    int checked = 0;
    for (const auto &[title, text] : formTexts(m_db)) {
        const qsizetype copies = text.indexOf("Copy furnished");
        const QString own = copies < 0 ? text : text.first(copies);
        if (!own.contains(counsel))
            continue;
        const std::optional<QString> party = filedFor(title, text);
        if (!party)
            continue;
        ++checked;
        const QString expected = party->isEmpty() ? "a blank" : *party;
        for (const QRegularExpressionMatch &block : counsel.globalMatch(own)) {
            const QString named = block.captured(1).startsWith('_') ? "a blank" : block.captured(1);
            EXPECT_EQ(named, expected) << title.toStdString() << ": " << block.captured(0).toStdString();
        }
        if (party->isEmpty() || copies < 0)
            continue;
        for (const QRegularExpressionMatch &block : counsel.globalMatch(text.sliced(copies)))
            EXPECT_NE(block.captured(1), *party) << title.toStdString() << ": copy furnished to its own side";
    }
    EXPECT_GE(checked, 40);
}

TEST_F(LibraryContentTest, DeedsTheBirOrRegistryReceivesHaveTinBlanks)
{
    // Transfers (sale, exchange, dacion, donation, partition, settlement of an estate) and
    // mortgages: the BIR asks the parties' TINs for its certificate, the Registry of Deeds for
    // registration.
    const QRegularExpression deed(
        R"(^(Deed of (Absolute )?Sale|Deed of Sale|Deed of Dacion|Deed of Exchange|)"
        R"(Deed of Donation|Deed of Partition|Extrajudicial Settlement of Estate|Affidavit of Self-Adjudication|)"
        R"(Real Estate Mortgage|Chattel Mortgage|Amendment of Real Estate Mortgage|Deed of Repurchase|)"
        R"(Deed of Acceptance of Donation|Deed of Assignment of (Shares|Partnership Interest)|Deed of Conditional Sale|)"
        R"(Kasulatan ng (Bilihang|Pagbibigay|Paghahati)))",
        QRegularExpression::CaseInsensitiveOption);
    // By content too: an acknowledged instrument that names the BIR or a tax the transfer pays goes
    // to the BIR with the parties' TINs. A power of attorney only authorizes the transfer.
    const QRegularExpression tax(R"(Bureau of Internal Revenue|\bBIR\b|Certificate Authorizing Registration|)"
                                 R"(\bCAR\b|capital gains tax|documentary stamp tax|\bDST\b)",
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression tin(R"((\bTINs?\b|\bTaxpayer Identification (No\.|Number))[^_\n]{0,40}_{6,})");
    int deeds = 0;
    for (const auto &[title, text] : formTexts(m_db)) {
        const bool taxed = text.contains("(ACKNOWLEDGMENT)") && text.contains(tax)
            && !title.contains("Power of Attorney") && !title.contains("Contract of Services");
        if (!deed.match(title).hasMatch() && !taxed)
            continue;
        ++deeds;
        qsizetype blanks = 0;
        for (auto it = tin.globalMatch(text); it.hasNext(); it.next())
            ++blanks;
        EXPECT_GE(blanks, 2) << title.toStdString() << ": a TIN blank for each side";
    }
    EXPECT_GE(deeds, 30);
}

// Family Code, Arts. 96 and 124: a disposition or encumbrance of community or conjugal property
// without the other spouse's written consent is void, so every instrument that conveys or
// encumbers real property leaves the spouse a place to consent, and its maker's civil status a
// place for the spouse's name. Property an heir sells as his inheritance is his own (Arts. 92 and
// 109); the assignment of a mortgage credit conveys the credit, not the land.
TEST_F(LibraryContentTest, ConveyancesOfRealPropertyLeaveTheSpouseAPlaceToConsent)
{
    const QRegularExpression realProperty(
        R"(Certificate of Title|Tax Declaration|parcel of land|condominium unit|\blote\b)",
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression grant(R"(\b(SELLS|CONVEYS|DONATES|CEDES|IPINAGBIBILI|IBINIBIGAY)\b|)"
                                   R"(\b(by way of|constitutes a) [A-Z ]*MORTGAGE\b|\bANTICHRESIS\b|)"
                                   R"(\bTo (sell|mortgage)\b|\bagrees to sell\b|Mortgage is hereby amended)");
    const QRegularExpression consent(
        R"(marital consent|pahintulot ng asawa)", QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression status(R"(\(civil status\), married to _{6,}|\bspouses\b|katayuang sibil)");
    int conveyances = 0;
    for (const auto &[title, text] : formTexts(m_db)) {
        if (!text.contains("(ACKNOWLEDGMENT)") || !text.contains(realProperty) || !text.contains(grant)
            || title.contains("Assignment of Mortgage Credit"))
            continue;
        ++conveyances;
        EXPECT_TRUE(text.contains(consent)) << title.toStdString() << ": no marital consent";
        EXPECT_TRUE(text.contains(status)) << title.toStdString() << ": no blank for the spouse's name";
    }
    EXPECT_GE(conveyances, 18);
}

// A paper whose maker says he was sworn is an affidavit: it ends in a jurat (or, in a barangay
// paper, the oath before the Punong Barangay or the Lupon), not in an acknowledgment only.
TEST_F(LibraryContentTest, SwornStatementsEndInAJurat)
{
    const QRegularExpression sworn(R"(having been duly sworn|duly sworn in accordance with law|makapanumpa)",
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression jurat(
        R"(\(JURAT\)|\(VERIFICATION\)|SUBSCRIBED AND SWORN|NILAGDAAN AT PINANUMPAAN)");
    int affidavits = 0;
    for (const auto &[title, text] : formTexts(m_db)) {
        if (!text.contains(sworn))
            continue;
        ++affidavits;
        EXPECT_TRUE(text.contains(jurat)) << title.toStdString() << ": sworn, but no jurat";
    }
    EXPECT_GE(affidavits, 30);
}

// Since 11 April 2022 the Rules on Expedited Procedures in the First Level Courts govern summary
// procedure and small claims: a complaint or answer under them attaches the judicial affidavits of
// its witnesses and states whether the party consents to electronic service (Rule III, Sec. 3).
TEST_F(LibraryContentTest, FirstLevelCourtPapersFollowTheExpeditedProcedures)
{
    const QRegularExpression superseded(R"(Rules on Summary Procedure|Revised Rules? on Summary Procedure|)"
                                        R"(Rules? of Procedure for Small Claims)",
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression pleading(R"(^(Complaint|Answer)\b)");
    int pleadings = 0;
    for (const auto &[title, text] : formTexts(m_db)) {
        EXPECT_FALSE(text.contains(superseded)) << title.toStdString() << ": cites superseded rules";
        if (!pleading.match(title).hasMatch() || !text.contains("Expedited Procedures"))
            continue;
        ++pleadings;
        EXPECT_TRUE(text.contains("judicial affidavits")) << title.toStdString();
        EXPECT_TRUE(text.contains("service by electronic means")) << title.toStdString();
    }
    EXPECT_GE(pleadings, 3);
}

// Where a paper is filed decides its closing clauses. A petition or claim that starts a case in
// court, or an appeal to the NLRC, is verified and certifies against forum shopping; the civil
// registrar's petitions under R.A. 9048 and R.A. 10172 are sworn petitions with a jurat; the
// petition for extrajudicial foreclosure goes to the sheriff verified, but starts no case.
TEST_F(LibraryContentTest, InitiatoryPleadingsAreVerifiedAndCertifyAgainstForumShopping)
{
    const QRegularExpression initiatory(
        R"(^(Ex Parte )?Petition\b|^Statement of Claim\b|^Memorandum of Appeal\b)");
    int checked = 0;
    for (const auto &[title, text] : formTexts(m_db)) {
        if (!initiatory.match(title).hasMatch() || title.startsWith("Petition for Bail"))
            continue;
        ++checked;
        SCOPED_TRACE(title.toStdString());
        const bool registrar = title.contains("R.A. 9048") || title.contains("R.A. 10172");
        const bool sheriff = title.contains("Extrajudicial Foreclosure");
        // The purchaser's ex parte petition under Act 3135, Sec. 7 is a motion in substance,
        // filed in the foreclosure's record: it starts no action.
        const bool exParteMotion = title.contains("Writ of Possession");
        EXPECT_EQ(text.contains("(VERIFICATION)"), !registrar);
        EXPECT_EQ(
            text.contains("(CERTIFICATION OF NON-FORUM SHOPPING)"), !registrar && !sheriff && !exParteMotion);
        EXPECT_EQ(text.contains("(JURAT)"), registrar);
    }
    EXPECT_GE(checked, 15);
}

// Barangay papers are made before the Punong Barangay, the Lupon or the Pangkat, not a notary: even
// the repudiation of a settlement is sworn to before the Lupon Chairman (LGC Sec. 418). And every
// notarial certificate shows the notary's commission, as the Notarial Rules require.
TEST_F(LibraryContentTest, BarangayPapersHaveNoNotaryAndNotarialCertificatesShowTheCommission)
{
    QSet<QString> barangay, notarial;
    for (Recordset rows = m_db.query(u"SELECT Title, Category, SubCategory FROM Forms"); !rows.eof();
         rows.moveNext()) {
        if (rows.text(u"SubCategory").contains("Barangay"))
            barangay.insert(rows.text(u"Title"));
        if (rows.text(u"Category") == "Acknowledgment / Jurat")
            notarial.insert(rows.text(u"Title"));
    }
    EXPECT_GE(barangay.size(), 8);
    EXPECT_GE(notarial.size(), 10);
    for (const auto &[title, text] : formTexts(m_db)) {
        if (barangay.contains(title)) {
            EXPECT_FALSE(text.contains("(JURAT)") || text.contains("(ACKNOWLEDGMENT)"))
                << title.toStdString() << ": a barangay paper carries a notarial clause";
        }
        if (notarial.contains(title)) {
            EXPECT_TRUE(text.contains("Commission No.") && text.contains("Roll of Attorneys No."))
                << title.toStdString() << ": the notary's commission details are missing";
        }
    }
}

// One opening formula per language, spelled one way: "KNOW ALL MEN BY THESE PRESENTS:" in English,
// "ALAMIN NG LAHAT SA PAMAMAGITAN NITO:" in the Filipino instruments that are acknowledged; and a
// form in Filipino keeps no English boilerplate a Filipino practice would not write.
TEST_F(LibraryContentTest, OpeningFormulaAndBoilerplateFollowTheFormsLanguage)
{
    QSet<QString> filipino;
    for (Recordset rows = m_db.query(u"SELECT Title, SubCategory FROM Forms"); !rows.eof(); rows.moveNext()) {
        if (rows.text(u"SubCategory").endsWith("(Filipino)"))
            filipino.insert(rows.text(u"Title"));
    }
    EXPECT_GE(filipino.size(), 15);
    const QString english = "KNOW ALL MEN BY THESE PRESENTS:";
    const QString tagalog = "ALAMIN NG LAHAT SA PAMAMAGITAN NITO:";
    for (const auto &[title, text] : formTexts(m_db)) {
        SCOPED_TRACE(title.toStdString());
        EXPECT_EQ(text.count("KNOW ALL"), text.count(english));
        EXPECT_EQ(text.count("ALAMIN NG LAHAT"), text.count(tagalog));
        if (!filipino.contains(title)) {
            EXPECT_FALSE(text.contains(tagalog));
            continue;
        }
        for (const char *boilerplate :
            { "KNOW ALL", "IN WITNESS WHEREOF", "SIGNED IN THE PRESENCE OF", "depose and state", "Affiant" })
            EXPECT_FALSE(text.contains(QLatin1String(boilerplate))) << boilerplate;
        // The standard clauses are in English: a Filipino form carries its own notarial certificate,
        // in Filipino, with the notary's commission, in place of a placeholder for one.
        for (const char *placeholder : { "(JURAT)", "(ACKNOWLEDGMENT)", "(VERIFICATION)" })
            EXPECT_FALSE(text.contains(QLatin1String(placeholder))) << placeholder;
        if (text.contains("NOTARYO PUBLIKO")) {
            EXPECT_TRUE(text.contains("Commission No.") && text.contains("Roll of Attorneys No."));
        }
        if (text.contains("SA HARAP KO, isang Notaryo Publiko")) {
            EXPECT_TRUE(text.contains(tagalog));
        }
    }
}

TEST_F(LibraryContentTest, EveryClauseKeyExists)
{
    for (const libraryrules::ClauseTable &clauses : libraryrules::clauseTables()) {
        const QString sql
            = QStringLiteral("SELECT Content FROM %1 WHERE %2 = ?1").arg(clauses.table, clauses.keyField);
        for (int key = 1; key <= clauses.count; ++key) {
            const Recordset row = m_db.query(sql, { QString::number(key) });
            EXPECT_EQ(row.recordCount(), 1) << clauses.table << " " << key;
            EXPECT_FALSE(row.text(u"Content").trimmed().isEmpty()) << clauses.table << " " << key;
        }
    }
}

TEST_F(LibraryContentTest, ThemeTableHasOneRowInRange)
{
    EXPECT_EQ(m_db.rowCount(Table::Theme), 1);
    const int theme = m_db.theme().value_or(0);
    EXPECT_GE(theme, 1);
    EXPECT_LE(theme, 34);
}

} // namespace
