// The base of a bill form: a form class that derives from BillFormOf<itself, its bill> gets the
// bill boxes (BillFormBoxes), the kind and Type it keeps from its load, the record-entry protocol
// over its bill store (the header table, the check, the columns and the rows written, rewritten
// and taken back in the protocol's one transaction), and supplies only what is its own: its
// boxes beyond the shared ones, the bill read from its boxes (BillFromBoxes) and shown in them
// (ShowBill), its names (DisplayName) and its look-ups.
//
//   class frmPurchaseEntry : public BillFormOf<frmPurchaseEntry, PurchaseBill> {
//       static const BillStoreOf<PurchaseBill>& Store() { return PurchaseBills(); }
//       PurchaseBill BillFromBoxes() const;  void ShowBill(const PurchaseBill&);
//   };
#pragma once

#include "bills/common/BillFormBoxes.h"
#include "bills/common/BillRecordFields.h"
#include "bills/common/BillRows.h"
#include "bills/common/BillStore.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/forms/RecordEntryFormOf.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"

#include <QLineEdit>
#include <QPushButton>

template <class Derived, class Bill>
class BillFormOf : public RecordEntryFormOf<Derived>, public BillFormBoxes
{
public:
    // The kind this form keeps, and its Type.
    QString BillType() const { return billType_; }
    QString Kind() const { return kind_; }

protected:
    // The kind is read once, when the form loads; every bill it keeps is of its Type.
    BillFormOf(QString kind, QString billType, QString defaultBook)
        : BillFormBoxes(std::move(defaultBook)), kind_(std::move(kind)),
          billType_(std::move(billType))
    {
    }

    // The protocol over the bill kind's header table and the key box txtSrNo; Enter clicks the
    // record buttons.
    void MakeBillRecord()
    {
        this->MakeRecord(Derived::Store().HeaderOptions(billType_), txtSrNo);
        for (int i = RecordEntryForm::cmdNew; i <= RecordEntryForm::cmdSearch; ++i)
            this->Record().cmd(i)->setAutoDefault(true);
        this->Record().cmdExit()->setAutoDefault(true);
    }

    // The form opens at New while it has bills to move through, else at the bill number: an
    // opener that names no control of its own (the return bills' menu leaves) leaves it there.
    void TakeOpeningFocus()
    {
        QWidget* first = this->Record().cmd(RecordEntryForm::cmdNew);
        if (!first->isEnabled())
            first = txtBillNo;
        first->setFocus(Qt::OtherFocusReason);
    }

    // The bill as the boxes hold it, ready to be written under `key` (amounts in paise, zero
    // taxes cleared).
    Bill BillToWrite(const QVariant& key) const
    {
        Bill bill = static_cast<const Derived*>(this)->BillFromBoxes();
        bill.SrNo = key.isNull() ? 0 : key.toLongLong();
        Derived::Store().Normalise(bill);
        return bill;
    }

    void LoadFields(const QVariantMap& row) override
    {
        madeFrom_ = nullptr;
        const qlonglong srNo = row.value(QStringLiteral("SrNo")).toLongLong();
        if (const std::optional<Bill> bill =
                Derived::Store().Load(*CompanyConnection, billType_, srNo))
            static_cast<Derived*>(this)->ShowBill(*bill);
    }
    // The record-entry hooks are the bill's record fields, which the store's Save, Update and
    // Delete write with too: one path for a bill, from its form or without it.
    BillRecordFields<Bill> Writes(const QVariant& key) const
    {
        return BillRecordFields<Bill>(Derived::Store(), *CompanyConnection, billType_,
                                      BillToWrite(key));
    }
    void ValidateFields(const QVariant& key, QString& message) override
    {
        if (txtAmtTot->text().isEmpty())
            txtAmtTot->setText(QStringLiteral("0"));
        Writes(key).ValidateFields(key, message);
    }
    ColumnValues SaveColumns() override { return Writes(QVariant()).SaveColumns(); }
    void WriteWithRecord(Connection& connection, const QVariant& key) override
    {
        Writes(key).WriteWithRecord(connection, key);
    }
    void ReleaseWithRecord(Connection& connection, const QVariant& key) override
    {
        Writes(key).ReleaseWithRecord(connection, key);
    }
    void RewriteWithRecord(Connection& connection, const QVariant& key) override
    {
        Writes(key).RewriteWithRecord(connection, key);
    }
    // The store's delete guard (a weaving purchase whose carton has left the stock), inside the
    // deleting transaction; its finding follows "Deletion Denied..." in the refusal.
    bool VerifyTable(const QVariant& key, QString& reasons) override
    {
        return Writes(key).VerifyTable(key, reasons);
    }
    void DeleteWithRecord(Connection& connection, const QVariant& key) override
    {
        Writes(key).DeleteWithRecord(connection, key);
    }
    void AfterUpdate() override
    {
        Lines().BlankGridTextBoxes();
        this->Record().LoadRecord();
    }
    QWidget* FirstField() override { return txtBillNo; }
    // After a refused Save or Update the focus goes to the box of the first finding that names
    // one (each finding is a line of the message).
    QWidget* FocusAfterRefusal(const QString& refusal) override
    {
        for (const QString& line : refusal.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (QWidget* box = this->BoxNamedBy(line.trimmed()))
                return box;
        return nullptr;
    }

    const QString kind_;
    const QString billType_;
    bool showing_ = false; // boxes are being filled from a bill: no recomputation
};
