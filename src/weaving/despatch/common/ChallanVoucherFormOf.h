// The base of a challan voucher form: a form class deriving from ChallanVoucherFormOf<itself> makes
// its frame in its constructor with MakeChallan(options) and is done; the frame's controls and
// the system's public members (FindRecordFromOnLine, the pick hand-backs) are reached here.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"
#include "weaving/despatch/common/ChallanVoucher.h"

#include <QLineEdit>

template <class Derived>
class ChallanVoucherFormOf : public RecordEntryFormOf<Derived>, private GridLineRules
{
public:
    ChallanVoucher& Challan() { return *challan_; }
    GridLineEntry& Lines() { return challan_->Lines(); }

    void FindRecordFromOnLine(const QString& tag) { challan_->FindRecordFromOnLine(tag); }
    void PartyPicked(const QString& code, const QString& name)
    {
        challan_->PartyPicked(code, name);
    }
    void LinePicked(const LookupPick& pick) { challan_->LinePicked(pick); }
    void ColumnPicked(const QString& list, const LookupPick& pick)
    {
        challan_->ColumnPicked(list, pick);
    }
    void ColumnPassed(const QString& list) { challan_->ColumnPassed(list); }

protected:
    void MakeChallan(ChallanVoucherOptions options)
    {
        challan_ = new ChallanVoucher(*this, std::move(options), *this);
        challan_->Attach(this->MakeRecord(challan_->RecordOptions(), challan_->txtSrNo));
    }

    void Form_Load() override { challan_->Form_Load(); }
    void Form_QueryUnload(int& Cancel) override
    {
        RecordEntryFormOf<Derived>::Form_QueryUnload(Cancel);
        challan_->Form_QueryUnloaded();
    }

private:
    // Record-entry protocol.
    void ClearFields() override { challan_->ClearFields(); }
    void LoadFields(const QVariantMap& row) override { challan_->LoadFields(row); }
    void ValidateFields(const QVariant& key, QString& message) override
    {
        challan_->ValidateFields(key, message);
    }
    ColumnValues SaveColumns() override { return challan_->SaveColumns(); }
    bool VerifyTable(const QVariant& key, QString& reasons) override
    {
        return challan_->VerifyTable(key, reasons);
    }
    void WriteWithRecord(Connection& connection, const QVariant& key) override
    {
        challan_->WriteLines(connection, key);
    }
    // An update: the stored lines go first, inside the update's transaction, so the rewritten
    // lines may carry the same keys.
    void ReleaseWithRecord(Connection& connection, const QVariant& key) override
    {
        challan_->DeleteLines(connection, key);
    }
    void RewriteWithRecord(Connection& connection, const QVariant& key) override
    {
        challan_->WriteLines(connection, key);
    }
    QWidget* FirstField() override { return challan_->FirstField(); }
    QWidget* FocusAfterRefusal(const QString& refusal) override
    {
        return challan_->FocusAfterRefusal(refusal);
    }
    // A saved challan is shown, not typed: the floating box goes.
    void AfterSave() override { challan_->Lines().txtGridTextBox()->hide(); }
    void AfterUpdate() override { challan_->Lines().txtGridTextBox()->hide(); }
    // Line grid.
    void ValidateLine(int row, QString& message) override { challan_->ValidateLine(row, message); }
    bool VerifyGridTable(int row) override { return challan_->VerifyGridTable(row); }
    bool EnterOnColumn(int col) override { return challan_->EnterOnColumn(col); }
    bool LeaveOnColumn(int col) override { return challan_->LeaveOnColumn(col); }
    void LinesDone() override { challan_->LinesDone(); }
    void AfterTotals() override { challan_->AfterTotals(); }
    void LineAppended(int row) override { challan_->LineAppended(row); }

    ChallanVoucher* challan_ = nullptr;
};
