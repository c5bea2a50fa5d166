#include "shell/company/StartUpMends.h"

#include <QList>

namespace {

QList<StartUpMend::Mend>& Mends()
{
    static QList<StartUpMend::Mend> mends;
    return mends;
}

} // namespace

StartUpMend::StartUpMend(Mend mend)
{
    Mends().append(std::move(mend));
}

void MendWhatKilledRunsLeft(Connection& companyList)
{
    for (const StartUpMend::Mend& mend : Mends()) {
        try {
            mend(companyList);
        } catch (...) {
            // Left for the next start: the program starts whatever a mend met.
        }
    }
}
