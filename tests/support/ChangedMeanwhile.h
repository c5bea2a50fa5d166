// A stored record that another PC changes while this PC shows it: tables of cases that press
// Update or Delete on a record-entry form while the other PC's statements run (as the user reads
// "Are You Sure..?"), each checked to be refused aloud with nothing written, and the plain path
// (no other change) checked to update twice over and delete.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <vector>

class BoxScript;
class Connection;
class QWidget;

// The rows of one table that belong to the record.
struct RecordRows
{
    QString Table;
    QString Where; // e.g. "Type = 'SAL' AND SrNo = 1"
};

// What the other PC does, and what this PC's Update and Delete then say.
struct MeanwhileCase
{
    const char* Name;
    QStringList OtherPc; // statements run on the other PC's connection
    QString Refusal;     // the message both buttons end with
};

struct ShownRecordForm
{
    // Shows the stored record on the form (as after Refresh or a pick) and returns the form.
    std::function<QWidget&()> Show;
    // A change typed on the shown record, which an update would store.
    std::function<void(QWidget&)> Edit;
    // The record's rows in the file.
    std::vector<RecordRows> Rows;
};

// Each case: the record put back as it was stored, shown, edited; Update (and then, shown and
// edited again, Delete) answered Yes while the other PC runs the case's statements. Each is
// refused with the case's message as its last box and leaves the file as the other PC left it.
void ExpectRefusedWhenChangedMeanwhile(Connection& db, const std::shared_ptr<Connection>& otherPc,
                                       BoxScript& boxes, const ShownRecordForm& form,
                                       const std::vector<MeanwhileCase>& cases);

// No other change: Update stores the edit, a second Update without showing the record again is
// stored too (the form's own write is no other PC's change), and Delete removes every row.
void ExpectPlainUpdatesAndDelete(Connection& db, BoxScript& boxes, const ShownRecordForm& form);

// "This <kind> Has Been Changed On Another PC Since It Was Shown. Show It Again And Then
// Proceed...".
QString ChangedOnAnotherPc(const QString& kind);
// What Update and Delete say of a record another PC deleted.
QString DeletedOnAnotherPc();
