// The order book: one order of a party for one item, with the ordered quantity, the rate, the
// quantity completed so far and a completed tick. Sale bills that quote an order number add their
// pieces to its completed quantity; here the orders are entered, a received or sent quantity is
// added by hand, and orders are marked completed or deleted.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"

class DTPicker;
class QCheckBox;
class QLineEdit;
class QPushButton;

class frmOrderBook : public RecordEntryFormOf<frmOrderBook>
{
    Q_OBJECT
public:
    frmOrderBook();

    QLineEdit* txtSrNo;
    QLineEdit* txtOrderNo;
    DTPicker* dtOrderDt;
    QLineEdit* txtPartyCode;
    QLineEdit* txtPartyName;
    QPushButton* cmdGetPartyName;
    QLineEdit* txtItemCode;
    QLineEdit* txtItemName;
    QPushButton* cmdGetItemName;
    QLineEdit* txtTotalQty;
    QLineEdit* txtRate;
    QLineEdit* txtRecevSendQty;
    QLineEdit* txtCompletQty;
    QLineEdit* txtPendingQty;
    QCheckBox* chkOrderCompleted;
    QLineEdit* txtRemarks;

protected:
    void Form_Load() override;

private:
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    void RewriteWithRecord(Connection& connection, const QVariant& key) override;
    void AfterUpdate() override;
    QWidget* FirstField() override;
    void BeforeCommand(int index);
    void SearchOrderNo();
    void EnterMoves(QWidget* from, QWidget* to);
};
