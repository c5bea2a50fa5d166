// Closing a financial year into the next year's company: a new company-list row one year later and
// a new company folder whose data file is an online copy of the closing file, emptied of the
// year's transactions and given the closing year's balances, pending bills, stock, employees'
// upar, open beams (at the mill and at jobworkers), yarn cartons, takas in stock, the work in
// process and what each jobworker holds (in kilograms, lot by lot and in empties) as opening
// figures.
//
// All or nothing: the new file is built in a temporary folder of the program folder; only when
// every step has succeeded is the folder given its name and the company-list row written (in one
// transaction with the rename; a run killed between the two is mended by the next start,
// YearEndNaming.h). A refused or failed step stops the run and removes the temporary
// folder; the company list and the program folder are as they were. The closing company is left
// unchanged apart from its outstanding work table. The run holds the temporary folder under a lock
// for its whole life (RunLock): a run that was killed leaves it, and start-up or the next year end
// removes it, never the folder of a run still at work on another PC.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <stdexcept>

class Connection;

// A step that cannot run (a work table another PC holds): the text to show the user.
class YearEndRefused : public std::runtime_error
{
public:
    explicit YearEndRefused(const QString& message)
        : std::runtime_error(message.toStdString()), Message(message)
    {
    }
    QString Message;
};

struct YearEndSource
{
    Connection* Closing = nullptr;     // the closing company's data file
    Connection* CompanyList = nullptr; // dlf.Ruvo
    QString ClosingFolder;             // its folder name
    QDate YearStart;
    QDate YearEnd;
    QString DbPassword;
};

class YearEnd
{
public:
    // `progress` gets the progress-bar value before each step (10, 20, ... 100).
    YearEnd(YearEndSource source, QString newFolder, std::function<void(int)> progress = {});

    // Throws YearEndRefused or DbError; nothing is left behind then.
    void Run();

    // The net result of the closing year carried to capital (debit positive: a loss).
    double NetResult() const { return m_netResult; }

    // Removes the temporary folders of runs that were killed, on this PC or another, leaving those
    // of runs still at work.
    static void RemoveLeftRuns();

    // A calendar year later: 29 February becomes 28 February.
    static QDate NextYear(const QDate& date) { return date.addYears(1); }

    // The points of the last step, told to `watch` as the run passes them: the built folder
    // noted, the folder named, the company-list row committed.
    enum class Naming
    {
        Noted,
        Named,
        Listed
    };
    void WatchNaming(std::function<void(Naming)> watch) { m_watchNaming = std::move(watch); }

private:
    void Step(int progress);
    void Watch(Naming point);
    void DeleteTransactions(Connection& next);
    void CarryPendingBills(Connection& next);
    void CarryAccountBalances(Connection& next);
    void CarryItemStock(Connection& next);
    void CarryUparBalances(Connection& next);
    void CarryOpenBeams(Connection& next);
    void CarryJobworkBeams(Connection& next);
    void CutJobworkBeamLine(Connection& next, const QVariant& beamNo, double mtrsLeft,
                            double takasLeft);
    void CarryJobworkerHoldings(Connection& next);
    void CarryJobworkerLots(Connection& next);
    void CarryYarnCartons(Connection& next);
    void CarryTakaStock(Connection& next);
    void CarryUnderProcess(Connection& next);
    void LoomsChangeBeamNo(Connection& next);
    void AddCompanyRow(Connection& list);

    YearEndSource m_source;
    QString m_newFolder;
    std::function<void(int)> m_progress;
    std::function<void(Naming)> m_watchNaming;
    double m_netResult = 0;
};
