// A taka challan billed straight into another company's data file: one credit sale bill whose
// number is the challan number, its one line for all the takas and its ledger rows, written
// through the sale bill store in one transaction of the other file. Party, broker and grey
// quality are found there by name (trimmed, without regard to case), as codes differ between
// companies.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class Connection;

struct ChallanBill
{
    QString Folder; // the other company's folder, as typed or picked
    QString SrNo;   // the challan's SrNo; empty while it is not saved
    QString ChallanNo;
    QDate ChallanDate;
    QString PartyName;
    QString BrokerName; // empty when the challan has none
    QString GreyName;
    QString GreyRate;     // as typed
    QString MtrsTotal;    // the challan's metres total, as shown
    QStringList TakaMtrs; // each taka's metres, as shown: the bill's amount is what they come to
    int Pieces = 0;       // the challan's takas
};

enum class TransferIcon
{
    Information,
    Error
};

struct TransferOutcome
{
    bool Done = false;
    QString Message; // what to tell the user, done or refused
    TransferIcon Icon = TransferIcon::Information;
};

// Writes the bill, or says why not; a refusal writes nothing. `openCompany` is the open company's
// connection: its own folder is refused.
TransferOutcome TransferChallanBill(const ChallanBill& challan, const Connection& openCompany);
