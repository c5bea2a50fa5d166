/*
 * Keeps one yarn ratio per grey item: a head row in tbl_LoomsYarnConMan and its yarn lines in
 * tbl_LoomsYarnConTrn, tied together by SrNo. Items are picked from a list whose choice returns
 * through ratioHandBacks to FindItem, and HelpForField tells that method whether the grey or a
 * yarn was asked for. The grid is worked by lines_, which calls back into this class to check a
 * line, to handle Enter and leaving a column, and when the lines are done. On saving,
 * ValidateFields checks grid and head, SaveColumns gives the head's values, and the WithRecord
 * methods write or remove the lines.
 */
#include "weaving/stock/frmLoomsYarnConRatioMaster.h"

#include "masters/MasterLayout.h"
#include "masters/PickBoxes.h"
#include "platform/db/Connection.h"
#include "platform/system/PlainNumber.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/common/StockFormKit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString YarnConRatioTitle = QStringLiteral("Yarn Consumption Ratio Master");

RecordEntryOptions RatioOptions()
{
    RecordEntryOptions options;
    options.Title = YarnConRatioTitle;
    options.Table = QStringLiteral("tbl_LoomsYarnConMan");
    options.KeyColumn = QStringLiteral("SrNo");
    options.Nav = Navigation::KeyList;
    options.Question = QStringLiteral("Are you sure..?");
    // The same key stands in ratioHandBacks, where it leads to FindRatio. Both spellings must stay
    // equal.
    options.ListKey = QStringLiteral("LoomsYarnConRatioSearch");
    // The ratio as shown is the grey quality's row and its yarns' lines.
    options.LineTables = {{QStringLiteral("tbl_LoomsYarnConTrn"), {}}};
    return options;
}

// Builds the hand-back for one list from a pointer to the method that takes the pick. Cell(1) of
// the picked row has to hold the item code, because both methods registered below look their
// records up by it. The cast relies on Target naming this same form class.
LookupHandBack ItemPicked(void (frmLoomsYarnConRatioMaster::*method)(const QString&))
{
    return {.Target = LoadedForm<frmLoomsYarnConRatioMaster>(),
            .Pick =
                [method](QWidget& form, const LookupPick& pick) {
                    (static_cast<frmLoomsYarnConRatioMaster&>(form).*method)(pick.Cell(1));
                },
            .Skip = {},
            .ListParameters = {}};
}

} // namespace

static const LookupHandBackTable ratioHandBacks{
    {"LoomsYarnConRatioItem", ItemPicked(&frmLoomsYarnConRatioMaster::FindItem)},
    {"LoomsYarnConRatioSearch", ItemPicked(&frmLoomsYarnConRatioMaster::FindRatio)},
};

frmLoomsYarnConRatioMaster::frmLoomsYarnConRatioMaster()
{
    SetCaption(YarnConRatioTitle);
    MasterLayout layout(this);
    txtSrNo =
        Tinted(layout.AddLineEdit(QStringLiteral("txtSrNo"), QStringLiteral("Serial Number :")));
    txtSrNo->setEnabled(false);
    PickBoxes grey = AddPickBoxes(*this, layout, QStringLiteral("Finish Item Name :"),
                                  "txtGreyCode", "txtGreyName", "cmdGetGreyName", QString());
    txtGreyCode = grey.Code;
    txtGreyName = Tinted(grey.Name);
    cmdGetGreyName = grey.Button;

    auto* frame = new QGroupBox(QStringLiteral("Yarn Consumption Details"), this);
    frame->setObjectName(QStringLiteral("fraYarnConsumptionDetails"));
    auto* frameLayout = new QVBoxLayout(frame);
    auto* figures = new QHBoxLayout;
    txtGreyStdWt = Tinted(new QLineEdit(frame));
    txtGreyStdWt->setObjectName(QStringLiteral("txtGreyStdWt"));
    txtConsumptionWtTot = Tinted(new QLineEdit(frame));
    txtConsumptionWtTot->setObjectName(QStringLiteral("txtConsumptionWtTot"));
    // Both figures are filled by code, from the item master and from the grid's total, so neither
    // box takes the focus.
    for (QLineEdit* box : {txtGreyStdWt, txtConsumptionWtTot}) {
        box->setFocusPolicy(Qt::NoFocus);
        box->setAlignment(Qt::AlignRight);
    }
    figures->addWidget(new QLabel(QStringLiteral("Standard Wt. :"), frame));
    figures->addWidget(txtGreyStdWt);
    figures->addWidget(new QLabel(QStringLiteral("Total Consumption:"), frame));
    figures->addWidget(txtConsumptionWtTot);
    figures->addWidget(new QLabel(QStringLiteral("Per 100 Mtrs Of Grey"), frame));
    frameLayout->addLayout(figures);
    MSHFlexGrid1 = new FlexGrid(frame);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setMinimumSize(560, 200);
    frameLayout->addWidget(MSHFlexGrid1);
    txtGridTextBox = new QLineEdit(frame);
    txtGridTextBox->setObjectName(QStringLiteral("txtGridTextBox"));
    QPalette palette = txtGridTextBox->palette();
    palette.setColor(QPalette::Base, QColor(0xFF, 0x80, 0x00));
    txtGridTextBox->setPalette(palette);
    layout.AddRow({}, frame);
    txtRemarks = new QPlainTextEdit(this);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    txtRemarks->setTabChangesFocus(true);
    txtRemarks->setMaximumHeight(50);
    layout.AddRow(QStringLiteral("Remarks :"), txtRemarks);

    RecordEntryForm& record = MakeRecord(RatioOptions(), txtSrNo);
    layout.AddButtons(&record);
    record.HighlightOnFocus({txtRemarks, txtGridTextBox});

    GridLineOptions grid;
    grid.Style = LineEntryStyle::FloatingBox;
    // The order must match enum Column, since cells are addressed by those numbers throughout. The
    // item code has width 0: it stays out of sight but is the value WriteLines saves.
    grid.Columns = {
        {QString(), 350},
        {QStringLiteral("Item Code"), 0},
        {QStringLiteral("Item Name"), 5150, flexAlignLeftCenter},
        {QStringLiteral("Item Consumption Wt"), 2500, flexAlignRightCenter},
    };
    grid.KeyColumn = colYarnName;
    grid.NumberColumn = colRowNo;
    grid.FirstColumn = colYarnName;
    grid.DeleteKeyColumn = colYarnCode; // the hidden code, made current from the line's number
    grid.Totals = {{colConsumptionWt, TotalKind::Exact, txtConsumptionWtTot, 3}};
    grid.Title = YarnConRatioTitle;
    grid.AddAnother = QStringLiteral("Add Another Record...?");
    // The row height follows the floating box's own size hint, so a hint of 22 gives 330.
    grid.RowHeightMin = txtGridTextBox->sizeHint().height() * 15;
    // The form is passed twice, once as the form and once as the GridLineRules whose methods are
    // called back. The floating box and the total box must already exist here, and lines_ must be
    // set before ClearFields or LoadFields runs.
    lines_ = new GridLineEntry(*this, *MSHFlexGrid1, grid, *this, txtGridTextBox);
    lines_->GridDimAndTitle();

    On(cmdGetGreyName).Click([this] { ShowItemList(QStringLiteral("Grey")); });
    // A yarn comes only from the item list.
    On(txtGridTextBox).KeyPress([this](int& KeyAscii) {
        // Enter (13) and Escape (27) pass in the yarn column, as Enter is what opens the item
        // list. In the other columns typing is left alone.
        if (MSHFlexGrid1->Col() != colYarnName || KeyAscii == 13 || KeyAscii == 27)
            return;
        // KeyAscii is a reference, so zeroing it drops the typed character.
        KeyAscii = 0;
        MsgBox(QStringLiteral("Please Select From List By Pressing The Enter Key..."),
               vbInformation);
        txtGridTextBox->clear();
    });
    On(MSHFlexGrid1).Click([this] {
        // Row 0 holds the headings, so there is no line to edit there.
        if (MSHFlexGrid1->Row() < 1)
            return;
        // The code column is filled only by code, never typed, so the floating box is put away
        // instead of being moved onto it.
        if (MSHFlexGrid1->Col() == colYarnCode) {
            txtGridTextBox->clear();
            txtGridTextBox->hide();
        } else {
            lines_->MoveGridTextBox();
        }
    });
    connect(record.cmd(RecordEntryForm::cmdReports), &QPushButton::clicked, this,
            [] { ShowReportForm(QStringLiteral("frmLoomsYarnConRatioMasterReport")); });
}

void frmLoomsYarnConRatioMaster::ShowItemList(const QString& field)
{
    // Set before the list opens, because FindItem reads it when the pick comes back.
    HelpForField = field;
    HelpListKey = QStringLiteral("LoomsYarnConRatioItem");
    // ShowHelp() yields a callable that may be empty. The first pair of brackets fetches it and
    // the second runs it.
    if (RecordEntryForm::ShowHelp())
        RecordEntryForm::ShowHelp()();
}

void frmLoomsYarnConRatioMaster::FindItem(const QString& code)
{
    const std::optional<QVariantMap> item = FirstRow(
        *CompanyConnection,
        QStringLiteral("select Code, Name, ItemStdWt from tbl_ItemMaster where Code = ?"), {code});
    // A code that is not in the item master changes nothing on the form.
    if (!item)
        return;
    if (HelpForField == QLatin1String("Grey")) {
        txtGreyCode->setText(PlainText(item->value(QStringLiteral("Code"))));
        txtGreyName->setText(PlainText(item->value(QStringLiteral("Name"))));
        txtGreyStdWt->setText(FormatNumber(item->value(QStringLiteral("ItemStdWt")).toDouble(), 3));
        if (MSHFlexGrid1->Row() < 1)
            MSHFlexGrid1->SetRow(1);
        MSHFlexGrid1->SetCol(colYarnName);
    } else {
        // The yarn goes into the current row. With row 2 current, picking code 57 puts 57 in
        // column 1 and its name in column 2, then moves on to column 3 for the weight.
        const int row = MSHFlexGrid1->Row();
        MSHFlexGrid1->SetTextMatrix(row, colYarnCode,
                                    PlainText(item->value(QStringLiteral("Code"))));
        MSHFlexGrid1->SetTextMatrix(row, colYarnName,
                                    PlainText(item->value(QStringLiteral("Name"))));
        MSHFlexGrid1->SetCol(colConsumptionWt);
    }
    lines_->MoveGridTextBox();
    HelpListKey.clear();
}

void frmLoomsYarnConRatioMaster::FindRatio(const QString& greyCode)
{
    // An empty code closes the form instead of searching.
    if (greyCode.isEmpty()) {
        close();
        return;
    }
    // Search picks a grey, but records are found by SrNo, so the grey code is turned into its
    // ratio's number first. If there is none, the record on screen stays as it is.
    const QVariant srNo =
        FirstValue(*CompanyConnection,
                   QStringLiteral("select SrNo from tbl_LoomsYarnConMan where ItemCodeForGrey = ?"),
                   {greyCode});
    if (srNo.isNull()) {
        MsgBox(QStringLiteral("Ratio For This Grey Has Not Been Entered..."), vbInformation,
               YarnConRatioTitle);
        return;
    }
    FindRecord(PlainText(srNo));
}

void frmLoomsYarnConRatioMaster::ClearFields()
{
    for (QLineEdit* box : {txtGreyCode, txtGreyName, txtGreyStdWt, txtConsumptionWtTot})
        box->clear();
    txtRemarks->clear();
    lines_->ClearGrid();
    // Clearing the grid is followed by numbering the first line, so that entry can start there at
    // once.
    MSHFlexGrid1->SetTextMatrix(1, colRowNo, QStringLiteral("1"));
    txtGridTextBox->hide();
}

QList<QStringList> frmLoomsYarnConRatioMaster::StoredLines(const QVariant& srNo) const
{
    QList<QStringList> lines;
    // FirstColumn gives one value per row, so code, name and weight travel as one text joined by
    // tabs. The left join keeps a line whose item is no longer in the master, and coalesce gives
    // it an empty name, since joining a null would make the whole text null.
    const QVariantList rows = FirstColumn(
        *CompanyConnection,
        QStringLiteral("select t.ItemCodeForYarn || char(9) || coalesce(i.Name, '') || char(9) || "
                       "t.ConsumptionWt from tbl_LoomsYarnConTrn t left join tbl_ItemMaster i "
                       "on i.Code = t.ItemCodeForYarn where t.SrNo = ? order by t.RowNo"),
        {srNo});
    for (const QVariant& row : rows) {
        // A row of 57, Cotton and 12.5 splits into three cells, and the last becomes 12.500.
        QStringList cells = PlainText(row).split(u'\t');
        cells[2] = FormatNumber(cells[2].toDouble(), 3);
        lines << cells;
    }
    return lines;
}

void frmLoomsYarnConRatioMaster::LoadFields(const QVariantMap& row)
{
    const QVariant grey = row.value(QStringLiteral("ItemCodeForGrey"));
    txtGreyCode->setText(PlainText(grey));
    // Name and standard weight are not stored with the ratio but read from the item master on each
    // load. If the item is gone both stay blank, and ValidateFields then refuses to save until a
    // grey is picked.
    const std::optional<QVariantMap> item = FirstRow(
        *CompanyConnection,
        QStringLiteral("select Name, ItemStdWt from tbl_ItemMaster where Code = ?"), {grey});
    txtGreyName->setText(item ? PlainText(item->value(QStringLiteral("Name"))) : QString());
    txtGreyStdWt->setText(
        item ? FormatNumber(item->value(QStringLiteral("ItemStdWt")).toDouble(), 3) : QString());
    txtRemarks->setPlainText(PlainText(row.value(QStringLiteral("Remarks"))));
    lines_->ClearGrid();
    // StoredLines gives code, name and weight in the order of the grid columns from colYarnCode
    // on. The old lines must be cleared before these go in.
    lines_->LoadLines(StoredLines(row.value(QStringLiteral("SrNo"))), colYarnCode);
    txtGridTextBox->hide();
}

// The grid first: while a line fails, only the grid's messages are shown. Every pair of lines is
// compared for a yarn named twice.
void frmLoomsYarnConRatioMaster::ValidateFields(const QVariant& key, QString& message)
{
    if (!lines_->ValidateGrid()) {
        message = lines_->GridValidationMessage;
        return;
    }
    if (txtGreyName->text().isEmpty()) {
        message += QStringLiteral("Grey Not Entered...") + MsgLineBreak;
        return;
    }
    // A grey may have one ratio only. A new record (null key) clashes with any row for that grey,
    // while a saved one leaves itself out. Record 7 for grey 12 can be saved again, but record 8
    // changed to grey 12 is refused.
    const bool taken =
        key.isNull()
            ? AnyRow(*CompanyConnection,
                     QStringLiteral("select 1 from tbl_LoomsYarnConMan where ItemCodeForGrey = ?"),
                     {txtGreyCode->text()})
            : AnyRow(*CompanyConnection,
                     QStringLiteral("select 1 from tbl_LoomsYarnConMan where ItemCodeForGrey = ? "
                                    "and SrNo <> ?"),
                     {txtGreyCode->text(), key});
    if (taken)
        message += QStringLiteral("Ratio For This Grey Already Exists...") + MsgLineBreak;
}

ColumnValues frmLoomsYarnConRatioMaster::SaveColumns()
{
    // The total is not stored, since it can be worked out again from the lines.
    return {{QStringLiteral("ItemCodeForGrey"), txtGreyCode->text().toLongLong()},
            {QStringLiteral("Remarks"), txtRemarks->toPlainText().trimmed()}};
}

// One line per grid row, numbered 1, 2, 3 ... in grid order.
void frmLoomsYarnConRatioMaster::WriteLines(Connection& connection, const QVariant& key)
{
    // Counts written lines, not grid rows. If row 2 of three is empty, rows 1 and 3 are stored as
    // 1 and 2, and StoredLines reads them back in that order.
    int rowNo = 0;
    for (int r = 1; r < MSHFlexGrid1->Rows(); ++r) {
        if (lines_->IsEmptyLine(r))
            continue;
        connection.Execute(QStringLiteral("insert into tbl_LoomsYarnConTrn (SrNo, RowNo, "
                                          "ItemCodeForYarn, ConsumptionWt) values (?, ?, ?, ?)"),
                           {key, ++rowNo, MSHFlexGrid1->TextMatrix(r, colYarnCode).toLongLong(),
                            LeadingValue(MSHFlexGrid1->TextMatrix(r, colConsumptionWt))});
    }
}

void frmLoomsYarnConRatioMaster::WriteWithRecord(Connection& connection, const QVariant& key)
{
    // The lines use the connection handed in, not CompanyConnection, so they belong to the same
    // piece of work as the caller's record.
    WriteLines(connection, key);
}

void frmLoomsYarnConRatioMaster::RewriteWithRecord(Connection& connection, const QVariant& key)
{
    // All old lines go before the present ones are inserted, so a line taken out of the grid
    // leaves the table too. In the other order the delete would remove the new lines as well.
    DeleteWithRecord(connection, key);
    WriteLines(connection, key);
}

void frmLoomsYarnConRatioMaster::DeleteWithRecord(Connection& connection, const QVariant& key)
{
    // Removes the lines only. RewriteWithRecord relies on the head row staying.
    connection.Execute(QStringLiteral("delete from tbl_LoomsYarnConTrn where SrNo = ?"), {key});
}

QWidget* frmLoomsYarnConRatioMaster::FirstField()
{
    return cmdGetGreyName;
}

void frmLoomsYarnConRatioMaster::ValidateLine(int row, QString& message)
{
    const FlexGrid& grid = *MSHFlexGrid1;
    // Row 1 starts a new pass, so the rows must be checked from the top down for the flag to be
    // right.
    if (row == 1)
        duplicateNamed_ = false;
    const QString at = QStringLiteral("  Row No. = %1").arg(row) + MsgLineBreak;
    const QString yarn = grid.TextMatrix(row, colYarnName).trimmed();
    if (yarn.isEmpty())
        message += QStringLiteral("Yarn Not Entered...") + at;
    // This does not depend on the yarn check above, so one row can give both messages.
    if (LeadingValue(grid.TextMatrix(row, colConsumptionWt).trimmed()) == 0)
        message += QStringLiteral("Consumption Wt. Not Entered...") + at;
    // Blank names are not compared, or two unfilled rows would count as the same yarn. Once a
    // repeat has been named, later rows skip the search, so the message appears once per pass.
    if (yarn.isEmpty() || duplicateNamed_)
        return;
    // Looking only at the rows above still covers each pair, because the lower row of a pair finds
    // the upper one. With Cotton, Silk and cotton, row 3 matches row 1, as case and outer spaces
    // are ignored.
    for (int r = 1; r < row; ++r) {
        if (grid.TextMatrix(r, colYarnName).trimmed().compare(yarn, Qt::CaseInsensitive) == 0) {
            message += QStringLiteral("This Yarn Already Exists (In the Grid)...") + MsgLineBreak;
            duplicateNamed_ = true;
            return;
        }
    }
}

bool frmLoomsYarnConRatioMaster::EnterOnColumn(int col)
{
    if (col != colYarnName)
        return false;
    // The pick comes back to FindItem, which fills the current row. Returning true tells lines_
    // that Enter was dealt with here.
    ShowItemList(QStringLiteral("Yarn"));
    return true;
}

// A yarn comes only from the item list: nothing typed over it is taken.
bool frmLoomsYarnConRatioMaster::LeaveOnColumn(int col)
{
    return col == colYarnName;
}

void frmLoomsYarnConRatioMaster::LinesDone()
{
    Record().FocusSaveElseUpdate();
}

static const FormRegistration registration{"frmLoomsYarnConRatioMaster",
                                           HooksOf<frmLoomsYarnConRatioMaster>()};
