/*
 * Plays two PCs working on one record by running the other PC's SQL inside the answer to the
 * form's own question box. The record's rows are read into snapshots before, during and after each
 * button press, and comparing these shows who wrote what. Both checks start from the record as
 * stored; the refusal check restores it between cases, while the plain check ends with it deleted.
 */
#include "support/ChangedMeanwhile.h"

#include "support/BoxScript.h"
#include "support/CompanyFixture.h"
#include "support/FormDriver.h"

#include "platform/db/Connection.h"
#include "platform/ui/MsgBox.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using Snapshot = QList<QList<QVariantMap>>;

Snapshot Read(Connection& db, const std::vector<RecordRows>& rows)
{
    Snapshot snapshot;
    // The fixed row order lets two snapshots be compared with ==; without it equal data could come
    // back in another order.
    for (const RecordRows& table : rows)
        snapshot << ReadRows(db, QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY rowid")
                                     .arg(table.Table, table.Where));
    return snapshot;
}

// The record's rows as `stored` holds them, whatever the file holds now.
void PutBack(Connection& db, const std::vector<RecordRows>& rows, const Snapshot& stored)
{
    // Snapshot entry i belongs to rows[i], so both must come from the same list. Old rows go
    // first, which also removes rows the other PC added within the condition.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        db.Execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(rows[i].Table, rows[i].Where));
        for (const QVariantMap& row : stored.at(qsizetype(i))) {
            QStringList names;
            QStringList marks;
            QVariantList values;
            // Names, marks and values grow together, so they match by position. A row with fields
            // Name and SrNo gives (Name,SrNo) VALUES (?,?).
            for (auto it = row.begin(); it != row.end(); ++it) {
                names << it.key();
                marks << QStringLiteral("?");
                values << it.value();
            }
            db.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(rows[i].Table, names.join(u','), marks.join(u',')),
                       values);
        }
    }
}

} // namespace

QString ChangedOnAnotherPc(const QString& kind)
{
    return QStringLiteral("This %1 Has Been Changed On Another PC Since It Was Shown. Show It "
                          "Again And Then Proceed...")
        .arg(kind);
}

QString DeletedOnAnotherPc()
{
    return QStringLiteral("This Record Has Been Deleted / Does Not Exists...");
}

void ExpectRefusedWhenChangedMeanwhile(Connection& db, const std::shared_ptr<Connection>& otherPc,
                                       BoxScript& boxes, const ShownRecordForm& form,
                                       const std::vector<MeanwhileCase>& cases)
{
    const Snapshot stored = Read(db, form.Rows);
    for (const MeanwhileCase& c : cases) {
        for (const char* button : {"cmd(2)", "cmd(5)"}) {
            SCOPED_TRACE(std::string(c.Name) + " " + button);
            // Each press starts from the stored record, since the case before it left the other
            // PC's changes in the file.
            PutBack(db, form.Rows, stored);
            QWidget& shown = form.Show();
            form.Edit(shown);
            // The script keeps prompts from earlier presses too. With 3 shown so far, mid(3) later
            // gives just those of this press.
            const qsizetype mark = boxes.Prompts().size();
            Snapshot left;
            boxes.Answer(vbYes, [&] {
                for (const QString& sql : c.OtherPc)
                    otherPc->Execute(sql);
                // Read while the question is still open: after the other PC's write and before the
                // form acts on Yes. Read any later, it would include a write by the form and hide
                // it.
                left = Read(db, form.Rows);
            });
            Click(shown, QString::fromLatin1(button));
            const QStringList prompts = boxes.Prompts().mid(mark);
            // Leaves the function when no box came, as last() needs at least one prompt.
            ASSERT_FALSE(prompts.isEmpty());
            EXPECT_EQ(prompts.last(), c.Refusal) << prompts.join(u'|').toStdString();
            // Proves the case did change the record; otherwise the next check would show little.
            EXPECT_NE(left, stored);
            EXPECT_EQ(Read(db, form.Rows), left);
            EXPECT_EQ(db.TransLevel(), 0);
        }
    }
    PutBack(db, form.Rows, stored);
}

void ExpectPlainUpdatesAndDelete(Connection& db, BoxScript& boxes, const ShownRecordForm& form)
{
    const Snapshot stored = Read(db, form.Rows);
    QWidget& shown = form.Show();
    form.Edit(shown);
    // The form is not shown again between the two passes, so the second must accept the row its
    // own first update wrote.
    for (int update = 1; update <= 2; ++update) {
        SCOPED_TRACE(update);
        const qsizetype mark = boxes.Prompts().size();
        boxes.Answer(vbYes);
        Click(shown, QStringLiteral("cmd(2)"));
        const QStringList prompts = boxes.Prompts().mid(mark);
        // The question alone, with no refusal or other message after it.
        EXPECT_EQ(prompts.size(), 1) << prompts.join(u'|').toStdString();
        EXPECT_NE(Read(db, form.Rows), stored);
    }
    boxes.Answer(vbYes);
    Click(shown, QStringLiteral("cmd(5)"));
    for (const QList<QVariantMap>& rows : Read(db, form.Rows))
        EXPECT_TRUE(rows.isEmpty());
}
