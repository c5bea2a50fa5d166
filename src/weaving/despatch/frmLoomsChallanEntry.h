// Taka challans: takas leave the mill from stock for a party, one line per taka with its quality,
// metres, weight and grey sale rate. Takas are typed by number (started by the taka prefix), picked
// with "S&elect Takas" or, without "&Taka No. Wise With Stock", taken as typed. A taka stands on
// one challan line in the whole file: the check is made as the number is typed and again inside
// the writing transaction, with a unique index behind it. Opened with ChallanStockMode
// "WithOutStock", the form keeps the challans of takas despatched without stock instead: their own
// table pair, takas taken as typed, with no stock or despatch check.
#pragma once

#include "shell/forms/GridLineEntry.h"
#include "shell/forms/RecordEntryFormOf.h"
#include "shell/helpers/Money.h"
#include "weaving/despatch/common/ChallanAsShown.h"
#include "weaving/despatch/common/TakaChallans.h"

#include <QHash>
#include <optional>

class DTPicker;
class FlexGrid;
class QCheckBox;
class QLineEdit;
class QPushButton;
struct LookupPick;

class frmLoomsChallanEntry : public RecordEntryFormOf<frmLoomsChallanEntry>, private GridLineRules
{
    Q_OBJECT
public:
    enum Column : int
    {
        colMarker = 0,
        colSrNo = 1,
        colTakaNo = 2,
        colItemCode = 3,
        colItemName = 4,
        colMtrs = 5,
        colWt = 6,
        colRate = 7,
        colAmount = 8,
        colRemarks = 9,
    };

    frmLoomsChallanEntry();

    GridLineEntry& Lines() { return *lines_; }
    bool WithoutStock() const { return withoutStock_; }
    // The table pair of the mode the form was opened in.
    QString HeaderTable() const;
    QString LineTable() const;
    // "&Search": the challan of the number asked for.
    void SearchChallan();

    // ---- The system's members other forms call ----------------------------------------------
    // Enter in the floating box: the rules of the current column.
    void EnterInGridBox();
    // The multiple selection's hand-back: the ticked takas in SelectedNames 1..SelectedCount.
    void GetSelectiveData();
    void LoadSelectedTakas(const QStringList& names, bool selected);
    // Enter in the prefix box.
    void TakaPrefixEntered();
    // Removes the current line and numbers the rest.
    void DeleteTakaLine();
    // "&Add Taka Details".
    void AddTakaLine();
    void GridTotals();
    // "&Make Bill": a new credit sale bill in this company, pre-filled from the challan.
    void MakeBill();
    void FillGridInSaleEntry();
    // "Make Bill" of the transfer frame: the bill written into the other company's file.
    void TransferBill();
    // The bill amount: what the challan's takas come to at the grey rate (TakaAmounts.h).
    Money BillAmount() const;
    // The metres of each line, as shown.
    QStringList TakaMtrs() const;
    // The challan as the form shows it: what a bill made from it bills (ChallanAsShown.h).
    ChallanAsShown ChallanShown() const;

    // Pick-list hand-backs.
    void PartyPicked(const QString& code, const QString& name);
    void BrokerPicked(const QString& code, const QString& name);
    void FirmPicked(const QString& code, const QString& name);
    void ItemPicked(const QString& code, const QString& name);
    void FindRecordFromOnLine(const QString& tag);

    // The lines as stored: empty rows dropped, numbered 1..n in grid order.
    void DropEmptyLines();

    QLineEdit* txtSrNo;
    QLineEdit* txtChallanNo;
    DTPicker* dtChallanDt;
    QLineEdit* txtBillNo;
    DTPicker* dtBillDt;
    QLineEdit* txtPartyCode;
    QLineEdit* txtPartyName;
    QPushButton* cmdGetPartyName;
    QLineEdit* txtBrokerCode;
    QLineEdit* txtBrokerName;
    QPushButton* cmdGetBrokerName;
    QPushButton* cmdClearAgent;
    DTPicker* dtRemovalTm;
    QLineEdit* txtVehicleNo;
    QLineEdit* txtFirmCode;
    QLineEdit* txtFirmName;
    QPushButton* cmdGetFirmName;
    QPushButton* cmdClearFirm;
    QLineEdit* txtRemarks;
    QCheckBox* chkPrnTakaNo;
    QCheckBox* chkPrnDesignNo;
    QCheckBox* chkPrnWt;
    QPushButton* cmdChallanPrint;
    QPushButton* cmdMakeBill;

    FlexGrid* MSHFlexGrid1;
    QLineEdit* txtGridTextBox;
    QLineEdit* txtTakaPrefix;
    QCheckBox* chkTakaNowise;
    QPushButton* cmdGetTakaNo;
    QPushButton* cmdSelectTakas;
    QPushButton* cmdTrnNew;
    QPushButton* cmdTrnDelete;
    QPushButton* cmdRefreshStock;
    QLineEdit* txtTakasTot;
    QLineEdit* txtMtrsTot;
    QLineEdit* txtWtTot;
    QLineEdit* txtAmtTot;

    // The transfer frame: the other company's folder and the grey quality of the bill.
    QLineEdit* txtTransferToAnotherCmpPath;
    QLineEdit* txtGrayCode;
    QLineEdit* txtGrayName;
    QLineEdit* txtGrayRate;
    QPushButton* cmdGetGrayName;
    QPushButton* cmdSelectTransferPath;
    QPushButton* cmdClearTransferPath;
    QPushButton* cmdTransferUtilityToAnotherCmp;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel) override;

private:
    // Record-entry protocol.
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    void WriteWithRecord(Connection& connection, const QVariant& key) override;
    void ReleaseWithRecord(Connection& connection, const QVariant& key) override;
    void RewriteWithRecord(Connection& connection, const QVariant& key) override;
    void DeleteWithRecord(Connection& connection, const QVariant& key) override;
    QWidget* FirstField() override;
    QWidget* FocusAfterRefusal(const QString& refusal) override;
    // Line grid.
    void ValidateLine(int row, QString& message) override;
    void AfterTotals() override;
    bool EnterOnColumn(int col) override;
    bool LeaveOnColumn(int col) override;

    void BuildLayout();
    void BuildLinesFrame(class QVBoxLayout* layout);
    void Wire();
    void WireLines();
    void SetBillButtons();
    QVariant ShownSrNo() const;
    // Opens the floating box on the taka column of `row`, pre-typed with the prefix.
    void OpenTakaCell(int row);
    // Appends an empty row when the last one holds a taka; the row below `row`.
    int NextTakaRow(int row);
    void EnterTakaNo();
    // What Enter does with a typed taka number before it moves on: refused (said) when another line
    // or challan holds it, else the line filled from the stock, or taken without stock.
    enum class TakaTaken
    {
        None,
        OnThisLine,
        FromStock,
        WithoutStock
    };
    TakaTaken TakeTakaNo();
    // The metres and the weight as Enter writes them; false when nothing is written.
    bool WriteMtrs();
    bool WriteWt();
    void FillFromStock(int row, const TakaInStock& taka);
    int FindTakaInGrid(const QString& takaNo) const;
    // The first line of each taka number (by TakaKey), from one walk of the grid.
    QHash<QString, int> FirstLineOfEachTaka() const;
    void PrintChallan();

    GridLineEntry* lines_ = nullptr;
    bool withoutStock_ = false;
    // While the lines are checked at save: the first line of each taka, so that each line's check
    // does not walk the grid again.
    std::optional<QHash<QString, int>> firstLineOfTaka_;
};
