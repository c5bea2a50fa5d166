// The delete guards of the masters: for each kind of master, every table whose rows name one and
// the column that does. A master named in any of them cannot be deleted. Tables not yet in the data
// file are skipped, so a subsystem that adds a table naming a master adds one line to its list.
#pragma once

#include <QString>
#include <QVariant>
#include <vector>

class Connection;

struct MasterUse
{
    const char* Table;
    const char* Column;
    // Extra condition on the row ("Type <> 'ZZZ'" skips the placeholder rows); nullptr for none.
    const char* Condition = nullptr;
    // The line the denial names for this use, for the forms that name it; nullptr for none.
    const char* Message = nullptr;
    // What a save calls the master this column names when another PC has deleted it ("Party",
    // "Sale Book"); nullptr for the master's own word.
    const char* Caption = nullptr;
};

// A kind of master: its table, its key column, what it is called and the columns that name one.
struct MasterKind
{
    const char* Table;
    const char* Key;
    const char* Caption;
    const std::vector<MasterUse>& (*Uses)();
    // The default record its master never deletes (code 1 of departments and employee types): a
    // form proposes it whether or not the file holds it, so naming it is never refused. 0 for none.
    qlonglong DefaultCode = 0;
};

// The masters a save may name only while the file holds them (NamedMasters.h), with the lists
// of their delete guards: every master whose delete guard is such a list. The tax forms are not
// among them: a bill transferred from a challan names the fixed form 11, whether or not the other
// company keeps it.
const std::vector<MasterKind>& MasterKinds();

// True when a row of one of the tables names `key`. The messages of the uses found are appended to
// `reasons` (each followed by a line break), once each.
bool MasterInUse(Connection& connection, const std::vector<MasterUse>& uses, const QVariant& key,
                 QString* reasons = nullptr);

const std::vector<MasterUse>& AccountUses();
const std::vector<MasterUse>& ItemUses();
const std::vector<MasterUse>& ItemGroupUses();
const std::vector<MasterUse>& SalePurchaseTaxUses();
const std::vector<MasterUse>& LoomUses();
const std::vector<MasterUse>& FirmUses();
const std::vector<MasterUse>& ShadeUses();
const std::vector<MasterUse>& ShadeGroupUses();
const std::vector<MasterUse>& GradeUses();
const std::vector<MasterUse>& TwistingMachineUses();
const std::vector<MasterUse>& JobworkLoomUses();
const std::vector<MasterUse>& EmployeeUses();
const std::vector<MasterUse>& EmployeeTypeUses();
const std::vector<MasterUse>& DepartmentUses();
const std::vector<MasterUse>& InvoiceSupplierTypeUses();
const std::vector<MasterUse>& InvoiceDocumentTypeUses();
