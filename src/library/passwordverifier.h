#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

struct sqlite3;

// A salted PBKDF2-HMAC-SHA256 verifier of the database password, kept in table Security. It lets
// the program refuse a file made for another password; it does not encrypt anything.
class PasswordVerifier {
public:
    static constexpr int kDefaultIterations = 100000;

    static PasswordVerifier create(const QString &password, int iterations = kDefaultIterations);
    // The verifier stored in the file; nothing when the file has none or a damaged one.
    static std::optional<PasswordVerifier> read(sqlite3 *db);

    bool matches(const QString &password) const;
    // Replaces the stored verifier with this one.
    bool write(sqlite3 *db) const;

private:
    PasswordVerifier(QByteArray salt, int iterations, QByteArray derivedKey);
    static QByteArray derive(const QString &password, const QByteArray &salt, int iterations);

    QByteArray m_salt;
    int m_iterations = 0;
    QByteArray m_derivedKey;
};
