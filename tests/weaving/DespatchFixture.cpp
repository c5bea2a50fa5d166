/*
 * Fills a company with parties, items, beams and yarn cartons, and drives the jobwork entry forms
 * over them. Beams and cartons are inserted straight into the tables, while challans go through
 * the forms, so that the forms' own code writes them. The methods that save a challan open the
 * form, fill it, press Save, take a filled serial number as the sign of success and then close
 * every form. FillTakasReceived stops before Save and leaves its form open to the caller.
 * RunYearEnd works on the same year that SetUp sets and keeps the company list open until
 * TearDown.
 */
#include "DespatchFixture.h"
#include "support/ReportFiles.h"

#include "jobwork/frmLoomsJobworkBeamIssueEntry.h"
#include "jobwork/frmLoomsJobworkTakaRecdEntry.h"
#include "jobwork/frmLoomsJobworkYarnIssueEntry.h"
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/system/AppSettings.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormHost.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/ProgramFiles.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/mainwindow/mdimain.h"
#include "support/CompanyFixture.h"
#include "support/FormDriver.h"
#include "support/PickList.h"
#include "yearend/YearEnd.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

void DespatchFixture::SetUp()
{
    MastersFixture::SetUp();
    ReadyToPrint(Home(), QStringLiteral("ABC"));
    // RunYearEnd hands these same dates to the company list and to the year end; the fixed dates
    // in AddBeam fall within them.
    YearStartDate = QDate(2024, 4, 1);
    YearEndDate = QDate(2025, 3, 31);
    for (const auto& [code, name] :
         {std::pair{kParty, "ALPHA TRADERS"}, std::pair{kOtherParty, "BETA FABRICS"}})
        Exec(
            QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode, "
                           "SalePurchaseTaxCode, InvSupplierTypeCode) values (?, ?, '6500', 1, 1)"),
            {code, QString::fromLatin1(name)});
    // The names matter as well as the codes: AddCarton compares against POLY 80/36, and
    // SendYarnToJobworker picks that yarn from the list by name.
    for (const auto& [code, name] :
         {std::pair{kYarn, "POLY 80/36"}, std::pair{kOtherYarn, "VISCOSE 120"},
          std::pair{kGrey, "WOVEN GREY 44"}})
        Exec(QStringLiteral("insert into tbl_ItemMaster (Code, Name) values (?, ?)"),
             {code, QString::fromLatin1(name)});
}

void DespatchFixture::AddBeam(const QString& beamNo, double length, double netWt, int takas,
                              const QString& position, const QVariant& jobworker)
{
    // Received on 2 April, one day before the date of the issue challan below, and not completed
    // even when the beam goes to a jobworker.
    Exec(QStringLiteral("insert into tbl_LoomsBeamEntry (BeamNo, LotNo, BeamRecdDate, Ends, Takas, "
                        "Length, NetWt, ItemCodeForYarn, ItemCodeForGrey, BeamPosition, "
                        "BeamCompleted) values (?, 'L7', '2024-04-02', 4800, ?, ?, ?, ?, ?, ?, "
                        "'NO')"),
         {beamNo, takas, length, netWt, kYarn, kGrey, position});
    if (jobworker.isNull())
        return;
    // Sent on a jobwork issue challan of its own.
    const QVariant srNo =
        Value(QStringLiteral("select coalesce(max(SrNo), 0) + 1 from tbl_LoomsJbwkBeamIssueMan"));
    // The number after the highest one joins the challan to its line and also makes the challan
    // number: in an empty table the first beam sent gets SrNo 1 and challan JW-1.
    Exec(QStringLiteral("insert into tbl_LoomsJbwkBeamIssueMan (SrNo, ChallanNo, ChallanDate, "
                        "PartyCode) values (?, 'JW-' || ?, '2024-04-03', ?)"),
         {srNo, srNo, jobworker});
    // BeamCompleted stays blank here, so the beam counts as sent but not as finished at the
    // jobworker.
    Exec(QStringLiteral("insert into tbl_LoomsJbwkBeamIssueTrn (SrNo, RowNo, BeamNo, Takas, Mtrs, "
                        "NetWt, BeamPosition, BeamCompleted) values (?, 1, ?, ?, ?, ?, '', '')"),
         {srNo, beamNo, takas, length, netWt});
}

void DespatchFixture::AddCarton(const QString& cartonNo, double gross, double tare, int cheese,
                                const QString& item)
{
    // The net weight is worked out, not passed in: gross 52.5 and tare 2.5 store 50. Any item name
    // other than POLY 80/36 is stored as the second yarn.
    Exec(QStringLiteral("insert into tbl_LoomsYarnOpStkCartonWise (SrNo, ItemCode, CartonNo, "
                        "Denier, LotNo, SorZ, Cheese, GrossWt, TareWt, NetWt) values ((select "
                        "coalesce(max(SrNo), 0) + 1 from tbl_LoomsYarnOpStkCartonWise), ?, ?, "
                        "'80', 'LOT-9', 'S', ?, ?, ?, ?)"),
         {item == QLatin1String("POLY 80/36") ? kYarn : kOtherYarn, cartonNo, cheese, gross, tare,
          gross - tare});
}

namespace {

// The entry form on a new challan (New pressed where it can be) with its number and, when one is
// given, its date typed.
ChallanVoucher& StartChallan(QWidget& form, ChallanVoucher& c, const QString& challanNo,
                             const QDate& date)
{
    if (Control<QPushButton>(form, QStringLiteral("cmd(0)")).isEnabled())
        Click(form, QStringLiteral("cmd(0)"));
    c.txtChallanNo->setText(challanNo);
    if (date.isValid())
        c.dtChallanDt->setDate(date);
    return c;
}

// Save pressed and every form closed: whether the challan was saved.
bool ChallanSaved(QWidget& form, ChallanVoucher& c)
{
    Click(form, QStringLiteral("cmd(1)"));
    // Read before the forms are destroyed, since the text box goes with its form. No reference to
    // the form may be used after this method.
    const bool saved = !c.txtSrNo->text().isEmpty();
    FormHost::DestroyAll();
    ProcessEvents();
    return saved;
}

} // namespace

bool DespatchFixture::SendToJobworker(const QString& challanNo, const QDate& date,
                                      const std::vector<QStringList>& lines)
{
    auto& form = Open<frmLoomsJobworkBeamIssueEntry>();
    ChallanVoucher& c = StartChallan(form, form.Challan(), challanNo, date);
    // Code and name are set directly, without the party list, so they must agree with the account
    // SetUp inserted.
    c.txtPartyCode->setText(QString::number(kParty));
    c.txtPartyName->setText(QStringLiteral("ALPHA TRADERS"));
    FlexGrid& grid = *c.MSHFlexGrid1;
    form.Lines().ClearGrid();
    for (const QStringList& line : lines) {
        const int row = form.Lines().AddLine();
        // The beam number goes to column 2 and the value at index i to column 5 + i, so columns 3
        // to 5 are not set here. A line of B1, 10, 1000 puts 10 in column 6 and 1000 in column 7;
        // a shorter line leaves its last columns as AddLine made them.
        grid.SetTextMatrix(row, 2, line.value(0));
        for (int i = 1; i < line.size(); ++i)
            grid.SetTextMatrix(row, 5 + i, line.value(i));
    }
    // The cells were set from code rather than typed, so the totals are asked for before Save.
    form.Lines().GridTotals();
    return ChallanSaved(form, c);
}

bool DespatchFixture::SendYarnToJobworker(const QString& challanNo, const QDate& date,
                                          const QString& party,
                                          const std::vector<SentCarton>& cartons)
{
    auto& form = Open<frmLoomsJobworkYarnIssueEntry>();
    ChallanVoucher& c = form.Challan();
    if (Control<QPushButton>(form, QStringLiteral("cmd(0)")).isEnabled())
        Click(form, QStringLiteral("cmd(0)"));
    Type(form, QStringLiteral("txtChallanNo"), challanNo);
    c.dtChallanDt->setDate(date);
    // The party is chosen by name from the list this button opens. The form is activated again
    // after each list because the keys that follow go to whatever has the focus.
    Click(form, QStringLiteral("cmdGetPartyName"));
    PickFromHelp(party);
    Activate(form);
    // The text box that has the focus emptied and `text` typed into it.
    const auto retype = [](const QString& text) {
        // Backspace deletes to the left, so the cursor must first stand behind the last character.
        // The count is taken once, before deleting: a box holding 50.000 gets six presses.
        Press(Qt::Key_End);
        if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            for (qsizetype n = box->text().size(); n > 0; --n)
                Press(Qt::Key_Backspace);
        TypeKeys(text);
    };
    // Each round relies on the focus standing in the carton number of a fresh line, where the last
    // round's Yes left it. One Return too many or too few shifts every later value into the wrong
    // cell.
    for (std::size_t i = 0; i < cartons.size(); ++i) {
        const SentCarton& carton = cartons[i];
        if (carton.Picked) {
            Press(Qt::Key_Return); // the cartons in stock
            PickFromHelp(carton.CartonNo);
            Activate(form);
            Press(Qt::Key_Return); // the item as picked
            SkipInHelp();
            Activate(form);
            // Seven presses, for columns 5 to 11, the same number of cells the other branch types
            // into. They leave the focus on the net weight.
            for (int col = 5; col < 12; ++col)
                Press(Qt::Key_Return); // lot .. tare weight as picked
            // Without a net weight the one that came with the picked carton stands.
            if (!carton.NetWt.isEmpty())
                retype(carton.NetWt);
        } else {
            TypeKeys(carton.CartonNo);
            Press(Qt::Key_Return);
            Press(Qt::Key_Return); // the item list
            PickFromHelp(QStringLiteral("POLY 80/36"));
            Activate(form);
            // The order is that of the grid's cells, as each Return moves on to the next one. Only
            // lot, gross and tare vary by carton.
            for (const QString& text :
                 {carton.Lot, QStringLiteral("80"), QStringLiteral("Z12"), QStringLiteral("Z"),
                  QStringLiteral("10"), carton.Gross, carton.Tare}) {
                TypeKeys(text);
                Press(Qt::Key_Return);
            } // the net weight follows gross less tare
        }
        Press(Qt::Key_Return);                                // on to the remarks
        // The answer is set before the Return that raises the question, since the question waits
        // for it. Two cartons are answered Yes, then No, and the No ends the lines.
        boxes->Answer(i + 1 < cartons.size() ? vbYes : vbNo); // Add Another Carton...?
        Press(Qt::Key_Return);
    }
    Press(Qt::Key_Return); // Save has the focus
    const bool saved = !c.txtSrNo->text().isEmpty();
    FormHost::DestroyAll();
    ProcessEvents();
    return saved;
}

frmLoomsJobworkTakaRecdEntry&
DespatchFixture::FillTakasReceived(const QString& challanNo, const QDate& date, qlonglong loom,
                                   const QString& loomName, const std::vector<ReceivedTaka>& takas)
{
    using Entry = frmLoomsJobworkTakaRecdEntry;
    auto& form = Open<Entry>();
    ChallanVoucher& c = StartChallan(form, form.Challan(), challanNo, date);
    // Jobworker and quality go through the form's own handlers for a picked entry, not just into
    // its text boxes.
    form.JobworkerPicked(QString::number(kParty), QStringLiteral("ALPHA TRADERS"));
    form.QualityPicked(QString::number(kGrey), QStringLiteral("WOVEN GREY 44"));
    // Must be set before the first line is added, because the first taka number is proposed from
    // it.
    form.txtTakaNoPrefix->setText(QStringLiteral("K"));
    FlexGrid& grid = *c.MSHFlexGrid1;
    form.Lines().ClearGrid();
    // Each number as the form proposes it: the first from the prefix, each later one from the
    // line above as the form's appended line carries it.
    for (const ReceivedTaka& t : takas) {
        // The first taka is told by its address, which works only while `t` is a reference into
        // the vector and not a copy.
        const int row = &t == &takas.front() ? form.Lines().AddLine() : form.Lines().AppendLine();
        // LoomPicked below is given no row, so the current row must be this line before it is
        // called.
        grid.SetRow(row);
        // The grid was cleared, so row 1 is the first taka. NextJobworkTakaNo leaves its proposal
        // in NextTakaNo, from where it is copied into the cell.
        if (row == 1) {
            form.NextJobworkTakaNo();
            grid.SetTextMatrix(row, Entry::colTakaNo, form.NextTakaNo);
        }
        // Replaces the proposal before the next line is appended, so the numbers after it follow
        // on from the typed one.
        if (!t.TakaNo.isEmpty())
            grid.SetTextMatrix(row, Entry::colTakaNo, t.TakaNo);
        form.LoomPicked(QString::number(loom), loomName);
        grid.SetTextMatrix(row, Entry::colMtrs, t.Mtrs);
        grid.SetTextMatrix(row, Entry::colWt, t.Wt);
        grid.SetTextMatrix(row, Entry::colGradeCode, QStringLiteral("1"));
        grid.SetTextMatrix(row, Entry::colGrade, QStringLiteral("A"));
    }
    form.Lines().GridTotals();
    // The form is still open and unsaved; the reference holds until the forms are destroyed, as
    // ChallanSaved does.
    return form;
}

bool DespatchFixture::ReceiveFromJobworker(const QString& challanNo, const QDate& date,
                                           qlonglong loom, const QString& loomName,
                                           const std::vector<std::pair<QString, QString>>& takas)
{
    std::vector<ReceivedTaka> typed;
    // An empty number keeps the one the form proposes for each taka.
    for (const auto& [mtrs, wt] : takas)
        typed.push_back({QString(), mtrs, wt});
    auto& form = FillTakasReceived(challanNo, date, loom, loomName, typed);
    return ChallanSaved(form, form.Challan());
}

QList<QVariantMap> DespatchFixture::Rows(const QString& sql, const QVariantList& params)
{
    return ReadRows(Db(), sql, params);
}

QStringList DespatchFixture::Line(const FlexGrid& grid, int row)
{
    QStringList cells;
    // Column 0 is left out, so the cell of column c stands at index c - 1 of the list.
    for (int c = 1; c < grid.Cols(); ++c)
        cells << grid.TextMatrix(row, c);
    return cells;
}

void DespatchFixture::TearDown()
{
    // Lets go of the company list that RunYearEnd opened before the base class takes the company
    // down; nothing happens when no year end was run.
    CompanyListConnection.reset();
    MastersFixture::TearDown();
}

std::shared_ptr<Connection> DespatchFixture::RunYearEnd()
{
    CompanyListConnection = OpenCompanyList();
    // The folder name and the dates must be those passed to the year end below, which works on
    // this company's row.
    CompanyListConnection->Execute(
        QStringLiteral("insert into CompanyMaster (FolderName, CompanyName, FromDate, ToDate, "
                       "CompanyType, PasswordAdministrator, PasswordRead, BackupNo, FolderExists) "
                       "values ('ABC', 'SHREE TEXTILES', ?, ?, 'LOOMSWITHJOBWORK', "
                       "'$argon2id$admin', '$argon2id$read', 4, 'YES')"),
        {YearStartDate, YearEndDate});
    // The year end gets plain pointers, so both connections must stay open until Run returns. The
    // new year's folder is opened only after that.
    YearEnd(YearEndSource{CompanyConnection.get(), CompanyListConnection.get(),
                          QStringLiteral("ABC"), YearStartDate, YearEndDate,
                          AppSettings::DbPassword()},
            QStringLiteral("ABC2025"))
        .Run();
    return OpenCompanyFile(QStringLiteral("ABC2025"));
}
