// Login passwords of the company list: stored as salted hashes, never in the clear.
#pragma once

#include <QString>

namespace CompanyPassword {

// How much work and memory a new hash costs. Interactive is the program's; Minimal only serves test
// programs, which make many hashes and protect nothing. A stored hash records its own cost, so
// checking a password never depends on this setting.
enum class Cost
{
    Interactive,
    Minimal
};
void SetCost(Cost cost);

// A salted, self-describing hash of the password (libsodium's string form); an empty password
// gives an empty text, which matches nothing.
QString Hash(const QString& password);

// True when the typed password is the one the stored hash was made from. A stored column without a
// value matches nothing, also an empty typed password.
bool Matches(const QString& typed, const QString& storedHash);

// The access level the typed password grants on a row: the Read, Write and Administrator hashes are
// tried in that order and the last one that matches wins; "" when none does.
QString UserRightsFor(const QString& typed, const QString& readHash, const QString& writeHash,
                      const QString& administratorHash);

} // namespace CompanyPassword
