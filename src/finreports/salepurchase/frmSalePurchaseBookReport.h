// The sale, return sale, purchase, return purchase and general purchase books: the bills of a
// period with their item lines under each book, for the default book, all books or picked books
// and for all or picked parties, printed through a report file or as a 135-column text file. The
// opener sets ReportKey and loads the form afresh.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/NamePicks.h"
#include "shell/reporting/ReportForm.h"

class DataCombo;
class DTPicker;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct SalePurBookKind;

class frmSalePurchaseBookReport : public FormOf<frmSalePurchaseBookReport>, private ReportFormRules
{
    Q_OBJECT
public:
    frmSalePurchaseBookReport();

    void GetDefaultBookCodeAndName();
    // The picks of the dialog just closed, as the book or the party choice by SelectiveFor.
    void GetSelectiveData();
    void cmdSelectiveBook_Click();
    void cmdSelectiveParties_Click();

    ReportForm* Report;
    ReportControl& CrystalReport1() const { return Report->CrystalReport1(); }

    QLabel* lblTitle;
    DTPicker* dtFrom;
    DTPicker* dtTo;
    QGroupBox* FramePiecesRateReqd;
    QRadioButton* optPiecesRateYes;
    QRadioButton* optPiecesRateNo;
    QGroupBox* FramePartyAmtReqd;
    QRadioButton* optPartyAmtYes;
    QRadioButton* optPartyAmtNo;
    DataCombo* dbcItemGroup;
    QGroupBox* FrameBookCode;
    QRadioButton* optDefaultBook;
    QLabel* lblDefaultCode;
    QLineEdit* txtDefultBookCode;
    QLabel* lblDefaultName;
    QLineEdit* txtDefaultBookName;
    QRadioButton* optAllBook;
    QGroupBox* FrameAllSelectiveBooks;
    QPushButton* cmdSelectiveBook;
    QRadioButton* optAllBookGenPur;
    QRadioButton* optAllParites;
    QPushButton* cmdSelectiveParties;
    QPushButton* cmdSaleStatementPrepress;
    QGroupBox* FrameDosWinPrint;
    QRadioButton* optWinPrint;
    QRadioButton* optDosPrint;

    QString SelectiveFor; // "Book" or "Party"
    NamePicks SelectiveBooks;
    NamePicks SelectiveParties;

protected:
    void Form_Load() override;

private:
    void BuildControls();
    void WireEvents();
    void LoadItemGroupList();
    bool GeneralPurchase() const;

    void ValidateReport(QString& message) override;
    bool FillWorkTable(Connection& connection) override;
    std::unique_ptr<WorkTableFill> StartFill(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;
    bool TextPrintChosen() override;
    bool WriteTextPrint(DosTextPrint& print) override;
    void RunDone() override;

    const SalePurBookKind* kind_ = nullptr;
};
