// Party-wise item rates: the agreed sale and purchase rates of one party for one item, which the
// bill forms take when the company's rates come from this list. One row per party and item, keyed
// by a serial number; party and item are chosen only through their pick lists.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"

class QLineEdit;
class QTabWidget;

class frmAccItemRateMaster : public RecordEntryFormOf<frmAccItemRateMaster>
{
    Q_OBJECT
public:
    frmAccItemRateMaster();

    QLineEdit* txtSrNo;
    QLineEdit* txtAccCode;
    QLineEdit* txtAccName;
    QLineEdit* txtItemCode;
    QLineEdit* txtItemName;
    QLineEdit* txtSaleRate;
    QLineEdit* txtPurchaseRate;
    QPushButton* cmdGetAccName;
    QPushButton* cmdGetItemName;
    QTabWidget* SSTab1;

private:
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    QWidget* FirstField() override;

    void OpenHelp(const QString& listKey);
    void ShowRateReport();
};
