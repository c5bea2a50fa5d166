// The invoice as a character-printer text: per bill a 20-line heading, one boxed line per item,
// the totals block with the amount in words, the terms and the signature, on 79-column pages of
// 59 lines. A page ends with a form feed alone; the heading is written only where a bill begins,
// so a bill running onto a new page continues there without one.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

class Connection;
class DosTextPrint;

// What the invoice prints of the company.
struct InvoiceTextCompany
{
    QString Name; // as the main window's status bar shows it
    QString Add1;
    QString Add2;
    QString City;
    QString CSTNo;
    QString TINNo;
    QDate TINDated;
};

// The invoice lines of the sale bills with serial numbers from..to, bill by bill in line order.
QList<QVariantMap> InvoiceTextRows(Connection& connection, qlonglong from, qlonglong to);

// Writes the invoices of the rows (as InvoiceTextRows reads them); the counters start at 0 and 1.
void WriteInvoiceText(DosTextPrint& print, const QList<QVariantMap>& rows,
                      const InvoiceTextCompany& company);
