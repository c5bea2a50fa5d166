/*
 * Turns login passwords into libsodium hash strings and checks typed passwords against them.
 * SetCost changes one process-wide setting that only Hash reads. Hash and Matches deal with empty
 * input first and then initialise the library before calling it; UserRightsFor builds on Matches
 * alone.
 */
#include "shell/company/CompanyPassword.h"

#include <sodium.h>
#include <stdexcept>

namespace CompanyPassword {
namespace {

void InitSodium()
{
    // The static local runs sodium_init once, even when first calls coincide. It returns 1 when
    // the library was already initialised, so only a negative result is a failure.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("The password library could not be initialised.");
}

Cost& CurrentCost()
{
    static Cost cost = Cost::Interactive;
    return cost;
}

} // namespace

void SetCost(Cost cost)
{
    CurrentCost() = cost;
}

QString Hash(const QString& password)
{
    if (password.isEmpty())
        return {};
    InitSodium();
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const bool minimal = CurrentCost() == Cost::Minimal;
    const unsigned long long ops =
        minimal ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t memory = minimal ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()), ops,
                          memory) != 0)
        throw std::runtime_error("Not enough memory to store the password.");
    return QString::fromLatin1(out);
}

bool Matches(const QString& typed, const QString& storedHash)
{
    if (storedHash.isEmpty())
        return false;
    InitSodium();
    const QByteArray hash = storedHash.toLatin1();
    const QByteArray utf8 = typed.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), utf8.constData(),
                                    static_cast<unsigned long long>(utf8.size())) == 0;
}

QString UserRightsFor(const QString& typed, const QString& readHash, const QString& writeHash,
                      const QString& administratorHash)
{
    QString rights;
    // Separate tests, not an else chain: one password stored for both Read and Administrator
    // yields "Administrator", because the later assignment replaces the earlier one.
    if (Matches(typed, readHash))
        rights = QStringLiteral("Read");
    if (Matches(typed, writeHash))
        rights = QStringLiteral("Write");
    if (Matches(typed, administratorHash))
        rights = QStringLiteral("Administrator");
    return rights;
}

} // namespace CompanyPassword
