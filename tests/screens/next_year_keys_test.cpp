// What the year end carries, as the new year shows it: a mill's closing year with something of
// every kind the year end carries, the year end run from its form, the new year's company opened
// from the company list, and each carried thing looked for in its register (at the dates the
// register offers) and in its own entry form, by keys.
#include "MainWindowFixture.h"
#include "support/PrintedPage.h"

#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "shell/company/frmCompanyMaster.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/mdimain.h"
#include "support/CompanySession.h"
#include "support/FormDriver.h"
#include "support/ReportFiles.h"
#include "weaving/reports/frmOnLine.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kJobworker = 102;
constexpr int kYarn = 201;
constexpr int kGrey = 203;

class NextYearByKeys : public MainWindowFixture
{
protected:
    QDate closingStart_;

    void SetUp() override
    {
        MainWindowFixture::SetUp();
        InstallReportFiles(Home());
        // The company of the year that holds today, as the form proposes it: the year end is run
        // before the new year begins, as right after it the new year's forms are first opened.
        CreateCompanyByForm(QStringLiteral("SHREE WEAVERS"), QStringLiteral("SHREE"),
                            QStringLiteral("adm"));
        ASSERT_TRUE(LoginByForm(QStringLiteral("adm")));
        closingStart_ = YearStartDate;
        ASSERT_LE(closingStart_, QDate::currentDate());
        FillTheClosingYear();
        RunTheYearEndByItsForm();
        OpenTheNewYear();
    }

    // A day of the closing year, as stored.
    static QString Day(int days) { return DbDate(YearStartDate.addDays(days)); }

    static void Exec(const QString& sql, const QVariantList& params = {})
    {
        CompanyConnection->Execute(sql, params);
    }

    // Something of each kind the year end carries, on the masters a mill has.
    void FillTheClosingYear()
    {
        SaveASaleBill(); // a credit bill A-1 of 1000.00 to RAMA TEXTILES, left unpaid
        Exec(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode, "
                            "SalePurchaseTaxCode) values (?, 'ALPHA JOBWORKS', '6500', 1)"),
             {kJobworker});
        Exec(QStringLiteral("insert into tbl_ItemMaster (Code, Name) values (?, 'POLY 80/36'), "
                            "(?, 'WOVEN GREY 44')"),
             {kYarn, kGrey});
        // Beam B1 at home, B2 sent to the jobworker on challan JW-1 of the year's seventh day.
        Exec(QStringLiteral(
                 "insert into tbl_LoomsBeamEntry (SrNo, BeamNo, LotNo, BeamRecdDate, Ends, Takas, "
                 "Length, NetWt, ItemCodeForYarn, ItemCodeForGrey, BeamPosition, BeamCompleted) "
                 "values (1, 'B1', 'L7', ?, 4800, 5, 512.25, 90, ?, ?, 'Not Loaded', 'NO'), "
                 "(2, 'B2', 'L7', ?, 4800, 3, 271.5, 60, ?, ?, 'Not Loaded', 'NO')"),
             {Day(31), kYarn, kGrey, Day(1), kYarn, kGrey});
        Exec(QStringLiteral("insert into tbl_LoomsJbwkBeamIssueMan (SrNo, ChallanNo, ChallanDate, "
                            "PartyCode) values (1, 'JW-1', ?, ?)"),
             {Day(6), kJobworker});
        Exec(QStringLiteral("insert into tbl_LoomsJbwkBeamIssueTrn (SrNo, RowNo, BeamNo, Takas, "
                            "Mtrs, NetWt, BeamPosition, BeamCompleted) values (1, 1, 'B2', 3, "
                            "271.5, 60, '', '')"));
        // Taka T1 woven from B1 and not despatched.
        Exec(QStringLiteral(
                 "insert into tbl_LoomsProductionMan (SrNo, TakaNo, BeamNo, TakaMtrs, "
                 "TakaWt, ItemCode, FoldingDate) values (1, 'T1', 'B1', 105.5, 9.5, ?, ?)"),
             {kGrey, Day(70)});
        // Carton C1 of the year's opening, never issued.
        Exec(QStringLiteral("insert into tbl_LoomsYarnOpStkCartonWise (SrNo, ItemCode, CartonNo, "
                            "Denier, LotNo, SorZ, Cheese, GrossWt, TareWt, NetWt, Rate, Amount) "
                            "values (1, ?, 'C1', '80', 'LOT-9', 'S', 12, 42.5, 2.25, 40.25, 150, "
                            "6037.5)"),
             {kYarn});
        // With the jobworker: 30.000 kg of lot L1, 10.250 kg in 4 rolls of lot L2, 10 beam
        // pipes and 3 cartons.
        Exec(QStringLiteral("insert into tbl_LoomsJbwkYarnIssueMan (SrNo, ChallanNo, ChallanDate, "
                            "PartyCode) values (1, 'Y1', ?, ?)"),
             {Day(61), kJobworker});
        Exec(QStringLiteral("insert into tbl_LoomsJbwkYarnIssueTrn (SrNo, RowNo, CartonNo, "
                            "ItemCodeForYarn, LotNo, Denier, NetWt) values (1, 1, 'C9', ?, 'L1', "
                            "'80', 30)"),
             {kYarn});
        Exec(QStringLiteral("insert into tbl_LoomsJbwkRollsIssueEntry (SrNo, ChallanNo, "
                            "ChallanDate, PartyCode, ItemCodeForYarn, LotNo, NetWt, Rolls) values "
                            "(1, 'R1', ?, ?, ?, 'L2', 10.25, 4)"),
             {Day(122), kJobworker, kYarn});
        Exec(QStringLiteral("insert into tbl_LoomsJbwkEmptyMaterialIssueEntry (SrNo, ChallanNo, "
                            "ChallanDate, PartyCode, BeamPipes, Cartons) values (1, 'E1', ?, ?, "
                            "10, 3)"),
             {Day(30), kJobworker});
        // RAMESH: 1000.00 upar at the opening and 500.00 more paid.
        Exec(
            QStringLiteral("insert into tbl_EmployeeTypeMaster (Code, Name) values (1, 'Weaver')"));
        Exec(QStringLiteral("insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode, "
                            "SalaryPerDay, OpUpar) values (1, 'RAMESH', 1, 400, 1000)"));
        Exec(QStringLiteral("insert into tbl_EmployeeUparEntry (SrNo, UparDt, EmployeeCode, "
                            "PaidAmt, RecdAmt, Remarks) values (1, ?, 1, 500, 0, '')"),
             {Day(30)});
    }

    // The report form opened as its menu leaf opens it and its "&Reports" pressed at the dates
    // it offers; the preview's lines.
    QStringList Register(const QString& name, const QString& button = QStringLiteral("cmdReport"))
    {
        Form* report = OpenAsAUserDoes(name);
        EXPECT_NE(report, nullptr) << name.toStdString();
        if (!report)
            return {};
        Settle(report);
        const QStringList lines = RunReport(*report, button);
        EXPECT_FALSE(boxes->Prompts().join('|').contains(QStringLiteral("Out Of Range")))
            << boxes->Prompts().join('|').toStdString();
        return lines;
    }

    void RunTheYearEndByItsForm()
    {
        Form* form = OpenAsAUserDoes(QStringLiteral("frmYearEnd"));
        ASSERT_NE(form, nullptr);
        Type(*form, QStringLiteral("txtNewCompanyFolderName"), QStringLiteral("SHREE NEXT"));
        // Run it, the two notes after it, and stay in the program at the exit question.
        boxes->Answer(vbYes).Answer(vbOK).Answer(vbOK).Answer(vbNo);
        Focus(*form, QStringLiteral("cmdYearEnd"));
        Press(Qt::Key_Space);
        ProcessEvents();
        ASSERT_TRUE(boxes->Prompts().join('|').contains(
            QStringLiteral("Year End has been Sucessfully Completed")))
            << boxes->Prompts().join('|').toStdString();
    }

    // "Change Companys", the new year's company shown in the list and its password given.
    void OpenTheNewYear()
    {
        boxes->Answer(vbYes);
        mdimain::Get().ChooseMenu(QStringLiteral("mnuSelectCompany"));
        ProcessEvents();
        frmCompanyMaster& list = frmCompanyMaster::Get();
        list.FindRecord(QStringLiteral("SHREE NEXT"));
        ASSERT_TRUE(LoginByForm(QStringLiteral("adm")));
        ASSERT_EQ(YearStartDate, closingStart_.addYears(1));
        ASSERT_EQ(CompanyFolder, QStringLiteral("SHREE NEXT"));
    }

    // Presses a report form's button at the dates it opens with; every line of the preview's
    // pages (empty when none opened).
    static QStringList RunReport(Form& form, const QString& button)
    {
        Focus(form, button);
        Press(Qt::Key_Space);
        ProcessEvents();
        ReportPreview* preview = ShownPreview();
        if (!preview)
            return {};
        QStringList lines;
        for (int page = 0; page < preview->PageCount(); ++page)
            lines << preview->Report().PageText(page);
        return lines;
    }

    // The entry form opened as its menu leaf opens it, on its first record: First pressed where
    // the form opens on a record, Refresh where it opens on a new one (its question answered Yes).
    Form* FirstRecordOf(const QString& name)
    {
        Form* form = OpenAsAUserDoes(name);
        EXPECT_NE(form, nullptr) << name.toStdString();
        if (!form)
            return nullptr;
        Settle(form);
        QPushButton* first = Button(*form, QStringLiteral("&First"));
        if (first && first->isEnabled()) {
            first->click();
        } else if (QPushButton* refresh = Button(*form, QStringLiteral("Re&fresh"))) {
            boxes->Answer(vbYes);
            refresh->click();
        }
        ProcessEvents();
        return form;
    }

    static QPushButton* Button(QWidget& form, const QString& caption)
    {
        for (QPushButton* button : form.findChildren<QPushButton*>())
            if (button->text() == caption)
                return button;
        return nullptr;
    }

    // Every text the form shows: its boxes and the cells of its grids.
    static QStringList Shown(QWidget& form)
    {
        QStringList texts;
        for (const QLineEdit* box : form.findChildren<QLineEdit*>())
            texts << box->text().trimmed();
        for (const FlexGrid* grid : form.findChildren<FlexGrid*>())
            for (int r = 0; r < grid->Rows(); ++r)
                for (int c = 0; c < grid->Cols(); ++c)
                    texts << grid->TextMatrix(r, c).trimmed();
        return texts;
    }

    // The last cell of the first line that starts with the name, or "" when none does.
    static QString ClosingOf(const QStringList& lines, const QString& name)
    {
        for (const QString& line : lines)
            if (line.startsWith(name + u'|'))
                return line.section(u'|', -1);
        return QString();
    }
};

// The beam at the jobworker is in the jobwork beam register of the new year, at the register's own
// dates, with what was left of it; and its challan is reached from Beam Send To Jobwork.
TEST_F(NextYearByKeys, TheBeamAtTheJobworkerIsInItsRegisterAndItsChallan)
{
    const QStringList lines = Register(QStringLiteral("frmLoomsJobworkBeamRegisterReport"));
    EXPECT_NE(LineHoldingAll(lines, {QStringLiteral("OpB2"), QStringLiteral("271.50")}), QString())
        << lines.join('\n').toStdString();
    Press(Qt::Key_Escape); // the preview closes
    ProcessEvents();

    // Beam Send To Jobwork's register lists the challan at its own dates in its "&Editing Entry",
    // and Enter on it opens it in Beam Send To Jobwork.
    Form* issues = OpenAsAUserDoes(QStringLiteral("frmLoomsJobworkBeamIssueEntryReport"));
    ASSERT_NE(issues, nullptr);
    Focus(*issues, QStringLiteral("cmdOnline"));
    Press(Qt::Key_Space);
    ProcessEvents();
    ASSERT_TRUE(frmOnLine::IsLoaded()) << boxes->Prompts().join('|').toStdString();
    FlexGrid& list = *frmOnLine::Get().MSHFlexGrid1;
    ASSERT_GE(list.Rows(), 2) << boxes->Prompts().join('|').toStdString();
    EXPECT_TRUE(Shown(frmOnLine::Get()).contains(QStringLiteral("JW-1")));
    list.setFocus();
    list.SetRow(1);
    Press(Qt::Key_Return);
    ProcessEvents();
    ASSERT_TRUE(FindForm(QStringLiteral("frmLoomsJobworkBeamIssueEntry"))->isLoaded());
    Form& entry = FindForm(QStringLiteral("frmLoomsJobworkBeamIssueEntry"))->get();
    const QStringList challan = Shown(entry);
    EXPECT_EQ(Control<DTPicker>(entry, QStringLiteral("dtChallanDt")).date(), YearStartDate);
    EXPECT_TRUE(challan.contains(QStringLiteral("JW-1"))) << challan.join('|').toStdString();
    EXPECT_TRUE(challan.contains(QStringLiteral("OpB2"))) << challan.join('|').toStdString();
    EXPECT_TRUE(challan.contains(QStringLiteral("271.50"))) << challan.join('|').toStdString();
}

// The mill's own beam: the beam register lists it with what was left of it (512.25 m less the
// 105.50 m woven).
TEST_F(NextYearByKeys, TheBeamAtHomeIsInTheBeamRegister)
{
    const QStringList lines = Register(QStringLiteral("frmLoomsBeamRegisterReport"));
    EXPECT_NE(LineHoldingAll(lines, {QStringLiteral("OpB1"), QStringLiteral("406.75")}), QString())
        << lines.join('\n').toStdString();
    Form* form = FirstRecordOf(QStringLiteral("frmLoomsBeamEntry"));
    ASSERT_NE(form, nullptr);
    const QStringList beam = Shown(*form);
    EXPECT_TRUE(beam.contains(QStringLiteral("OpB1"))) << beam.join('|').toStdString();
    EXPECT_EQ(Control<DTPicker>(*form, QStringLiteral("DTBeamRecdDate")).date(), YearStartDate);
}

TEST_F(NextYearByKeys, TheTakaNotDespatchedIsInTheTakaStock)
{
    // Dated on the new year's first day, as the carried beams are.
    const QStringList lines = Register(QStringLiteral("frmLoomsTakaStockReports"));
    EXPECT_TRUE(LineHoldingAll(lines, {QStringLiteral("OpT1"), QStringLiteral("105.50")})
                    .startsWith(FormatDate(YearStartDate) + u'|'))
        << lines.join('\n').toStdString();
    Form* form = FirstRecordOf(QStringLiteral("frmLoomsTakaOpBal"));
    ASSERT_NE(form, nullptr);
    const QStringList taka = Shown(*form);
    EXPECT_TRUE(taka.contains(QStringLiteral("OpT1"))) << taka.join('|').toStdString();
}

TEST_F(NextYearByKeys, TheCartonInStockIsInTheCartonStock)
{
    const QStringList lines = Register(QStringLiteral("frmLoomsYarnCartonWiseStkReport"));
    EXPECT_NE(LineHoldingAll(lines, {QStringLiteral("C1"), QStringLiteral("40.250")}), QString())
        << lines.join('\n').toStdString();
    Form* form = FirstRecordOf(QStringLiteral("frmLoomsYarnOpStkCartonWiseEntry"));
    ASSERT_NE(form, nullptr);
    const QStringList carton = Shown(*form);
    EXPECT_TRUE(carton.contains(QStringLiteral("C1"))) << carton.join('|').toStdString();
}

// His kilograms: the yarn (30.000) and rolls (10.250) sent to him and beam B2 (60.000), which
// he still has.
TEST_F(NextYearByKeys, TheKilogramsWithTheJobworkerAreInHisStock)
{
    const QStringList kgs = Register(QStringLiteral("frmLoomsJobworkStkInKgsWithJobwoker"));
    EXPECT_EQ(ClosingOf(kgs, QStringLiteral("ALPHA JOBWORKS")), QStringLiteral("100.250"))
        << kgs.join('\n').toStdString();
    Form* form = FirstRecordOf(QStringLiteral("frmLoomsJobworkPartyOpStkInKgs"));
    ASSERT_NE(form, nullptr);
    const QStringList opening = Shown(*form);
    EXPECT_TRUE(opening.contains(QStringLiteral("ALPHA JOBWORKS")))
        << opening.join('|').toStdString();
    EXPECT_TRUE(opening.contains(QStringLiteral("100.250"))) << opening.join('|').toStdString();
}

TEST_F(NextYearByKeys, TheLotsWithTheJobworkerAreInHisLotWiseStock)
{
    const QStringList lots = Register(QStringLiteral("frmLoomsJobworkPartyLotWiseStock"));
    EXPECT_NE(LineHoldingAll(lots, {QStringLiteral("L1"), QStringLiteral("30.000")}), QString())
        << lots.join('\n').toStdString();
    EXPECT_NE(LineHoldingAll(lots, {QStringLiteral("L2"), QStringLiteral("10.250")}), QString())
        << lots.join('\n').toStdString();
    Form* form = FirstRecordOf(QStringLiteral("frmLoomsJobworkPartyLotWiseOpStkMst"));
    ASSERT_NE(form, nullptr);
    const QStringList opening = Shown(*form);
    EXPECT_TRUE(opening.contains(QStringLiteral("L1"))) << opening.join('|').toStdString();
    EXPECT_TRUE(opening.contains(QStringLiteral("L2"))) << opening.join('|').toStdString();
}

TEST_F(NextYearByKeys, TheEmptiesWithTheJobworkerAreInHisEmptiesStock)
{
    const QStringList lines =
        Register(QStringLiteral("frmLoomsJobworkEmptyMaterialsStkWithJobworker"));
    // The opening is the first day's movement in: its closing is the 10 pipes carried.
    EXPECT_EQ(ClosingOf(lines, QStringLiteral("ALPHA JOBWORKS")), QStringLiteral("10"))
        << lines.join('\n').toStdString();
    Form* form = FirstRecordOf(QStringLiteral("frmLoomsJobworkPartyOpStkInKgs"));
    ASSERT_NE(form, nullptr);
    const QStringList opening = Shown(*form);
    EXPECT_TRUE(opening.contains(QStringLiteral("10"))) << opening.join('|').toStdString();
    EXPECT_TRUE(opening.contains(QStringLiteral("3"))) << opening.join('|').toStdString();
}

TEST_F(NextYearByKeys, TheUparIsBroughtForwardInTheUparReport)
{
    const QStringList lines = Register(QStringLiteral("frmEmployeeUparReport"));
    EXPECT_NE(LineHoldingAll(lines, {QStringLiteral("RAMESH"), QStringLiteral("1500.00")}),
              QString())
        << lines.join('\n').toStdString();
    Form* form = FirstRecordOf(QStringLiteral("frmEmployeeMaster"));
    ASSERT_NE(form, nullptr);
    const QStringList employee = Shown(*form);
    EXPECT_TRUE(employee.contains(QStringLiteral("RAMESH"))) << employee.join('|').toStdString();
    EXPECT_TRUE(employee.contains(QStringLiteral("1500"))) << employee.join('|').toStdString();
}

TEST_F(NextYearByKeys, ThePendingCreditBillIsInTheOutstanding)
{
    const QStringList lines = Register(QStringLiteral("frmOutStandingDueReports"));
    EXPECT_NE(LineHoldingAll(lines, {QStringLiteral("Op A-1"), QStringLiteral("1000.00")}),
              QString())
        << lines.join('\n').toStdString();
    Form* form = FirstRecordOf(QStringLiteral("frmOpSalPurBillWisePendingEntry"));
    ASSERT_NE(form, nullptr);
    const QStringList bills = Shown(*form);
    EXPECT_TRUE(bills.contains(QStringLiteral("RAMA TEXTILES"))) << bills.join('|').toStdString();
    EXPECT_TRUE(bills.contains(QStringLiteral("Op A-1"))) << bills.join('|').toStdString();
}

} // namespace
