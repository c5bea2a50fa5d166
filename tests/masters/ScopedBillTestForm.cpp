/*
 * Drives a bill form whose every row belongs to type SAL, with a bill table for the record and a
 * line table that follows it. The constructor names the table, key and scope; validation and the
 * delete guard query the company file and note the transaction level they ran at. Writing,
 * rewriting and deleting the line row use the connection handed in, not the global one.
 */
#include "ScopedBillTestForm.h"

#include "masters/MasterLayout.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"

frmScopedBillTestForm::frmScopedBillTestForm()
{
    SetCaption(QStringLiteral("Sale Entry"));
    MasterLayout layout(this);
    txtSrNo = layout.AddLineEdit(QStringLiteral("txtSrNo"), QStringLiteral("Serial No :"));
    txtSrNo->setEnabled(false);
    txtBillNo = layout.AddLineEdit(QStringLiteral("txtBillNo"), QStringLiteral("Bill No. :"));

    RecordEntryOptions options;
    options.Title = QStringLiteral("Sale Entry");
    options.Table = QStringLiteral("tbl_TestBillMan");
    options.KeyColumn = QStringLiteral("SrNo");
    // The SQL below spells out 'SAL' by hand, so a change of type here has to be made in those
    // statements too.
    options.Scope = {{QStringLiteral("Type"), QStringLiteral("SAL")}};
    layout.AddButtons(&MakeRecord(options, txtSrNo));
}

void frmScopedBillTestForm::CreateTables(Connection& connection)
{
    connection.Execute(QStringLiteral(
        "create table tbl_TestBillMan (Type text, SrNo integer, BVno text, primary key (Type, "
        "SrNo));"
        "create table tbl_TestBillTrn (Type text, SrNo integer, RowNo integer, BVno text);"
        "create table tbl_TestBillUse (Type text, SrNo integer)"));
}

void frmScopedBillTestForm::LoadFields(const QVariantMap& row)
{
    txtBillNo->setText(row.value(QStringLiteral("BVno")).toString());
}

void frmScopedBillTestForm::ValidateFields(const QVariant& key, QString& message)
{
    LevelOfValidation = CompanyConnection->TransLevel();
    const QString billNo = txtBillNo->text().trimmed();
    // A new record has no key yet, and in SQL "SrNo <> null" is never true, which would hide every
    // duplicate. Binding -1 instead compares the number with all stored bills; an existing bill 4
    // binds 4 and so skips its own row.
    if (billNo.isEmpty())
        message += QStringLiteral("Bill No. Not Entered...") + MsgLineBreak;
    else if (AnyRow(*CompanyConnection,
                    QStringLiteral("select 1 from tbl_TestBillMan where Type = 'SAL' and BVno = ? "
                                   "and SrNo <> ?"),
                    {billNo, key.isNull() ? QVariant(-1) : key}))
        message += QStringLiteral("Bill No. Already Exists...") + MsgLineBreak;
}

ColumnValues frmScopedBillTestForm::SaveColumns()
{
    return {{QStringLiteral("BVno"), txtBillNo->text().trimmed()}};
}

bool frmScopedBillTestForm::VerifyTable(const QVariant& key, QString&)
{
    LevelOfDeleteGuard = CompanyConnection->TransLevel();
    // True lets the delete go ahead: one row in tbl_TestBillUse for this serial number is enough
    // to refuse it. No reason text is added.
    return !AnyRow(*CompanyConnection,
                   QStringLiteral("select 1 from tbl_TestBillUse where Type = 'SAL' and SrNo = ?"),
                   {key});
}

void frmScopedBillTestForm::WriteWithRecord(Connection& connection, const QVariant& key)
{
    connection.Execute(QStringLiteral("insert into tbl_TestBillTrn (Type, SrNo, RowNo, BVno) "
                                      "values ('SAL', ?, 1, ?)"),
                       {key, txtBillNo->text().trimmed()});
}

void frmScopedBillTestForm::RewriteWithRecord(Connection& connection, const QVariant& key)
{
    // The failure is thrown between the delete and the insert, when the old line is already gone,
    // so only a rollback by the caller can bring it back. FailRewrite stays set until the test
    // clears it.
    DeleteWithRecord(connection, key);
    if (FailRewrite)
        throw DbError(QStringLiteral("The lines could not be written."));
    WriteWithRecord(connection, key);
}

void frmScopedBillTestForm::DeleteWithRecord(Connection& connection, const QVariant& key)
{
    connection.Execute(
        QStringLiteral("delete from tbl_TestBillTrn where Type = 'SAL' and SrNo = ?"), {key});
}
