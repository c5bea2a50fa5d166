// The sale bill form's hand-over to the invoice printing form.
#pragma once

#include <QString>

// "YES" from the sale form's "&Print" until frmInvoice has started the print.
extern QString InvoiceAutoPrint;
