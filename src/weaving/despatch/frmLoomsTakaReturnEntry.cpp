/*
 * Enters takas received back from a party: a header with serial number, challan, date and party,
 * and a grid of taka lines edited through the boxes above it. RecordEntryForm drives the record
 * and GridLineEntry the lines; both call back into this form to check, load and write. Lines live
 * in the grid until the record is saved, when ValidateFields checks them again and WriteWithRecord
 * stores them. A taka that is already on a despatch challan keeps its line and number, and blocks
 * deletion. Lines can also come from a transfer file, and names from lookup lists that hand their
 * pick back through the tables at the end.
 */
#include "weaving/despatch/frmLoomsTakaReturnEntry.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/system/PlainNumber.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NameBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/RateDecimals.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"
#include "shell/helpers/modmaster_func.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/lookup/OnLineEditCallback.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/common/MovementDates.h"
#include "weaving/common/StockFormKit.h"
#include "weaving/common/TakaNumbers.h"
#include "weaving/despatch/common/ChallanTransferFile.h"
#include "weaving/despatch/common/TakaAmounts.h"
#include "weaving/despatch/common/TakaChallans.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

const QString ReturnTitle = QStringLiteral("Taka Return / Received Entry");
// Shared by the three places that protect a despatched taka: ValidateFields on update, VerifyTable
// on deleting the entry and VerifyGridTable on deleting a line.
const QString TakaOnChallan = QStringLiteral("This Taka No. Already Exists In Challan Entry...");

// The record side of the form: the header table and its SrNo key, how keys are numbered and
// walked, and how a delete is guarded. The line table is named here too, but its rows are written
// and removed by the form's own ...WithRecord methods.
RecordEntryOptions TakaReturnOptions()
{
    RecordEntryOptions options;
    options.Title = ReturnTitle;
    options.Table = QStringLiteral("tbl_LoomsTakaReturnMan");
    options.KeyColumn = QStringLiteral("SrNo");
    options.Nav = Navigation::KeyList;
    options.Question = QStringLiteral("Are you sure..?");
    // A taka of the entry on a despatch challan refuses the delete before the question.
    options.GuardBeforeQuestion = true;
    options.Key = KeyRule::NextFromOne;
    // The challan as shown is its header and its takas' lines.
    options.LineTables = {{QStringLiteral("tbl_LoomsTakaReturnTrn"), {}}};
    options.RecordName = QStringLiteral("Challan");
    return options;
}

// The list is told what to show through the global HelpListKey, because the help function takes no
// argument; the key must therefore be set before the call. ShowHelp() may hold no function, in
// which case nothing opens.
void ShowReturnList(const QString& key)
{
    HelpListKey = key;
    if (RecordEntryForm::ShowHelp())
        RecordEntryForm::ShowHelp()();
}

// True when a despatch challan carries the taka, read afresh from the company database at each
// call.
bool TakaLeftOnChallan(const QString& takaNo)
{
    return ChallanOfTaka(*CompanyConnection, takaNo).has_value();
}

// A sum of cells kept exact to `decimals` places.
double ReturnSum(const FlexGrid& grid, int col, int decimals)
{
    // Each cell is turned into a whole number of its smallest unit before adding, so binary
    // fractions cannot pile up over many lines: 10.10 and 20.20 at two decimals become 1010 + 2020
    // = 3030, which gives 30.30. Row 0 holds the titles, so the loop starts at 1.
    const double scale = std::pow(10.0, decimals);
    qint64 sum = 0;
    for (int r = 1; r < grid.Rows(); ++r)
        sum += std::llround(ValueOfText(grid.TextMatrix(r, col)) * scale);
    return double(sum) / scale;
}

} // namespace

// amount_ gets two functions: one gives the figures the amount depends on, metres and rate, the
// other writes their product into the amount box. They read the boxes when called, not now, as the
// boxes do not exist until BuildLayout has run. Wire comes last because it connects boxes, buttons
// and lines_ made there.
frmLoomsTakaReturnEntry::frmLoomsTakaReturnEntry()
    : amount_(
          [this] {
              return std::vector{ValueOfText(txtMtrs->text()), ValueOfText(txtRate->text())};
          },
          [this] { txtItmAmt->setText(TakaAmount(txtMtrs->text(), txtRate->text()).ToText(2)); })
{
    BuildLayout();
    Wire();
}

// Creates the widgets and ties them to the two helpers. The boxes come first, since the grid's
// column table holds pointers to them; then the line entry, whose button panel goes into the
// frame; then the record with its own buttons.
void frmLoomsTakaReturnEntry::BuildLayout()
{
    SetCaption(ReturnTitle);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(3);
    auto* heading = new QLabel(QStringLiteral("Taka Received Entry"), this);
    heading->setObjectName(QStringLiteral("lblTitle"));
    heading->setAlignment(Qt::AlignCenter);
    QFont font = heading->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 3);
    heading->setFont(font);
    layout->addWidget(heading);

    auto box = [this](QWidget* parent, const char* name) {
        return Named<QLineEdit>(parent, QString::fromLatin1(name));
    };
    auto button = [](QWidget* parent, const char* name, const char* caption) {
        auto* b = Named<QPushButton>(parent, QString::fromLatin1(name));
        b->setText(QString::fromLatin1(caption));
        // In a QDialog an auto-default button answers Enter, a key that this form uses for moving
        // from box to box.
        b->setAutoDefault(false);
        return b;
    };
    txtSrNo = box(this, "txtSrNo");
    txtSrNo->setEnabled(false);
    txtChallanNo = box(this, "txtChallanNo");
    dtChallanDt = Named<DTPicker>(this, QStringLiteral("dtChallanDt"));
    txtPartyCode = Tinted(box(this, "txtPartyCode"));
    txtPartyName = Tinted(box(this, "txtPartyName"));
    cmdGetPartyName = button(this, "cmdGetPartyName", "...");
    auto* header = new QGridLayout;
    header->addWidget(new QLabel(QStringLiteral("Serial Number :"), this), 0, 0);
    header->addWidget(txtSrNo, 0, 1);
    header->addWidget(new QLabel(QStringLiteral("Challan No. :"), this), 0, 2);
    header->addWidget(txtChallanNo, 0, 3);
    header->addWidget(new QLabel(QStringLiteral("Dated :"), this), 0, 4);
    header->addWidget(dtChallanDt, 0, 5);
    header->addWidget(new QLabel(QStringLiteral("Party Code :"), this), 1, 0);
    header->addWidget(txtPartyCode, 1, 1);
    header->addWidget(new QLabel(QStringLiteral("Party Name :"), this), 1, 2);
    header->addWidget(txtPartyName, 1, 3, 1, 2);
    header->addWidget(cmdGetPartyName, 1, 5);
    layout->addLayout(header);

    auto* frame = new QGroupBox(QStringLiteral("Taka Details"), this);
    auto* boxes = new QGridLayout(frame);
    boxes->setVerticalSpacing(2);
    txtItemCode = box(frame, "txtItemCode");
    // The code boxes for item, grade, shade and firm stay hidden: the user sees the name, while
    // the code travels with the line and is what gets stored.
    txtItemCode->setVisible(false);
    txtItemName = Tinted(box(frame, "txtItemName"));
    cmdGetItemName = button(frame, "cmdGetItemName", "...");
    txtGradeCode = box(frame, "txtGradeCode");
    txtGradeCode->setVisible(false);
    txtGradeName = Tinted(box(frame, "txtGradeName"));
    cmdGetGradeName = button(frame, "cmdGetGradeName", "...");
    txtDesignNo = box(frame, "txtDesignNo");
    txtShadeCode = box(frame, "txtShadeCode");
    txtShadeCode->setVisible(false);
    txtShadeName = Tinted(box(frame, "txtShadeName"));
    txtShadeGroupName = Tinted(box(frame, "txtShadeGroupName"));
    cmdGetShadeName = button(frame, "cmdGetShadeName", "...");
    cmdClearShadeName = button(frame, "cmdClearShadeName", "Clear");
    txtTakaNo = box(frame, "txtTakaNo");
    txtMtrs = box(frame, "txtMtrs");
    txtWt = box(frame, "txtWt");
    txtRate = box(frame, "txtRate");
    txtItmAmt = box(frame, "txtItmAmt");
    txtFirmCode = box(frame, "txtFirmCode");
    txtFirmCode->setVisible(false);
    txtFirmName = Tinted(box(frame, "txtFirmName"));
    cmdGetFirmName = button(frame, "cmdGetFirmName", "...");
    txtRemarks = box(frame, "txtRemarks");
    for (QLineEdit* number : {txtMtrs, txtWt, txtRate, txtItmAmt})
        number->setAlignment(Qt::AlignRight);
    // The names in the first columns, each as wide as the longest name a master takes, with
    // their buttons; the taka's number and figures in the columns beside them.
    auto add = [&](int row, int col, const char* caption, QWidget* w, int span = 1) {
        boxes->addWidget(new QLabel(QString::fromLatin1(caption), frame), row, col);
        boxes->addWidget(w, row, col + 1, 1, span);
    };
    auto picksOf = [&](int row, std::initializer_list<QPushButton*> picks) {
        auto* line = new QHBoxLayout;
        for (QPushButton* pick : picks) {
            NarrowToCaption(pick);
            line->addWidget(pick);
        }
        line->addStretch(1);
        boxes->addLayout(line, row, 2);
    };
    add(0, 0, "Item :", txtItemName);
    picksOf(0, {cmdGetItemName});
    add(0, 3, "Design :", txtDesignNo);
    add(0, 5, "Taka No :", txtTakaNo);
    add(1, 0, "Grade :", txtGradeName);
    picksOf(1, {cmdGetGradeName});
    add(1, 3, "Mtrs :", txtMtrs);
    add(1, 5, "Wt:", txtWt);
    add(2, 0, "Shade :", txtShadeName);
    picksOf(2, {cmdGetShadeName, cmdClearShadeName});
    add(2, 3, "Rate :", txtRate);
    add(2, 5, "Amt :", txtItmAmt);
    add(3, 0, "Shade Grp :", txtShadeGroupName);
    add(3, 3, "Remarks :", txtRemarks, 3);
    add(4, 0, "Firm :", txtFirmName);
    picksOf(4, {cmdGetFirmName});
    for (QLineEdit* name :
         {txtPartyName, txtItemName, txtGradeName, txtShadeName, txtShadeGroupName, txtFirmName})
        ShowWholeNames(name);

    // The order of these columns is a contract: it must agree with the col... constants used
    // throughout and, from Item Code on, with the field order of the SELECT in LoadFields. A width
    // of 0 hides a column that the line still needs, such as the codes. The last entry is the box
    // that the column is edited in.
    GridLineOptions grid;
    grid.Style = LineEntryStyle::LineBoxes;
    const int right = flexAlignRightCenter;
    grid.Columns = {
        {QString(), 285},
        {QStringLiteral("RowNo"), 650, right},
        {QStringLiteral("Item Code"), 0, right, -1, txtItemCode},
        {QStringLiteral("Item Name"), 1500, flexAlignLeftCenter, -1, txtItemName},
        {QStringLiteral("Taka No."), 1100, flexAlignLeftCenter, -1, txtTakaNo},
        {QStringLiteral("Mtrs"), 600, right, 2, txtMtrs},
        {QStringLiteral("Wt"), 650, right, 3, txtWt},
        {QStringLiteral("Rate"), 550, right, kRateDecimals, txtRate},
        {QStringLiteral("Amount"), 1200, right, 2, txtItmAmt},
        {QStringLiteral("Firm Code"), 0, right, -1, txtFirmCode},
        {QStringLiteral("Firm Name"), 2000, flexAlignLeftCenter, -1, txtFirmName},
        {QStringLiteral("GradeCode"), 0, right, -1, txtGradeCode},
        {QStringLiteral("GradeName"), 0, flexAlignLeftCenter, -1, txtGradeName},
        {QStringLiteral("DesignNo"), 0, flexAlignLeftCenter, -1, txtDesignNo},
        {QStringLiteral("ShadeCode"), 0, right, -1, txtShadeCode},
        {QStringLiteral("ShadeName"), 0, flexAlignLeftCenter, -1, txtShadeName},
        {QStringLiteral("ShadeGroupName"), 0, flexAlignLeftCenter, -1, txtShadeGroupName},
        {QStringLiteral("Remarks"), 1275, flexAlignLeftCenter, -1, txtRemarks},
    };
    // The taka number identifies a line, and the mark column shows whether a line is being edited;
    // CheckTakaNo relies on that mark.
    grid.KeyColumn = colTakaNo;
    grid.NumberColumn = colRowNo;
    grid.MarkColumn = colMark;
    grid.FirstColumn = colItemCode;
    grid.Title = ReturnTitle;
    grid.AddAnother = QStringLiteral("Add Another Taka?");
    grid.AddAnotherTitle = QStringLiteral("Save Transaction");
    grid.AddAnotherDefaultNo = true;
    grid.AnotherLineByNewButton = true;
    grid.LoadOnlyLineOnFocus = true;
    // Item, grade and firm are carried over to the next line, so typing resumes at the design, the
    // first box after them.
    grid.NewLineFocus = txtDesignNo;
    // The item, grade and firm of the previous line stay for the next.
    grid.KeptByNew = {txtItemCode,  txtItemName, txtGradeCode,
                      txtGradeName, txtFirmCode, txtFirmName};
    grid.ButtonCaptions = {QStringLiteral("&NewTransaction"), QStringLiteral("&Save Transaction"),
                           QStringLiteral("&Update Transaction"),
                           QStringLiteral("&Delete Transaction"),
                           QStringLiteral("&Refresh Transaction")};
    MSHFlexGrid1 = Named<FlexGrid>(frame, QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setMinimumSize(700, 170);
    // The form is passed twice, as the owner and as the one whose line hooks (ValidateLine,
    // VerifyGridTable, LineBoxesShown, AfterTotals and so on) are called.
    lines_ = new GridLineEntry(*this, *MSHFlexGrid1, grid, *this);
    boxes->addWidget(lines_->LineButtonPanel(), 5, 0, 1, 7);
    boxes->addWidget(MSHFlexGrid1, 6, 0, 1, 7);
    auto* totals = new QHBoxLayout;
    totals->addStretch();
    totals->addWidget(new QLabel(QStringLiteral("Totals :"), frame));
    // The loop runs over the addresses of the three members, so each can be assigned here and its
    // object name chosen by comparing addresses. The boxes take neither typing nor focus, as
    // AfterTotals fills them from the grid.
    for (auto** total : {&txtMtrsTot, &txtWtTot, &txtAmtTot}) {
        *total = box(frame, total == &txtMtrsTot ? "txtMtrsTot"
                            : total == &txtWtTot ? "txtWtTot"
                                                 : "txtAmtTot");
        (*total)->setReadOnly(true);
        (*total)->setFocusPolicy(Qt::NoFocus);
        (*total)->setAlignment(Qt::AlignRight);
        (*total)->setMaximumWidth(120);
        totals->addWidget(*total);
    }
    boxes->addLayout(totals, 7, 0, 1, 7);
    layout->addWidget(frame, 1);

    // txtSrNo is given as the box of the record's key; it is disabled above, so the number cannot
    // be typed over.
    RecordEntryForm& record = MakeRecord(TakaReturnOptions(), txtSrNo);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(record.ButtonPanel());
    cmdTransferUtilityRestore =
        button(this, "cmdTransferUtilityRestore", "Transfer Utility (Restore)");
    buttons->addWidget(cmdTransferUtilityRestore);
    layout->addLayout(buttons);
    record.HighlightOnFocus({txtChallanNo, dtChallanDt, txtDesignNo, txtTakaNo, txtMtrs, txtWt,
                             txtRate, txtItmAmt, txtRemarks, cmdGetPartyName, cmdGetItemName,
                             cmdGetGradeName, cmdGetShadeName, cmdGetFirmName});
    // Reports and Search lead to the same report form.
    record.BeforeCommand = [](int index) {
        if (index == RecordEntryForm::cmdReports || index == RecordEntryForm::cmdSearch)
            ShowReportForm(QStringLiteral("frmLoomsTakaReturnReports"));
    };
}

// Connects the keyboard path, the number boxes, the lookup buttons and the line guard's flag.
// Enter leads through the header to the party button, and in the line from design to taka number,
// metres, weight, rate, amount and the firm button.
void frmLoomsTakaReturnEntry::Wire()
{
    EnterMovesTo(*this, txtChallanNo, dtChallanDt);
    EnterMovesTo(*this, dtChallanDt, cmdGetPartyName);
    // A taka without a design is taken to have no shade to pick, so Enter goes straight to the
    // taka number; with a design it stops at the shade button first.
    OnEnter(*this, txtDesignNo, [this] {
        RecordEntryForm::FocusIfUsable(txtDesignNo->text().trimmed().isEmpty()
                                           ? static_cast<QWidget*>(txtTakaNo)
                                           : cmdGetShadeName);
    });
    EnterMovesTo(*this, txtTakaNo, txtMtrs);
    const std::pair<QLineEdit*, QWidget*> numbers[] = {
        {txtMtrs, txtWt}, {txtWt, txtRate}, {txtRate, txtItmAmt}, {txtItmAmt, cmdGetFirmName}};
    for (const auto& [number, next] : numbers) {
        // The handlers run long after this loop has ended, so they capture copies of these two
        // locals.
        QLineEdit* box = number;
        // The same decimals as the box's grid column: three for weight, kRateDecimals for rate,
        // two for metres and amount. They must be changed together, along with the rounding in
        // WriteWithRecord.
        const int decimals = box == txtWt ? 3 : box == txtRate ? kRateDecimals : 2;
        EnterMovesTo(*this, box, next, true);
        On(box)
            .Change([box] {
                // Keeps the box to unsigned numbers while it is typed in: text that is no number
                // empties it, and a leading minus is dropped, so -12.5 becomes 12.5. Empty text
                // must pass, or the box could not be cleared for a new figure.
                const QString text = box->text();
                if (text.isEmpty())
                    return;
                if (!IsNumericText(text.trimmed()))
                    box->clear();
                else if (text.trimmed().startsWith(u'-'))
                    box->setText(text.trimmed().mid(1));
            })
            .GotFocus([this, box] {
                // The focus colour first, as every box of the form has it.
                HighlightCurrentControl(*this, box->objectName(), 0);
                // A blank is made 0 first so that one test covers both: blank and 0.00 open as an
                // empty box ready for typing, while 12.50 stays as it is.
                if (box->text().trimmed().isEmpty())
                    box->setText(QStringLiteral("0"));
                if (ValueOfText(box->text()) == 0)
                    box->clear();
            })
            .LostFocus([this, box, decimals] {
                // A refused rate leaves the handler at once, so the text is not reformatted and no
                // amount is worked out from it.
                if (box == txtRate && RefusedOnLeaving(box, QStringLiteral("Rate")))
                    return;
                // The figure is shown in its final form, so 12.5 becomes 12.500 in the weight box.
                // Only metres and rate lead to a new amount; leaving the weight or the amount box
                // does not touch it, so a typed amount stands.
                box->setText(FormatNumber(ValueOfText(box->text()), decimals));
                if (box == txtMtrs || box == txtRate)
                    ComputeAmount();
            });
    }
    // These keys must match those in takaReturnHandBacks at the end, which decide where a pick
    // goes.
    const std::pair<QPushButton*, const char*> lists[] = {
        {cmdGetPartyName, "LoomsTakaReturnParty"},
        {cmdGetItemName, "LoomsTakaReturnItem"},
        {cmdGetGradeName, "LoomsTakaReturnGradeName"},
        {cmdGetShadeName, "LoomsTakaReturnShadeName"},
        {cmdGetFirmName, "LoomsTakaReturnFirm"}};
    for (const auto& [b, key] : lists) {
        const QString listKey = QString::fromLatin1(key);
        On(b).Click([listKey] { ShowReturnList(listKey); });
    }
    // All three go together: the hidden code is what gets stored, so clearing only the names would
    // still save the shade. A line may be without a shade, as ValidateLine does not ask for one.
    On(cmdClearShadeName).Click([this] {
        txtShadeCode->clear();
        txtShadeName->clear();
        txtShadeGroupName->clear();
    });
    // The Delete line button asks the line's guard; Update may keep a despatched taka's line.
    connect(lines_->Button(GridLineEntry::btnDelete), &QPushButton::pressed, this,
            [this] { deleting_ = true; });
    // Qt emits pressed before clicked, so the flag is right by the time a click leads to
    // VerifyGridTable. Update has to reset it, because a press on Delete that is dragged off the
    // button sets the flag without any click to use it up.
    connect(lines_->Button(GridLineEntry::btnUpdate), &QPushButton::pressed, this,
            [this] { deleting_ = false; });
    On(cmdTransferUtilityRestore).Click([this] { TransferUtilityRestore(); });
}

// ---- The transfer file's restore ---------------------------------------------------------------

void frmLoomsTakaReturnEntry::TransferUtilityRestore()
{
    // Only opens the form for picking the file; the takas are brought in by RestoreTransferFile,
    // which takes the file's path.
    ShowReportForm(QStringLiteral("frmLoomsChallanTransferUlitityRestore"));
}

// Reads the takas of a transfer file and adds each as a line of the entry, going through the same
// boxes and the same line check as typing. It writes nothing to the database itself: the lines are
// stored when the entry is saved. False means that no file could be read or that a taka was
// refused; the takas before the refused one stay in the grid. A file without takas counts as
// success.
bool frmLoomsTakaReturnEntry::RestoreTransferFile(const QString& file)
{
    const QString title = QStringLiteral("Transfer (Restore)");
    const QString notSelected = QStringLiteral("Proper File Not Selected...");
    QList<TransferTaka> takas;
    try {
        // An empty path is thrown as the same error that a failed read gives, so both end in one
        // message.
        if (file.isEmpty())
            throw DbError(notSelected);
        // Scoped to the try block, so it is gone before the handler below puts up its message box.
        Hourglass hourglass;
        // Read where it lies, for reading only: the picked file is never overwritten.
        takas = ReadTransferFile(file);
    } catch (const DbError&) {
        MsgBox(notSelected, vbCritical, QStringLiteral("Restore Utility"));
        return false;
    }
    auto linesShown = [this] {
        lines_->GridTotals();
        lines_->SetLineButtons(false);
    };
    if (takas.isEmpty()) {
        MsgBox(QStringLiteral("There Are No Takas To Restore..."), vbInformation, title);
        linesShown();
        return true;
    }
    MsgBox(QStringLiteral("There Are %1 Takas To Restore...").arg(takas.size()), vbInformation,
           title);
    Connection& db = *CompanyConnection;
    // Every restored taka goes under the first firm of the firm master.
    const std::optional<QVariantMap> firm =
        FirstRow(db, QStringLiteral("SELECT Code, Name FROM tbl_LoomsFirmMaster ORDER BY Code "
                                    "LIMIT 1"));
    // Ends the restore with a message. The totals are brought up to date for the lines added so
    // far, and the false it returns lets callers write return stop(...).
    auto stop = [this, &title](const QString& message) {
        MsgBox(message, vbCritical, title);
        lines_->GridTotals();
        return false;
    };
    // The file gives names, not codes, so each is looked up in this company's masters. The name is
    // trimmed first, and when two records share it the lowest code wins; a null result means there
    // is no such name.
    auto codeOf = [&db](const QString& sql, const QString& name) {
        return FirstValue(db, sql, {name.trimmed()});
    };
    for (const TransferTaka& taka : takas) {
        const QVariant item =
            codeOf(QStringLiteral("SELECT Code FROM tbl_ItemMaster WHERE Name = ? ORDER BY Code"),
                   taka.ItemName);
        if (item.isNull())
            return stop(QStringLiteral("There Is No Such Item By The Name %1. Please Add This "
                                       "Item In Item Master And Then Again Proceed...")
                            .arg(taka.ItemName));
        // From here the boxes are filled as if typed, because the check and AppendBoxesLine below
        // work on the boxes, not on the taka read from the file.
        txtItemCode->setText(PlainText(item));
        txtItemName->setText(taka.ItemName);
        // The box may still be disabled from showing a despatched taka's line, as LineBoxesShown
        // does.
        txtTakaNo->setEnabled(true);
        txtTakaNo->setText(taka.TakaNo);
        txtMtrs->setText(FormatNumber(taka.Mtrs, 2));
        txtWt->setText(FormatNumber(taka.Wt, 3));
        txtRate->setText(RateText(taka.Rate));
        txtItmAmt->setText(FormatNumber(taka.Amount, 2));
        // The file's amount is the taka's own: it stands as the boxes are passed through.
        amount_.Shown();
        // Tested inside the loop although it was read once before it, so a missing item of the
        // first taka is reported ahead of a missing firm.
        if (!firm)
            return stop(QStringLiteral("There Are No Firms Entered In Firm Master. Please Enter "
                                       "At Least One Firm..."));
        txtFirmCode->setText(PlainText(firm->value(QStringLiteral("Code"))));
        txtFirmName->setText(PlainText(firm->value(QStringLiteral("Name"))));
        txtRemarks->setText(taka.Remarks);
        // A taka despatched without stock carries no grade: the line check asks for one.
        txtGradeCode->clear();
        txtGradeName->clear();
        if (!taka.GradeName.trimmed().isEmpty()) {
            const QVariant grade = codeOf(
                QStringLiteral("SELECT Code FROM tbl_LoomsGradeMaster WHERE Name = ? ORDER BY "
                               "Code"),
                taka.GradeName);
            if (grade.isNull())
                return stop(QStringLiteral("There Is No Such Grade By The Name %1. Please Add "
                                           "This Grade In Grade Master And Then Again Proceed...")
                                .arg(taka.GradeName));
            txtGradeCode->setText(PlainText(grade));
            txtGradeName->setText(taka.GradeName);
        }
        txtDesignNo->setText(taka.DesignNo);
        // Cleared before the test, or a taka without a shade would take over the shade of the one
        // before it.
        txtShadeCode->clear();
        txtShadeName->clear();
        txtShadeGroupName->clear();
        if (!taka.ShadeName.trimmed().isEmpty()) {
            // Read as a row rather than through codeOf, since the shade's group name is needed
            // along with its code.
            const std::optional<QVariantMap> shade =
                FirstRow(db,
                         QStringLiteral("SELECT ShadeCode, ShadeGroupName FROM "
                                        "qry_LoomsShadeMasterReport WHERE ShadeName = ? ORDER BY "
                                        "ShadeCode LIMIT 1"),
                         {taka.ShadeName.trimmed()});
            if (!shade)
                return stop(QStringLiteral("There Is No Such Shade By The Name %1. Please Add "
                                           "This Shade In Shade Master And Then Again Proceed...")
                                .arg(taka.ShadeName));
            txtShadeCode->setText(PlainText(shade->value(QStringLiteral("ShadeCode"))));
            txtShadeName->setText(taka.ShadeName);
            txtShadeGroupName->setText(PlainText(shade->value(QStringLiteral("ShadeGroupName"))));
        }
        // The line check also compares with the lines already in the grid, so a number that occurs
        // twice in the file stops the restore at its second appearance.
        if (!lines_->ValidateGrid())
            return stop(lines_->GridValidationMessage);
        lines_->AppendBoxesLine();
    }
    linesShown();
    return true;
}

void frmLoomsTakaReturnEntry::Form_Load()
{
    // The separator that ends each finding; the checks below append it, so it is set before any of
    // them can run.
    MsgLineBreak = QStringLiteral("\r\n\n");
    // The grid gets its columns before the record loads, because ClearFields and LoadFields both
    // work on it.
    lines_->GridDimAndTitle();
    Record().Form_Load();
}

// A finding about movement dates can be put right in the challan date, so the focus goes there;
// null names no box for other refusals.
QWidget* frmLoomsTakaReturnEntry::FocusAfterRefusal(const QString& refusal)
{
    return IsMovementDateFinding(refusal) ? dtChallanDt : nullptr;
}

QWidget* frmLoomsTakaReturnEntry::FirstField()
{
    return txtChallanNo;
}

// Null, not 0, when the box is blank. ValidateLine passes the number on so that takas saved under
// this same entry do not count as clashes.
QVariant frmLoomsTakaReturnEntry::ShownSrNo() const
{
    const QString shown = txtSrNo->text().trimmed();
    return shown.isEmpty() ? QVariant() : QVariant(shown.toLongLong());
}

// Blank parts become 0 before the product is taken. The amount itself is not set here: PartLeft
// reports that a part was left, and the functions given in the constructor do the rest.
void frmLoomsTakaReturnEntry::ComputeAmount()
{
    for (QLineEdit* b : {txtMtrs, txtRate})
        if (b->text().trimmed().isEmpty())
            b->setText(QStringLiteral("0"));
    amount_.PartLeft();
}

// Readies the boxes for a fresh line. The number boxes are set to 0 after the general blanking,
// and the taka number is enabled again in case the line shown before was a despatched one.
void frmLoomsTakaReturnEntry::BlankLineBoxes()
{
    lines_->BlankGridTextBoxes();
    for (QLineEdit* b : {txtMtrs, txtWt, txtRate, txtItmAmt})
        b->setText(QStringLiteral("0"));
    txtTakaNo->setEnabled(true);
}

// ---- The record ---------------------------------------------------------------------------------

void frmLoomsTakaReturnEntry::ClearFields()
{
    // Party code and name are cleared as a pair: ValidateFields tests the name while SaveColumns
    // stores the code, so one left behind would mislead the other.
    for (QLineEdit* b : {txtChallanNo, txtPartyCode, txtPartyName, txtMtrsTot, txtWtTot, txtAmtTot})
        b->clear();
    dtChallanDt->setDate(QDate::currentDate());
    lines_->ClearGrid();
    lines_->SetLineButtons(true);
    BlankLineBoxes();
}

// Shows a saved entry: the header from the given row, the party's name from the account master,
// and the lines from their own table with the names joined in.
void frmLoomsTakaReturnEntry::LoadFields(const QVariantMap& row)
{
    txtChallanNo->setText(PlainText(row.value(QStringLiteral("ChallanNo"))));
    // Only the first ten characters, year to day, are parsed, so a time stored after the date does
    // not matter.
    dtChallanDt->setDate(QDate::fromString(
        PlainText(row.value(QStringLiteral("ChallanDate"))).left(10), Qt::ISODate));
    const QVariant party = row.value(QStringLiteral("PartyCode"));
    txtPartyCode->setText(PlainText(party));
    const QVariant name =
        FirstValue(*CompanyConnection,
                   QStringLiteral("SELECT Name FROM tbl_AccountMaster WHERE Code = ?"), {party});
    // A party no longer in the master shows no name (not the one of the challan shown before).
    txtPartyName->setText(PlainText(name));
    BlankLineBoxes();
    // Outer joins: a line whose item, grade or firm has gone is still shown, so an update keeps it.
    QList<QStringList> lines;
    // The figures arrive as text with the decimals of their grid columns, so 12.5 metres comes as
    // 12.50. The first parameter fills the * in the rate's format and the second is the serial
    // number; their order follows the question marks.
    Recordset rs;
    rs.Open(QStringLiteral(
                "SELECT t.ItemCode, i.Name, t.TakaNo, printf('%.2f', t.Mtrs), printf('%.3f', "
                "t.Wt), printf('%.*f', ?, t.Rate), printf('%.2f', t.Amount), t.FirmCode, f.Name, "
                "t.GradeCode, g.Name, t.DesignNo, t.ShadeCode, s.ShadeName, s.ShadeGroupName, "
                "t.Remarks FROM tbl_LoomsTakaReturnTrn t LEFT JOIN tbl_ItemMaster i ON i.Code = "
                "t.ItemCode LEFT JOIN tbl_LoomsFirmMaster f ON f.Code = t.FirmCode LEFT JOIN "
                "tbl_LoomsGradeMaster g ON g.Code = t.GradeCode LEFT JOIN "
                "qry_LoomsShadeMasterReport s ON s.ShadeCode = t.ShadeCode WHERE t.SrNo = ? "
                "ORDER BY t.RowNo"),
            *CompanyConnection, {kRateDecimals, row.value(QStringLiteral("SrNo"))});
    while (!rs.Eof()) {
        QStringList cells;
        for (int i = 0; i < rs.FieldCount(); ++i)
            cells << PlainText(rs.Fields(i).Value());
        lines << cells;
        rs.MoveNext();
    }
    // The first cell of each line lands in the Item Code column and the rest follow to its right,
    // so a field added to the SELECT needs a grid column in the same place.
    lines_->LoadLines(lines, colItemCode);
}

// Adds a finding for each place where the number is already in use: saved returns, this grid,
// production, opening stock and jobwork receipts. It adds to message rather than replacing it, so
// several can come from one number. A blank number is passed over here, as ValidateLine reports
// it. row is the grid line that the number comes from, or 0 when it comes from the boxes.
void frmLoomsTakaReturnEntry::CheckTakaNo(const QString& takaNo, int row, const QVariant& srNo,
                                          QString& message) const
{
    const QString number = takaNo.trimmed();
    if (number.isEmpty())
        return;
    // The Received entry carries this record's SrNo so that its own saved lines are left out;
    // otherwise each update would clash with itself.
    const QList<TakaTable> clashes = TakaNumberClashes(
        *CompanyConnection, number, {TakaTable::Received, QStringLiteral("SrNo"), srNo});
    if (clashes.contains(TakaTable::Received))
        message += QStringLiteral("This Taka No. Already Exists...") + MsgLineBreak;
    const FlexGrid& grid = *MSHFlexGrid1;
    for (int r = 1; r < grid.Rows(); ++r) {
        // The line is not compared with itself, nor with a marked line: while a line is edited its
        // new text is in the boxes and the grid still holds the old, which LineUpdated unmarks
        // once it is replaced.
        if (r == row || !grid.TextMatrix(r, colMark).isEmpty())
            continue;
        if (TakaKey(grid.TextMatrix(r, colTakaNo)) == TakaKey(number))
            message +=
                QStringLiteral("This Taka No. Already Exists (In the Grid)...") + MsgLineBreak;
    }
    if (clashes.contains(TakaTable::Production))
        message +=
            QStringLiteral("This Taka No. Already Exists In Production Entry...") + MsgLineBreak;
    if (clashes.contains(TakaTable::OpeningStock))
        message +=
            QStringLiteral("This Taka No. Already Exists In Opening Entry...") + MsgLineBreak;
    if (clashes.contains(TakaTable::JobworkReceived))
        message +=
            QStringLiteral("This Taka No. Already Exists In Taka Received Entry (Jobwork)...") +
            MsgLineBreak;
}

// Checks the boxes, not the grid, before they become a line, and collects all findings so the user
// sees them together. Weight, rate, amount, design, shade and remarks may stay empty.
void frmLoomsTakaReturnEntry::ValidateLine(int row, QString& message)
{
    Q_UNUSED(row);
    if (txtItemCode->text().trimmed().isEmpty())
        message += QStringLiteral("Item Not Entered...") + MsgLineBreak;
    if (txtGradeName->text().trimmed().isEmpty())
        message += QStringLiteral("Grade Not Entered...") + MsgLineBreak;
    if (ValueOfText(txtMtrs->text()) == 0)
        message += QStringLiteral("Mtrs Not Entered...") + MsgLineBreak;
    if (txtFirmName->text().trimmed().isEmpty())
        message += QStringLiteral("Firm Not Entered...") + MsgLineBreak;
    if (txtTakaNo->text().trimmed().isEmpty())
        message += QStringLiteral("Taka No. Not Entered...") + MsgLineBreak;
    // Row 0 skips no line of the grid, since the loop there starts at 1; a line under edit is left
    // out by its mark instead.
    CheckTakaNo(txtTakaNo->text(), 0, ShownSrNo(), message);
}

// The check before the entry is written; a null key means a new entry. It covers the party and the
// metres total, then each line against saved takas and despatch dates, and on an update the takas
// that must not disappear.
void frmLoomsTakaReturnEntry::ValidateFields(const QVariant& key, QString& message)
{
    if (txtPartyName->text().trimmed().isEmpty())
        message += QStringLiteral("Party Not Entered...") + MsgLineBreak;
    if (txtMtrsTot->text().trimmed().isEmpty())
        txtMtrsTot->setText(QStringLiteral("0"));
    if (ValueOfText(txtMtrsTot->text()) == 0)
        message += QStringLiteral("Mtrs Total is Zero...") + MsgLineBreak;
    // Inside the writing transaction: every taka once more against the saved takas (another PC
    // may have taken the number since the line was added) ...
    const FlexGrid& grid = *MSHFlexGrid1;
    // The numbers still in the grid, as TakaKey gives them, for the comparison with the saved
    // lines further down.
    QSet<QString> shown;
    for (int r = 1; r < grid.Rows(); ++r) {
        if (lines_->IsEmptyLine(r))
            continue;
        QString rowMessage;
        // The line's findings go into their own string first, so that the taka number can be put
        // in front to tell which line is meant.
        CheckTakaNo(grid.TextMatrix(r, colTakaNo), r, key, rowMessage);
        if (!rowMessage.isEmpty())
            message += grid.TextMatrix(r, colTakaNo).trimmed() + QStringLiteral(" : ") + rowMessage;
        shown.insert(TakaKey(grid.TextMatrix(r, colTakaNo)));
        // Each taka comes in on the challan's date: no challan may have carried it out before.
        TakaCameInBeforeMoved(*CompanyConnection, grid.TextMatrix(r, colTakaNo),
                              dtChallanDt->date(), message);
    }
    // ... and an update keeps every taka that has left on a challan, under its number.
    if (key.isNull())
        return;
    // Finds the saved takas of this entry that stand on a despatch challan, ignoring letter case.
    Recordset rs;
    rs.Open(QStringLiteral("SELECT r.TakaNo FROM tbl_LoomsTakaReturnTrn r WHERE r.SrNo = ? AND "
                           "EXISTS (SELECT 1 FROM tbl_LoomsChallanTrn t WHERE t.TakaNo = "
                           "r.TakaNo COLLATE NOCASE)"),
            *CompanyConnection, {key});
    while (!rs.Eof()) {
        const QString taka = PlainText(rs.Fields(0).Value());
        // Catches both a removed line and a changed number: if saved taka T5 is on a challan and
        // its line now reads T6, T5 is missing from the set and the update is refused.
        if (!shown.contains(TakaKey(taka)))
            message += taka + QStringLiteral(" : ") + TakaOnChallan + MsgLineBreak;
        rs.MoveNext();
    }
}

// The header's values except its key. The totals are taken from their boxes, so they are as
// current as the last AfterTotals.
ColumnValues frmLoomsTakaReturnEntry::SaveColumns()
{
    return {
        {QStringLiteral("ChallanNo"), txtChallanNo->text().trimmed()},
        {QStringLiteral("ChallanDate"), dtChallanDt->date()},
        {QStringLiteral("PartyCode"), qlonglong(LeadingValue(txtPartyCode->text()))},
        {QStringLiteral("ChallanMtrs"), ValueOfText(txtMtrsTot->text())},
        {QStringLiteral("ChallanWt"), ValueOfText(txtWtTot->text())},
        {QStringLiteral("ChallanAmt"), ValueOfText(txtAmtTot->text())},
    };
}

// Decides whether the entry may be deleted. One taka on a despatch challan is enough to refuse it;
// the reason is then added and false returned.
bool frmLoomsTakaReturnEntry::VerifyTable(const QVariant& key, QString& reasons)
{
    if (!AnyRow(*CompanyConnection,
                QStringLiteral("SELECT 1 FROM tbl_LoomsTakaReturnTrn r WHERE r.SrNo = ? AND EXISTS "
                               "(SELECT 1 FROM tbl_LoomsChallanTrn t WHERE t.TakaNo = r.TakaNo "
                               "COLLATE NOCASE)"),
                {key}))
        return true;
    reasons += TakaOnChallan + QStringLiteral("\r\n");
    return false;
}

// Stores the grid as the entry's lines, through the connection it is handed so that they belong to
// the same transaction as the header. Only codes are written; LoadFields joins the names back in.
void frmLoomsTakaReturnEntry::WriteWithRecord(Connection& connection, const QVariant& key)
{
    const FlexGrid& grid = *MSHFlexGrid1;
    // Counts written lines, not grid rows, so an empty row leaves no gap: with row 2 empty, rows 1
    // and 3 are stored as 1 and 2. LoadFields sorts by this number.
    int rowNo = 0;
    for (int r = 1; r < grid.Rows(); ++r) {
        if (lines_->IsEmptyLine(r))
            continue;
        auto text = [&](int c) { return grid.TextMatrix(r, c).trimmed(); };
        // Rounds to the decimals on show, so that the stored figure is the one the user saw:
        // 12.3456 is stored as 12.346 for a weight.
        auto number = [&](int c, int decimals) {
            return RoundAsFormatted(ValueOfText(grid.TextMatrix(r, c)), decimals);
        };
        connection.Execute(
            QStringLiteral("INSERT INTO tbl_LoomsTakaReturnTrn (SrNo, RowNo, ItemCode, TakaNo, "
                           "Mtrs, Wt, Rate, Amount, FirmCode, GradeCode, DesignNo, ShadeCode, "
                           "Remarks) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {key.toLongLong(), ++rowNo, qlonglong(LeadingValue(text(colItemCode))), text(colTakaNo),
             number(colMtrs, 2), number(colWt, 3), number(colRate, kRateDecimals),
             number(colAmount, 2), qlonglong(LeadingValue(text(colFirmCode))),
             qlonglong(LeadingValue(text(colGradeCode))), text(colDesignNo),
             qlonglong(LeadingValue(text(colShadeCode))), text(colRemarks)});
    }
}

// Takes out the entry's lines; used for a delete and before an update writes them anew.
void frmLoomsTakaReturnEntry::ReleaseWithRecord(Connection& connection, const QVariant& key)
{
    connection.Execute(QStringLiteral("DELETE FROM tbl_LoomsTakaReturnTrn WHERE SrNo = ?"),
                       {key.toLongLong()});
}

// Only inserts. ReleaseWithRecord must have removed the old lines first, or the entry would hold
// both sets.
void frmLoomsTakaReturnEntry::RewriteWithRecord(Connection& connection, const QVariant& key)
{
    WriteWithRecord(connection, key);
}

// Removes the lines only; the header row is not touched here.
void frmLoomsTakaReturnEntry::DeleteWithRecord(Connection& connection, const QVariant& key)
{
    ReleaseWithRecord(connection, key);
}

// ---- Lines --------------------------------------------------------------------------------------

bool frmLoomsTakaReturnEntry::VerifyGridTable(int row)
{
    // Reads the flag and resets it in one step, so one press of Delete counts for one check and a
    // later call is treated as an update.
    const bool deleting = std::exchange(deleting_, false);
    // Updates pass without a database lookup, since a despatched taka's other details may still be
    // changed.
    if (!deleting || !TakaLeftOnChallan(MSHFlexGrid1->TextMatrix(row, colTakaNo)))
        return true;
    MsgBox(QStringLiteral("Deletion Denied...\r\n") + TakaOnChallan + QStringLiteral("\r\n"),
           vbCritical, ReturnTitle);
    return false;
}

// Called when a line's figures are put in the boxes. Shown tells amount_ that the amount now on
// view belongs to them, so that passing through the boxes does not replace it. A row below 1 is no
// saved line, so the number is open and nothing is looked up.
void frmLoomsTakaReturnEntry::LineBoxesShown(int row)
{
    amount_.Shown();
    // A taka that has left on a challan keeps its number.
    txtTakaNo->setEnabled(row < 1 || !TakaLeftOnChallan(MSHFlexGrid1->TextMatrix(row, colTakaNo)));
}

void frmLoomsTakaReturnEntry::LineUpdated(int row)
{
    // The edit is over, so the mark goes and CheckTakaNo compares with this line again. The focus
    // then moves on to the record's own Update button, as the change is so far only in the grid.
    MSHFlexGrid1->SetTextMatrix(row, colMark, QString());
    RecordEntryForm::FocusIfUsable(Record().cmd(RecordEntryForm::cmdUpdate));
}

// Refills the totals from the whole grid, each with its column's decimals; SaveColumns later
// stores these texts as the challan's totals.
void frmLoomsTakaReturnEntry::AfterTotals()
{
    const FlexGrid& grid = *MSHFlexGrid1;
    txtMtrsTot->setText(FormatNumber(ReturnSum(grid, colMtrs, 2), 2));
    txtWtTot->setText(FormatNumber(ReturnSum(grid, colWt, 3), 3));
    txtAmtTot->setText(FormatNumber(ReturnSum(grid, colAmount, 2), 2));
}

// After the last line the focus goes to Save, or to Update when Save cannot take it.
void frmLoomsTakaReturnEntry::LinesDone()
{
    if (!RecordEntryForm::FocusIfUsable(Record().cmd(RecordEntryForm::cmdSave)))
        RecordEntryForm::FocusIfUsable(Record().cmd(RecordEntryForm::cmdUpdate));
}

// Opens the entry chosen in a report for online editing. A blank tag closes the form, and a number
// that no longer exists starts a new entry instead. Text that is no number turns into 0 in
// toLongLong and is looked up as such.
void frmLoomsTakaReturnEntry::FindRecordFromOnLine(const QString& tag)
{
    if (tag.trimmed().isEmpty()) {
        Unload();
        return;
    }
    if (!AnyRow(*CompanyConnection,
                QStringLiteral("SELECT SrNo FROM tbl_LoomsTakaReturnMan WHERE SrNo = ?"),
                {tag.trimmed().toLongLong()})) {
        Record().AddRecord();
        return;
    }
    Record().FindRecord(tag.trimmed());
}

// Says where each lookup's pick goes and which control comes next. The numbers are the columns of
// the picked row: 0 is the name, 1 the code and, for a shade, 2 its group. The next controls form
// the path from party to item, grade and design, and from shade to taka number.
static const LookupHandBackTable takaReturnHandBacks{
    {"LoomsTakaReturnParty",
     FillBoxes<frmLoomsTakaReturnEntry>({{1, "txtPartyCode"}, {0, "txtPartyName"}},
                                        QStringLiteral("cmdGetItemName"))},
    {"LoomsTakaReturnItem",
     FillBoxes<frmLoomsTakaReturnEntry>({{1, "txtItemCode"}, {0, "txtItemName"}},
                                        QStringLiteral("cmdGetGradeName"))},
    {"LoomsTakaReturnGradeName",
     FillBoxes<frmLoomsTakaReturnEntry>({{1, "txtGradeCode"}, {0, "txtGradeName"}},
                                        QStringLiteral("txtDesignNo"),
                                        SkipFocus(QStringLiteral("txtDesignNo")))},
    {"LoomsTakaReturnShadeName",
     FillBoxes<frmLoomsTakaReturnEntry>(
         {{0, "txtShadeName"}, {1, "txtShadeCode"}, {2, "txtShadeGroupName"}},
         QStringLiteral("txtTakaNo"))},
    {"LoomsTakaReturnFirm",
     {.Target = LoadedForm<frmLoomsTakaReturnEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              // Written out by hand because the next control is not fixed: the firm ends the line,
              // so the focus goes to the line's Save button or, if that is not usable, to Update.
              auto& entry = static_cast<frmLoomsTakaReturnEntry&>(form);
              entry.txtFirmCode->setText(pick.Cell(1));
              entry.txtFirmName->setText(pick.Cell(0));
              if (!RecordEntryForm::FocusIfUsable(entry.Lines().Button(GridLineEntry::btnSave)))
                  RecordEntryForm::FocusIfUsable(entry.Lines().Button(GridLineEntry::btnUpdate));
          },
      .Skip =
          [](QWidget& form) {
              // Without a pick the firm boxes keep what they had, and the focus still moves on as
              // after a pick.
              auto& entry = static_cast<frmLoomsTakaReturnEntry&>(form);
              if (!RecordEntryForm::FocusIfUsable(entry.Lines().Button(GridLineEntry::btnSave)))
                  RecordEntryForm::FocusIfUsable(entry.Lines().Button(GridLineEntry::btnUpdate));
          },
      .ListParameters = {}}},
};

// Ties the report's online editing key to FindRecordFromOnLine, which receives the chosen serial
// number as text.
static const OnLineEditTable takaReturnOnLine{
    {"LoomsTakaReturnEntryReport",
     OpenThen<frmLoomsTakaReturnEntry>(&frmLoomsTakaReturnEntry::FindRecordFromOnLine)},
};

// A static object, so the form is entered under this name during static initialisation, with no
// call needed elsewhere in this code.
static const FormRegistration registration{"frmLoomsTakaReturnEntry",
                                           HooksOf<frmLoomsTakaReturnEntry>()};
