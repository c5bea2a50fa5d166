// A taka challan billed straight into another company's data file: one credit sale bill whose
// number is the challan number, its one line for all the takas and its ledger rows, written
// through the sale bill store in one transaction of the other file. Party, broker and grey
// quality are found there by name (trimmed, without regard to case), as codes differ between
// companies.
#pragma once

#include "weaving/despatch/common/ChallanAsShown.h"

#include <QString>

class Connection;

struct ChallanBill
{
    QString Folder; // the other company's folder, as typed or picked
    QString GreyName;
    QString GreyRate; // as typed
    // The challan as the form shows it (SrNo 0 while it is not saved). The bill is made from the
    // challan as the file holds it at the transfer, which must be the one shown: its number, day,
    // party and broker, and its takas, whose metres the bill's quantity, pieces and amount are.
    ChallanAsShown Challan;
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
// connection: its own folder is refused. The open company's file is held from the challan's read
// until the bill is written, so that no taka leaves the challan in between.
TransferOutcome TransferChallanBill(const ChallanBill& challan, Connection& openCompany);
