#include "formsdatabase.h"
#include "queryparser.h"
#include "queryrules.h"
#include "schema.h"
#include "searchtext.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

// A search over a library of 10,000 generated forms of about 4,000 characters each: the LIKE scan
// of the plain-text table the program runs, against an FTS5 trigram index over the same text, for
// a rare and a common word in each mode.
namespace {

using queryrules::SearchMode;

constexpr int kForms = 10000;
const QString kPassword = QStringLiteral("123456789012");

bool exec(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

QString formText(QRandomGenerator &random, int form)
{
    static const QStringList common { "the", "party", "agreement", "hereby", "witness", "Philippines", "said",
        "shall", "and", "of", "in", "whereas", "property", "deed", "sale", "lessor", "lessee", "notary" };
    QString text;
    while (text.size() < 4000) {
        // Two words in three from the legal vocabulary, one made up, so that most are rare.
        if (random.bounded(3) != 0)
            text += common.at(int(random.bounded(common.size())));
        else
            text += QStringLiteral("w%1").arg(random.bounded(200000));
        text += random.bounded(12) == 0 ? QStringLiteral(".\n") : QStringLiteral(" ");
    }
    // One form in two thousand holds the rare word.
    if (form % 2000 == 7)
        text += QStringLiteral(" usufructuary");
    return text;
}

struct Library {
    QTemporaryDir folder;
    FormsDatabase database;

    Library()
    {
        const QString path = folder.filePath(QStringLiteral("Forms.dat"));
        schema::createFile(path, kPassword, 1);
        database.open(path, kPassword);
        sqlite3 *db = database.handle();
        exec(db, "BEGIN");
        sqlite3_stmt *form = nullptr;
        sqlite3_stmt *text = nullptr;
        sqlite3_prepare_v2(db,
            "INSERT INTO Forms (rowid, Category, SubCategory, Title, Content) VALUES (?, 'Sales', "
            "'Deeds', ?, '')",
            -1, &form, nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO FormText (FormId, Text) VALUES (?, ?)", -1, &text, nullptr);
        QRandomGenerator random(42);
        for (int n = 1; n <= kForms; ++n) {
            const QByteArray title = QStringLiteral("Form %1").arg(n).toUtf8();
            const QByteArray body = searchtext::fold(formText(random, n)).toUtf8();
            sqlite3_bind_int(form, 1, n);
            sqlite3_bind_text(form, 2, title.constData(), int(title.size()), SQLITE_TRANSIENT);
            sqlite3_step(form);
            sqlite3_reset(form);
            sqlite3_bind_int(text, 1, n);
            sqlite3_bind_text(text, 2, body.constData(), int(body.size()), SQLITE_TRANSIENT);
            sqlite3_step(text);
            sqlite3_reset(text);
        }
        sqlite3_finalize(form);
        sqlite3_finalize(text);
        exec(db,
            "CREATE VIRTUAL TABLE FormTrigrams USING fts5(Text, tokenize='trigram', content='FormText', "
            "content_rowid='FormId');"
            "INSERT INTO FormTrigrams (FormTrigrams) VALUES ('rebuild');"
            "COMMIT");
    }
};

Library &library()
{
    static Library instance;
    return instance;
}

SearchMode modeOf(int64_t mode)
{
    return mode == 0 ? SearchMode::AllWords : mode == 1 ? SearchMode::AnyWord : SearchMode::Phrase;
}

const char *const kQueries[] = { "usufructuary", "property deed", "witness the" };

void runSearch(benchmark::State &state, bool trigrams)
{
    Library &lib = library();
    const QString query = QString::fromLatin1(kQueries[state.range(0)]);
    const ParsedQuery parsed = Parse(queryrules::NormalizeQuery(query, modeOf(state.range(1))));
    QString sql = parsed.statement->sql;
    if (trigrams) {
        // The index answers only a bare LIKE on its own table: each condition becomes a rowid lookup
        // in it, without the ESCAPE clause (the benchmark's words hold no wildcard).
        sql.replace(QStringLiteral(" JOIN FormText ON FormText.FormId = Forms.rowid"), QString());
        sql.replace(QRegularExpression(QStringLiteral("FormText\\.Text (NOT )?LIKE (\\?\\d+) ESCAPE '\\\\'")),
            QStringLiteral("Forms.rowid \\1IN (SELECT rowid FROM FormTrigrams WHERE Text LIKE \\2)"));
    }
    qsizetype found = 0;
    for (auto _ : state) {
        Recordset rows = lib.database.query(sql, parsed.statement->parameters);
        found = rows.recordCount();
        benchmark::DoNotOptimize(found);
    }
    state.counters["forms_found"] = double(found);
    state.SetLabel(std::string(kQueries[state.range(0)])
        + (state.range(1) == 0        ? " / all words"
                : state.range(1) == 1 ? " / any word"
                                      : " / phrase"));
}

void BM_LikeScan(benchmark::State &state)
{
    runSearch(state, false);
}

void BM_TrigramIndex(benchmark::State &state)
{
    runSearch(state, true);
}

BENCHMARK(BM_LikeScan)->ArgsProduct({ { 0, 1, 2 }, { 0, 1, 2 } })->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrigramIndex)->ArgsProduct({ { 0, 1, 2 }, { 0, 1, 2 } })->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
