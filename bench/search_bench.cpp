#include "databasepassword.h"
#include "formsdatabase.h"
#include "formstable.h"
#include "frmmain.h"
#include "librarysource.h"
#include "mybutton.h"
#include "queryparser.h"
#include "queryrules.h"
#include "schema.h"
#include "searchlookup.h"
#include "searchsubsystem.h"
#include "searchtext.h"
#include "sortedlists.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <sqlite3.h>

// What the user waits for when searching a library of 1,000 or 10,000 forms: from the click on
// "Begin Search" to the filled result list, and the database lookup alone. The forms are the
// delivered library's forms (their RTF in Content, their text in the search table), repeated with
// a paragraph of names, places and numbers of their own, as filled-in forms differ.
namespace {

using queryrules::SearchMode;

const QString kPassword = QStringLiteral("123456789012");
const int kSizes[] = { 1000, 10000 };
// A word of one delivered form in two hundred, a word of most forms, two words of the leases,
// and three words that nearly every form ends with.
const char *const kQueries[] = { "antichresis", "shall", "lessor lessee", "in witness whereof" };

struct BaseForm {
    QByteArray rtf;
    QString text;
};

QList<BaseForm> baseForms()
{
    QList<BaseForm> forms;
    for (const FormSource &source : readLibrarySource(QStringLiteral(ZENDRELL_DATA_DIR)).forms)
        forms.append({ source.rtf, FormsTable::plainText(source.rtf) });
    return forms;
}

QString fillIn(QRandomGenerator &random)
{
    static const QStringList first { "Juan", "Maria", "Jose", "Ana", "Pedro", "Rosario", "Ramon", "Teresita",
        "Antonio", "Josefina", "Eduardo", "Lourdes", "Ricardo", "Carmelita", "Fernando", "Imelda" };
    static const QStringList last { "dela Cruz", "Santos", "Reyes", "Bautista", "Garcia", "Mendoza",
        "Villanueva", "Aquino", "Castillo", "Ramos", "Navarro", "Pascual", "Soriano", "Manalo" };
    static const QStringList places { "Quezon City", "Makati City", "Cebu City", "Davao City", "Pasig City",
        "Iloilo City", "Baguio City", "Tagbilaran", "Legazpi", "Dumaguete", "Vigan", "Calamba" };
    const auto pick
        = [&random](const QStringList &list) { return list.at(int(random.bounded(list.size()))); };
    return QStringLiteral("%1 %2, of legal age, residing at %3 Street, %4, TCT No. T-%5, Doc. No. %6")
        .arg(pick(first), pick(last))
        .arg(random.bounded(1, 2000))
        .arg(pick(places))
        .arg(random.bounded(100000, 999999))
        .arg(random.bounded(1, 500));
}

// A "Forms.dat" as the program finds it: the forms with their RTF and their search text.
bool writeLibrary(const QString &path, int count)
{
    static const QList<BaseForm> bases = baseForms();
    if (bases.isEmpty() || !schema::createFile(path, kPassword, 1))
        return false;
    FormsDatabase database;
    if (!database.open(path, kPassword))
        return false;
    sqlite3 *db = database.handle();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *form = nullptr;
    sqlite3_stmt *text = nullptr;
    sqlite3_prepare_v2(db,
        "INSERT INTO Forms (rowid, Category, SubCategory, Title, Content) VALUES (?1, 'Sales', 'Deeds', ?2, "
        "?3)",
        -1, &form, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO FormText (FormId, Text) VALUES (?1, ?2)", -1, &text, nullptr);
    QRandomGenerator random(42);
    for (int n = 1; n <= count; ++n) {
        const BaseForm &base = bases.at(n % bases.size());
        const QString extra = fillIn(random);
        QByteArray rtf = base.rtf;
        rtf.insert(rtf.lastIndexOf('}'), "\\par " + extra.toUtf8());
        const QByteArray title = QStringLiteral("Form %1").arg(n).toUtf8();
        const QByteArray body = searchtext::fold(base.text + QLatin1Char('\n') + extra).toUtf8();
        sqlite3_bind_int(form, 1, n);
        sqlite3_bind_text(form, 2, title.constData(), int(title.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(form, 3, rtf.constData(), int(rtf.size()), SQLITE_TRANSIENT);
        sqlite3_step(form);
        sqlite3_reset(form);
        sqlite3_bind_int(text, 1, n);
        sqlite3_bind_text(text, 2, body.constData(), int(body.size()), SQLITE_TRANSIENT);
        sqlite3_step(text);
        sqlite3_reset(text);
    }
    sqlite3_finalize(form);
    sqlite3_finalize(text);
    sqlite3_exec(db, "INSERT INTO Theme (Theme) VALUES (7); COMMIT", nullptr, nullptr, nullptr);
    return true;
}

// The main window with the search attached, loaded over a library of count forms.
struct Library {
    // The libraries last until the program ends, after the application object: the window is left
    // to the end of the process, which a widget outliving its application would not survive.
    ~Library() { static_cast<void>(window.release()); }

    QTemporaryDir folder;
    std::unique_ptr<frmMain> window;
};

Library *library(int count)
{
    static std::map<int, std::unique_ptr<Library>> libraries;
    std::unique_ptr<Library> &entry = libraries[count];
    if (!entry) {
        qputenv(kDatabasePasswordVariable, kPassword.toLatin1());
        auto made = std::make_unique<Library>();
        if (!writeLibrary(made->folder.filePath(QStringLiteral("Forms.dat")), count))
            return nullptr;
        made->window = std::make_unique<frmMain>();
        attachSearch(*made->window);
        made->window->Form_Load(made->folder.path());
        made->window->show();
        made->window->SSTab->setCurrentIndex(1);
        QCoreApplication::processEvents();
        entry = std::move(made);
    }
    return entry.get();
}

SearchMode modeOf(int64_t mode)
{
    return mode == 0 ? SearchMode::AllWords : mode == 1 ? SearchMode::AnyWord : SearchMode::Phrase;
}

void label(benchmark::State &state)
{
    static const char *const modes[] = { "all words", "any word", "phrase" };
    state.SetLabel(std::to_string(kSizes[state.range(0)]) + " forms / " + kQueries[state.range(1)] + " / "
        + modes[state.range(2)]);
}

// The click on "Begin Search" to the filled list, its pending layout and paint included.
void BM_SearchClick(benchmark::State &state)
{
    Library *lib = library(kSizes[state.range(0)]);
    if (!lib) {
        state.SkipWithError("the library could not be made");
        return;
    }
    frmMain &form = *lib->window;
    QRadioButton *option = state.range(2) == 0 ? form.searchTab().optAND
        : state.range(2) == 1                  ? form.searchTab().optOR
                                               : form.searchTab().optPHRASE;
    option->setChecked(true);
    const QString query = QString::fromLatin1(kQueries[state.range(1)]);
    for ([[maybe_unused]] auto _ : state) {
        form.searchTab().cboQuery->setEditText(query);
        form.searchTab().cmdSearch->click();
        QCoreApplication::processEvents();
    }
    state.counters["forms_found"] = double(form.searchTab().lstSearch->count());
    label(state);
}

// The lookup alone: parsing the query and reading the matching rows.
void BM_SearchLookup(benchmark::State &state)
{
    Library *lib = library(kSizes[state.range(0)]);
    if (!lib) {
        state.SkipWithError("the library could not be made");
        return;
    }
    const QString query = QString::fromLatin1(kQueries[state.range(1)]);
    qsizetype found = 0;
    for ([[maybe_unused]] auto _ : state) {
        const ParsedQuery parsed = Parse(queryrules::NormalizeQuery(query, modeOf(state.range(2))));
        found = SearchLookup(lib->window->database()).titles(*parsed.match).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["forms_found"] = double(found);
    label(state);
}

BENCHMARK(BM_SearchClick)
    ->ArgsProduct({ { 0, 1 }, { 0, 1, 2, 3 }, { 0, 1, 2 } })
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchLookup)
    ->ArgsProduct({ { 0, 1 }, { 0, 1, 2, 3 }, { 0, 1, 2 } })
    ->Unit(benchmark::kMillisecond);

} // namespace
