// Item master: the company's items (yarns, grey qualities, traded goods) with their group, HSN
// code, default rates, opening quantity and, for a weaving company, the labour rates and
// construction constants of the quality. Every item owns one zero placeholder line in the sale and
// in the purchase bill lines, written and deleted with it; a new item is copied into the other
// companies of the year. The form also carries two tools over the taka production lines: the
// worker-rate change for a date range and the rebuild of the lines from their stored query.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"
#include "shell/helpers/NumberBox.h"

#include <vector>

class DTPicker;
class QLineEdit;
class QTabWidget;

class frmItemMaster : public RecordEntryFormOf<frmItemMaster>
{
    Q_OBJECT
public:
    frmItemMaster();

    // The pick-list hand-back of the item list (Search) and of the item-group list (the group
    // button), by HelpListKey.
    void FindRecord(const QString& tag);
    // Removes the placeholder bill lines of the item in the code box.
    void DeleteFromSalTrnPurTrn();
    // The copy of the item just saved into the other companies of the year.
    void CopyItemNameToAllCompany();

    QLineEdit* txtCode;
    QLineEdit* txtName;
    QLineEdit* txtGrpCode;
    QLineEdit* txtGrpName;
    QLineEdit* txtExciseSubHeading;
    QLineEdit* txtMultiCompanyCode;
    QLineEdit* txtMultiCompanyName;
    QLineEdit* txtSalRate;
    QLineEdit* txtPurRate;
    QLineEdit* txtOpQty;
    QLineEdit* txtLabourCost;
    QLineEdit* txtWarperLabourCost;
    QLineEdit* txtDrawerLabourCost;
    QLineEdit* txtFolderLabourCost;
    QLineEdit* txtMendorLabourCost;
    QLineEdit* txtMasterLabourCost;
    QLineEdit* txtDenier;
    QLineEdit* txtEnds;
    QLineEdit* txtWidth;
    QLineEdit* txtwarpwt;
    QLineEdit* txtweftwt;
    QLineEdit* txtItemStdWt;
    QLineEdit* txtTakafixmtrs;
    QLineEdit* txtEmptyRollWt;
    DTPicker* dtFrom;
    DTPicker* dtTo;
    QLineEdit* txtchagerate;
    QPushButton* cmdGroup;
    QPushButton* cmdMultiCompany;
    QPushButton* cmdMerge;
    QPushButton* Command1; // the service rebuild of the production lines
    QTabWidget* SSTab1;

protected:
    void Form_Load() override;

private:
    void BuildControls();
    void WireFields();
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    void WriteWithRecord(Connection& connection, const QVariant& key) override;
    void DeleteWithRecord(Connection& connection, const QVariant& key) override;
    bool VerifyTable(const QVariant& key, QString& reasons) override;
    void AfterSave() override;
    QWidget* FirstField() override;
    QWidget* FocusAfterRefusal(const QString& refusal) override;

    // The boxes of a rate (a price or a labour cost): each keeps three decimals and refuses a
    // fourth aloud, by its name; its column, the decimals it shows at least, and its number box
    // rule.
    struct RateBox
    {
        QLineEdit* box;
        QString name;
        const char* column;
        int least;
        AmountRule rule;
    };
    std::vector<RateBox> RateBoxes() const;

    void TakeGroup(const QString& code);
    void FocusAcrossTabs(QWidget* control);
    void ShowServiceButton();
    void MarkLinkedItem();
    // The tools (frmItemMaster_tools.cpp).
    void ChangeWorkerRate();
    void RebuildProductionLines();
};
