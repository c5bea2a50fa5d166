// The challan transfer file (TT.Ruvo): the takas of this company's despatch challans in a period,
// carried to another company by name (item, grade and shade names travel, not codes). The copy
// rewrites the program folder's working file whole in one transaction, compacts it and copies it
// to the folder the user picked; the receiving company reads the file it picked in place, without
// writing to it.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

class Connection;

struct TransferTaka
{
    QString TakaNo;
    QString ItemName;
    double Mtrs = 0;
    double Wt = 0;
    double Rate = 0;
    double Amount = 0;
    QString Remarks;
    QString GradeName; // empty for takas despatched without stock
    QString DesignNo;
    QString ShadeName; // empty when the taka has no shade
};

// The program folder's working transfer file.
QString TransferWorkingFile();

// Empties the transfer file's table and writes into it the takas of the company's challans dated
// from..to, in taka-number order, numbered 1..n. With `effectInStock` the challans that took their
// takas from stock, otherwise those of takas despatched without stock (which carry no grade,
// design or shade). One transaction of the transfer file; returns the number of takas written.
int WriteTransferFile(Connection& company, Connection& transfer, const QDate& from, const QDate& to,
                      bool effectInStock);

// Compacts the file: a compacted copy beside it (NewTT.Ruvo) takes its place by a rename.
void CompactTransferFile(const QString& file);

// Copies the file to `target` under a temporary name in the target's folder, then renames it
// there, so a failure leaves whatever stood at the target untouched. A file copied onto itself
// stays as it is. False when the copy failed.
bool CopyTransferFile(const QString& source, const QString& target);

// The takas of a transfer file, in the order the file holds them; the file is opened for reading
// only. Throws DbError when it is no transfer file.
QList<TransferTaka> ReadTransferFile(const QString& file);
