// The carton checks of a weaving purchase bill, run inside the transaction that writes it so two
// PCs cannot buy, return or renumber one carton.
#pragma once

#include "bills/purchase/PurchaseBill.h"

#include <QString>

class Connection;

// The line checks, each failure appended with MsgLineBreak: item, carton, net weight and amount
// entered (each with "  Row No. = " and the row), the carton not in the opening stock, not sent
// to a jobworker, not on another bill of the same type and not twice on the bill; a return line's
// carton still in stock; a carton of a stored purchase that has left the stock kept, unchanged.
// True when every line passes.
bool ValidatePurchaseCartons(Connection& connection, const PurchaseBill& bill, QString& message);

// Whether a bought carton has left the stock: issued, sent to a jobworker, despatched or returned.
// Such a carton may no longer be renumbered or removed from its bill.
bool PurchaseCartonLocked(Connection& connection, const QString& cartonNo);

// "Deletion Denied..." and the first finding, when a carton of the stored purchase bill has been
// issued, sent to a jobworker, despatched or returned; empty when it may be deleted.
QString PurchaseCartonDeleteRefusal(Connection& connection, const QString& type, qlonglong srNo);
