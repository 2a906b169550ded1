#include "passwordverifier.h"

#include "sqlstatement.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace {

constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;
// Bounds a damaged or hostile Iterations field so that opening the file cannot hang.
constexpr int kMaxIterations = 10'000'000;

bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Constant time, so that the comparison does not tell how many leading bytes matched.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

PasswordVerifier::PasswordVerifier(QByteArray salt, int iterations, QByteArray derivedKey)
    : m_salt(std::move(salt))
    , m_iterations(iterations)
    , m_derivedKey(std::move(derivedKey))
{
}

QByteArray PasswordVerifier::derive(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, password.toUtf8(), salt, iterations, kKeyBytes);
}

PasswordVerifier PasswordVerifier::create(const QString &password, int iterations)
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return PasswordVerifier(salt, iterations, derive(password, salt, iterations));
}

std::optional<PasswordVerifier> PasswordVerifier::read(sqlite3 *db)
{
    SqlStatement select(db, u"SELECT Salt, Iterations, DerivedKey FROM Security");
    if (select.step() != SqlStatement::Step::Row)
        return std::nullopt;
    const qint64 iterations = select.integer(1);
    const QByteArray key = select.blob(2);
    if (iterations < 1 || iterations > kMaxIterations || key.size() != kKeyBytes)
        return std::nullopt;
    return PasswordVerifier(select.blob(0), int(iterations), key);
}

bool PasswordVerifier::matches(const QString &password) const
{
    return m_iterations > 0 && sameBytes(derive(password, m_salt, m_iterations), m_derivedKey);
}

bool PasswordVerifier::write(sqlite3 *db) const
{
    if (!execSql(db, "DELETE FROM Security"))
        return false;
    SqlStatement insert(db, u"INSERT INTO Security (Salt, Iterations, DerivedKey) VALUES (?1, ?2, ?3)");
    return insert.bindBlob(1, m_salt) && insert.bindInt(2, m_iterations) && insert.bindBlob(3, m_derivedKey)
        && insert.exec();
}
