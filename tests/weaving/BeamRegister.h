// The beam register as it must print, worked out from the entries: each own beam with what the
// takas woven from it took of it, the beam's printed line, the sums under the columns and the whole
// page with its groups and totals.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

class Connection;

// A beam as its entries tell it: received, loaded on a loom or not, sent to a jobworker (and
// finished there) or sold, and what the takas woven from it (in any of its positions, at the mill
// or at a jobworker) took of it.
struct RegisterBeam
{
    QString No, Received, Loom, Grey, Yarn, Bhiran;
    double Ends = 0, Length = 0, Takas = 0;
    int WovenTakas = 0;
    double WovenMtrs = 0;
    bool Sent = false, FinishedAtJobworker = false, Sold = false;

    double BalTakas() const { return Takas - WovenTakas; }
    double BalMtrs() const { return Length - WovenMtrs; }
    bool Bhirani() const { return Bhiran.compare(QStringLiteral("YES"), Qt::CaseInsensitive) == 0; }
    // Still to be woven: not finished at the mill or at a jobworker, nor sold.
    bool Open() const { return Bhiran != QLatin1String("YES") && !FinishedAtJobworker && !Sold; }
    // The beam as the next year opens it: under "Op" and its old number, received on the year's
    // first day, as long and with as many takas as were left of it, nothing woven yet.
    RegisterBeam Carried(const QDate& yearStart) const;
};

// The takas and metres woven from each beam: every taka counted once against each beam it names
// in any position, those received from jobworkers and, with `atMill`, those woven at the mill.
struct WovenFromBeam
{
    int Takas = 0;
    double Mtrs = 0;
};
std::map<QString, WovenFromBeam> TakasWovenFromBeams(Connection& db, bool atMill);

// Every own beam entry with what was woven from it, received from `from` to `to` (every one when
// the dates are not given), in the order the entries give them.
std::vector<RegisterBeam> ReadRegisterBeams(Connection& db, const QDate& from = {},
                                            const QDate& to = {});

// The register's columns by caption.
const QStringList& BeamRegisterColumns();
// A beam's line under the register's columns.
QString BeamRegisterLine(const RegisterBeam& b);
// The sums under the columns: every one on the totals line (`all`), the length and the metres left
// on a group's.
std::map<QString, QString> BeamRegisterSums(const std::vector<RegisterBeam>& beams, bool all);
// The register's page for the beams in print order: each group's name line, its beams and its sums
// (`group` "Loom" by loom, "Grey" by quality, none for ""), then the totals.
QStringList BeamRegisterPage(const std::vector<RegisterBeam>& beams, const QString& group);
