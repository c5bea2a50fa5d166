// The ledger grid of the on-screen ledger and the account tree: one account's ledger rows in date
// order, twelve fields in columns 1 to 12 (column 0 is the fixed column): Type, SrNo, TrnDate,
// AccCode, Name, Code (the contra account), Party (its name; "JOURNAL ENTRY" for a journal row),
// Debit, Credit, Description, Bill Vou No, Chq DD No.
#pragma once

#include <QDate>
#include <QVariant>
#include <array>
#include <functional>

class Connection;
class FlexGrid;
class Form;
enum class LedgerOpener;

using LedgerGridWidths = std::array<int, 13>; // twips, column 0 first

// Binds the account's rows (all dates when `from` is invalid) and sets the widths; an account
// without rows leaves the title row and one empty row. Read again for the account it shows (a
// voucher opened from it has closed), the grid stays on the row of the voucher it stood on, or
// on the same row when that voucher is gone. Returns the rows bound.
int FillLedgerGrid(FlexGrid& grid, Connection& connection, qlonglong account, const QDate& from,
                   const QDate& to, const LedgerGridWidths& widths);
// The title row and one empty row, the widths set.
void ClearLedgerGrid(FlexGrid& grid, const LedgerGridWidths& widths);

// An account's figures for a period: the balance brought forward (OpBal plus the rows before
// `from`), the period's debits and credits, and the balance after them.
struct LedgerFigures
{
    double broughtForward = 0;
    double debit = 0;
    double credit = 0;
    double Balance() const { return broughtForward + debit - credit; }
};
LedgerFigures ReadLedgerFigures(Connection& connection, qlonglong account, const QDate& from,
                                const QDate& to);

// Opens the voucher of the grid's current row (type in column 1, serial number in column 2); a
// row without a voucher (the empty row of an empty grid) opens nothing.
void OpenVoucherOfCurrentRow(FlexGrid& grid, LedgerOpener opener);

// The picks of an on-screen list's grid: a double click or Enter released runs `pick`; Escape
// released closes the form when `escapeCloses`.
void WireListGrid(Form& form, FlexGrid& grid, std::function<void()> pick, bool escapeCloses);
