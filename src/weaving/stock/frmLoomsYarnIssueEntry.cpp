/*
 * Records the issue of one yarn carton to a department, writing just the date, carton number,
 * department code and remarks. The number in txtCartonNo drives the screen: a pick from the list
 * or a loaded record puts it there, then FillRequiredTextBoxes reads the yarn, weights and value
 * from qry_LoomsYarnCartonWiseBal. The number must therefore be in its box before that call. On
 * saving, ValidateFields tests stock and date by the same number and SaveColumns hands over the
 * values.
 */
#include "weaving/stock/frmLoomsYarnIssueEntry.h"

#include "masters/MasterLayout.h"
#include "masters/PickBoxes.h"
#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/system/PlainNumber.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NameBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/common/MovementDates.h"
#include "weaving/common/StockFormKit.h"
#include "weaving/common/YarnCartons.h"

#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString YarnIssueTitle = QStringLiteral("Yarn Issue Entry");

// Records are keyed on SrNo and not on the carton, so the carton of a saved issue can change;
// ValidateFields compares the stored number with the one on screen for this reason.
RecordEntryOptions IssueOptions()
{
    RecordEntryOptions options;
    options.Title = YarnIssueTitle;
    options.Table = QStringLiteral("tbl_LoomsYarnIssueEntry");
    options.KeyColumn = QStringLiteral("SrNo");
    options.Nav = Navigation::KeyList;
    options.Question = QStringLiteral("Are you sure..?");
    options.Declined = DeclinedDelete::Message;
    return options;
}

} // namespace

// Says what each lookup list does with the row picked. The two names must equal the lookup names
// given to AddPickBoxes in the constructor, or a pick would not find its entry.
static const LookupHandBackTable issueHandBacks{
    {"LoomsYarnIssueCartonNo",
     {.Target = LoadedForm<frmLoomsYarnIssueEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              auto& issue = static_cast<frmLoomsYarnIssueEntry&>(form);
              // The number goes in first because FillRequiredTextBoxes reads it from the box, not
              // from the pick.
              issue.txtCartonNo->setText(pick.Cell(0));
              issue.FillRequiredTextBoxes();
              FocusControl(form, QStringLiteral("cmdGetDeptName"), true);
          },
      .Skip = {},
      .ListParameters = {}}},
    {"YarnIssueEntryDept",
     FillBoxes<frmLoomsYarnIssueEntry>(
         {{0, "txtDeptName"}, {1, "txtDeptCode"}}, QStringLiteral("txtRemarks"),
         [](QWidget& form) {
             auto& issue = static_cast<frmLoomsYarnIssueEntry&>(form);
             // A department picked without a code falls back to 1, the default that ClearFields
             // also sets.
             if (issue.txtDeptCode->text().isEmpty())
                 issue.txtDeptCode->setText(QStringLiteral("1"));
             FocusControl(form, QStringLiteral("txtRemarks"), true);
         },
         true)},
};

frmLoomsYarnIssueEntry::frmLoomsYarnIssueEntry()
{
    SetCaption(YarnIssueTitle);
    MasterLayout layout(this);
    txtSrNo = layout.AddLineEdit(QStringLiteral("txtSrNo"), QStringLiteral("Serial No. :"));
    txtSrNo->setEnabled(false);
    dtIssueDt = new DTPicker(this);
    dtIssueDt->setObjectName(QStringLiteral("dtIssueDt"));
    layout.AddRow(QStringLiteral("Issue Date :"), dtIssueDt);
    PickBoxes carton =
        AddPickBoxes(*this, layout, QStringLiteral("Carton No.:"), "txtCartonCode", "txtCartonNo",
                     "cmdGetCartonNo", QStringLiteral("LoomsYarnIssueCartonNo"));
    carton.Code->deleteLater(); // a carton is known by its number alone
    // The name box of the pair serves for the carton number, which the pick handler fills and
    // ValidateFields and SaveColumns read.
    txtCartonNo = Tinted(carton.Name);
    cmdGetCartonNo = carton.Button;
    // The carton's particulars, two to a row.
    auto* particulars = new QWidget(this);
    auto* grid = new QGridLayout(particulars);
    grid->setContentsMargins(0, 0, 0, 0);
    int placed = 0;
    // Adds one labelled box at the next free cell. The row is placed / 2, the label column placed
    // % 2 * 2, and the box stands one to its right: with placed at 5, Grade gets row 2, label
    // column 2, box column 3. NoFocus keeps the cursor out, as these figures are shown and not
    // entered.
    auto particular = [&](const char* name, const QString& label) {
        auto* box = Tinted(new QLineEdit(particulars));
        box->setObjectName(QString::fromLatin1(name));
        box->setFocusPolicy(Qt::NoFocus);
        grid->addWidget(new QLabel(label, particulars), placed / 2, placed % 2 * 2);
        grid->addWidget(box, placed / 2, placed % 2 * 2 + 1);
        ++placed;
        return box;
    };
    // The yarn's whole name on a row of its own, the figures two to a row under it.
    txtItemName = particular("txtItemName", QStringLiteral("Yarn Name :"));
    // Placed a second time, now over columns 1 to 3, so that a long yarn name has the width.
    grid->addWidget(txtItemName, 0, 1, 1, 3);
    ShowWholeNames(txtItemName);
    // Counts the other half of row 0 as used: placed goes from 1 to 2 and Yarn Base starts row 1.
    // Without this step it would land in columns 2 and 3, where the name box now lies.
    ++placed;
    txtYarnBase = particular("txtYarnBase", QStringLiteral("Yarn Base :"));
    txtDenier = particular("txtDenier", QStringLiteral("Denier :"));
    txtLotNo = particular("txtLotNo", QStringLiteral("Lot No. :"));
    txtGrade = particular("txtGrade", QStringLiteral("Grade :"));
    txtSorZ = particular("txtSorZ", QStringLiteral("S / Z :"));
    txtCheese = particular("txtCheese", QStringLiteral("Cheese :"));
    txtGrossWt = particular("txtGrossWt", QStringLiteral("Gross Wt. :"));
    txtTareWt = particular("txtTareWt", QStringLiteral("Tare Wt. :"));
    txtNetWt = particular("txtNetWt", QStringLiteral("Net Wt. :"));
    txtRate = particular("txtRate", QStringLiteral("Rate :"));
    txtAmount = particular("txtAmount", QStringLiteral("Amount :"));
    layout.AddRow({}, particulars);
    PickBoxes dept =
        AddPickBoxes(*this, layout, QStringLiteral("Dept. Name :"), "txtDeptCode", "txtDeptName",
                     "cmdGetDeptName", QStringLiteral("YarnIssueEntryDept"));
    txtDeptCode = dept.Code;
    txtDeptName = Tinted(dept.Name);
    cmdGetDeptName = dept.Button;
    txtRemarks = new QPlainTextEdit(this);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    txtRemarks->setTabChangesFocus(true);
    txtRemarks->setMaximumHeight(60);
    layout.AddRow(QStringLiteral("Remarks :"), txtRemarks);

    RecordEntryForm& record = MakeRecord(IssueOptions(), txtSrNo);
    layout.AddButtons(&record);
    record.HighlightOnFocus({dtIssueDt, cmdGetCartonNo, cmdGetDeptName, txtRemarks});

    EnterMovesTo(*this, dtIssueDt, cmdGetCartonNo);
    OnEnter(*this, txtRemarks, [this] { Record().FocusSaveElseUpdate(); });
    On(txtDeptCode).Change([this] { ShowDepartment(); });

    connect(record.cmd(RecordEntryForm::cmdReports), &QPushButton::clicked, this,
            [] { ShowReportForm(QStringLiteral("frmLoomsYarnIssueEntryReport")); });
    connect(record.cmd(RecordEntryForm::cmdSearch), &QPushButton::clicked, this,
            [this] { SearchCarton(); });
}

void frmLoomsYarnIssueEntry::Form_Load()
{
    // Today goes in first, so a record loaded afterwards through LoadFields puts its own date over
    // it. ClearFields leaves the date alone, which is why it is set here.
    dtIssueDt->SetValue(QDate::currentDate());
    Record().Form_Load();
}

// The department of the code box, when the master has it.
void frmLoomsYarnIssueEntry::ShowDepartment()
{
    const std::optional<QVariantMap> dept = FirstRow(
        *CompanyConnection, QStringLiteral("select Code, Name from tbl_DeptMaster where Code = ?"),
        {LeadingValue(txtDeptCode->text())});
    // A code with no department leaves the name as it stands, so a caller that must not show an
    // old name clears the box first.
    if (dept)
        txtDeptName->setText(PlainText(dept->value(QStringLiteral("Name"))));
}

// Returns early, leaving the boxes untouched, when no carton is entered or the balance has no row
// for it. LoadFields therefore empties them before calling.
void frmLoomsYarnIssueEntry::FillRequiredTextBoxes()
{
    const QString carton = txtCartonNo->text();
    if (carton.isEmpty())
        return;
    const std::optional<QVariantMap> row = FirstRow(
        *CompanyConnection,
        QStringLiteral("select * from qry_LoomsYarnCartonWiseBal where CartonNo = ?"), {carton});
    if (!row)
        return;
    auto text = [&row](const char* column) { return PlainText(row->value(QLatin1String(column))); };
    auto number = [&row](const char* column, int decimals) {
        return FormatNumber(row->value(QLatin1String(column)).toDouble(), decimals);
    };
    txtItemName->setText(text("ItemName"));
    txtYarnBase->setText(text("YarnBase"));
    txtDenier->setText(text("Denier"));
    txtLotNo->setText(text("LotNo"));
    txtGrade->setText(text("Grade"));
    txtSorZ->setText(text("SorZ"));
    txtCheese->setText(text("Cheese"));
    txtGrossWt->setText(number("GrossWt", 3));
    txtTareWt->setText(number("TareWt", 3));
    txtNetWt->setText(number("NetWt", 3));
    txtRate->setText(number("Rate", 2));
    txtAmount->setText(number("Amount", 2));
}

void frmLoomsYarnIssueEntry::SearchCarton()
{
    const QString carton =
        InputBox(QStringLiteral("Enter Carton Number :"), QStringLiteral("Search Entry"));
    if (carton.isEmpty())
        return;
    // Records are found by serial number, so the carton is first turned into its SrNo. Blanks
    // around the typed number are cut, as saved numbers are trimmed too.
    const QVariant srNo =
        FirstValue(*CompanyConnection,
                   QStringLiteral("select SrNo from tbl_LoomsYarnIssueEntry where CartonNo = ?"),
                   {carton.trimmed()});
    if (srNo.isNull()) {
        MsgBox(QStringLiteral("This Carton No. Does Not Exist in Yarn Issue Entry..."),
               vbInformation, QStringLiteral("Search Entry"));
        return;
    }
    FindRecord(PlainText(srNo));
}

void frmLoomsYarnIssueEntry::ClearCartonBoxes()
{
    for (QLineEdit* box : {txtItemName, txtYarnBase, txtDenier, txtLotNo, txtGrade, txtSorZ,
                           txtCheese, txtGrossWt, txtTareWt, txtNetWt, txtRate, txtAmount})
        box->clear();
}

// A new issue keeps the date last shown and starts at the default department.
void frmLoomsYarnIssueEntry::ClearFields()
{
    txtCartonNo->clear();
    ClearCartonBoxes();
    txtRemarks->clear();
    txtDeptCode->setText(QStringLiteral("1"));
    // Called outright so that the name is read even when the code box already held 1 and its text
    // did not change.
    ShowDepartment();
}

void frmLoomsYarnIssueEntry::LoadFields(const QVariantMap& row)
{
    dtIssueDt->SetValue(ToDate(row.value(QStringLiteral("IssueDate"))));
    txtCartonNo->setText(PlainText(row.value(QStringLiteral("CartonNo"))));
    txtDeptName->clear();
    txtDeptCode->setText(PlainText(row.value(QStringLiteral("DeptCode"))));
    txtRemarks->setPlainText(PlainText(row.value(QStringLiteral("Remarks"))));
    // A carton the balance no longer knows shows no particulars, not those of the issue before.
    ClearCartonBoxes();
    FillRequiredTextBoxes();
}

// Inside the writing transaction: the carton must still be in stock, for a new issue and for an
// issue moved to another carton (two PCs may have picked the same carton from their lists), and
// it is issued on or after the day it came in, whichever carton and date the issue keeps.
void frmLoomsYarnIssueEntry::ValidateFields(const QVariant& key, QString& message)
{
    const QString carton = txtCartonNo->text().trimmed();
    // The checks below search by number, so an empty one is reported alone.
    if (carton.isEmpty()) {
        message += QStringLiteral("Carton No. Not Entered...") + MsgLineBreak;
        return;
    }
    // Stays false for a new issue, so its carton must be in stock. A saved issue has itself taken
    // its carton out of stock, and asking again would refuse a plain change of date or remarks.
    // With A7 stored, a7 in the box counts as kept, while B3 is checked against stock.
    bool kept = false;
    if (!key.isNull()) {
        const QString stored =
            PlainText(FirstValue(*CompanyConnection,
                                 QStringLiteral("select CartonNo from "
                                                "tbl_LoomsYarnIssueEntry where SrNo = ?"),
                                 {key}));
        kept = stored.compare(carton, Qt::CaseInsensitive) == 0;
    }
    if (!kept && !CartonInStock(*CompanyConnection, carton))
        message += CartonNotInStockMessage() + MsgLineBreak;
    // Runs for a kept carton too, because the date may have changed although the carton did not.
    // An empty answer means no objection.
    if (const QString late = CartonCameInLater(*CompanyConnection, carton, dtIssueDt->date());
        !late.isEmpty())
        message += late + MsgLineBreak;
}

// A refusal over the movement date sends the cursor to the date box; for another refusal nullptr
// names no box.
QWidget* frmLoomsYarnIssueEntry::FocusAfterRefusal(const QString& refusal)
{
    return IsMovementDateFinding(refusal) ? dtIssueDt : nullptr;
}

ColumnValues frmLoomsYarnIssueEntry::SaveColumns()
{
    // The carton number is trimmed just as in ValidateFields, so the value stored is the value
    // checked. The cast on the department code drops any fraction, giving the column a whole
    // number.
    return {{QStringLiteral("IssueDate"), dtIssueDt->date()},
            {QStringLiteral("CartonNo"), txtCartonNo->text().trimmed()},
            {QStringLiteral("DeptCode"),
             static_cast<qlonglong>(LeadingValue(txtDeptCode->text().trimmed()))},
            {QStringLiteral("Remarks"), txtRemarks->toPlainText().trimmed()}};
}

QWidget* frmLoomsYarnIssueEntry::FirstField()
{
    return dtIssueDt;
}

static const FormRegistration registration{"frmLoomsYarnIssueEntry",
                                           HooksOf<frmLoomsYarnIssueEntry>()};
