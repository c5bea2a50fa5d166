// The results and flags a shared form hands back, and the per-run counters of validation messages
// and text prints.
#pragma once

#include <QString>
#include <QVariant>
#include <array>
#include <vector>

// ---- Results and flags --------------------------------------------------------------------------

// Multiple-selection dialog: element 0 is always "", the picks stand in 1..SelectedCount.
constexpr int SelectedNamesSize = 100000;
extern std::vector<QString> SelectedNames;
extern int SelectedCount;
extern QString SelectionMode; // "Selected" or "NotSelected"
extern std::vector<QString> SelectedNames2;
extern int SelectedCount2;
extern QString SelectionMode2;
extern QString SelectTakasMode;

extern QString OnAccountCode;
extern QVariant AmountForWords;   // set before ConvertAmountToWords
extern QString AmountInWordsText; // its result
extern QString RestoreFilePath;
extern QString OpenedFromOnLineLedger; // "YES" while the on-screen ledger opens a voucher
extern QString OpenedFromTreeView;     // "YES" while the account tree opens a voucher

// Taka production entry hand-overs (index 0..99).
extern long LastProductionSrNo;
extern std::array<long, 100> LastEntryWorkerCodes;
extern std::array<long, 100> GridWorkerCodes;
extern std::array<QString, 100> GridWorkerNames;

// Text put after each collected validation line; most forms set it when they load.
extern QString MsgLineBreak;
// Line and page count of the one character-printer file being written.
extern int DosPrintLineNo;
extern int DosPrintPageNo;
