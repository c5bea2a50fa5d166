// A bill-like test form for the record-entry protocol: rows keyed by type and serial number (one
// type per form, the serial number given at save), one line row per bill written, rewritten and
// deleted with it, a bill number unique within the type, and a delete guard. It records the
// transaction level its checks ran at.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"

#include <QLineEdit>

class Connection;

class frmScopedBillTestForm : public RecordEntryFormOf<frmScopedBillTestForm>
{
    Q_OBJECT
public:
    frmScopedBillTestForm();

    // Makes the two tables in the company file.
    static void CreateTables(Connection& connection);

    QLineEdit* txtSrNo;
    QLineEdit* txtBillNo;

    bool FailRewrite = false;    // the line rewrite of the next update throws
    int LevelOfValidation = -1;  // the transaction level of the last validation
    int LevelOfDeleteGuard = -1; // and of the last delete guard

private:
    void ClearFields() override { txtBillNo->clear(); }
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    bool VerifyTable(const QVariant& key, QString& reasons) override;
    void WriteWithRecord(Connection& connection, const QVariant& key) override;
    void RewriteWithRecord(Connection& connection, const QVariant& key) override;
    void DeleteWithRecord(Connection& connection, const QVariant& key) override;
    QWidget* FirstField() override { return txtBillNo; }
};
