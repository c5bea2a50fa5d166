// Forms that fill a grid or a set of boxes again from a query (another month, taka, entry or
// challan): each is shown a record with rows first and then one with fewer or none, through its
// own buttons, and must show only what the second query returned: no row, cell, total or name of
// the first fill left behind.
#include "MillFixture.h"

#include "jobwork/frmLoomsJobworkTakaRecdEntry.h"
#include "payroll/frmAttenEntryNew.h"
#include "payroll/frmEmployeeUparEntry.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "weaving/despatch/common/ChallanVoucher.h"
#include "weaving/despatch/frmLoomsTakaReturnEntry.h"
#include "weaving/production/frmLoomsProductionEntry.h"
#include "weaving/production/frmLoomsTwistingDoffEntry.h"
#include "weaving/stock/frmLoomsYarnIssueEntry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <functional>

namespace {

// The grid's lines as the user reads them: each row's cells joined by "|", blank cells at the
// end of a row left off.
QStringList GridLines(const FlexGrid& grid)
{
    QStringList lines;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.Cols(); ++c)
            cells << grid.TextMatrix(r, c).trimmed();
        lines << cells.join(u'|').remove(QRegularExpression(QStringLiteral("\\|+$")));
    }
    return lines;
}

QStringList Boxes(QWidget& form, const QStringList& names)
{
    QStringList texts;
    for (const QString& name : names)
        texts << name + u'=' + Control<QLineEdit>(form, name).text();
    return texts;
}

class RefillWalk : public MillFixture
{
protected:
    void SetUp() override
    {
        MillFixture::SetUp();
        Exec("insert into tbl_EmployeeTypeMaster (Code, Name) values (1, 'WEAVER')");
        // RAMU and SOMU weave from 2010; the warper and the drawer joined later.
        Exec("update tbl_LoomsEmployeeMaster set EmployeeTypeCode = 1, SalaryPerDay = 300, "
             "JoiningDate = case when Code <= 2 then '2010-01-01' else '2011-01-01' end");
        MountBeam(1, "B1", "Lower Beam", 5000, 50, 2.5);
        MountBeam(2, "B2", "Middle Beam", 5000, 50, 2.5);
        Exec("insert into tbl_AccountMaster (Code, Name, GrpCode, SalePurchaseTaxCode, "
             "InvSupplierTypeCode) values (101, 'ALPHA TRADERS', '6500', 1, 1)");
        // Taka 1: woven on two beams, RAMU and SOMU over two days; taka 2, on the lower beam
        // alone, has no worker lines.
        Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, BeamNo, "
             "BeamNoOfPosition2, ItemCode, TakaMtrs, TakaWt, OriginalTakaWt, StartingDate, "
             "FoldingDate, SalaryDate, GradeCode) values (1, 'A1', 1, 'B1', 'B2', 10, 100, 10, 10, "
             "'2010-05-01', '2010-05-02', '2010-05-02', 2), (2, 'A2', 1, 'B1', null, 10, 50, 5, 5, "
             "'2010-05-03', '2010-05-03', '2010-05-03', 2)");
        Exec("insert into tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, "
             "EmployeeCodeForWorker, WorkerShift, WorkerMtrs, WorkerRate, WorkerAmt, ItemCode) "
             "values (1, 1, '2010-05-01', 1, 1, 30, 2.5, 75, 10), "
             "(1, 1, '2010-05-01', 2, 1, 20, 2.5, 50, 10), "
             "(1, 2, '2010-05-02', 1, 1, 25, 2.5, 62.5, 10), "
             "(1, 2, '2010-05-02', 2, 1, 25, 2.5, 62.5, 10)");
        // Upar: RAMU's, then one of an employee no longer in the master.
        Exec("insert into tbl_EmployeeUparEntry (SrNo, UparDt, EmployeeCode, PaidAmt) values "
             "(1, '2010-05-01', 1, 100), (2, '2010-05-02', 9, 50)");
        // Takas received back: two lines from ALPHA TRADERS, then one from a party no longer
        // in the master.
        Exec("insert into tbl_LoomsTakaReturnMan (SrNo, ChallanNo, ChallanDate, PartyCode) values "
             "(1, 'R1', '2010-05-01', 101), (2, 'R2', '2010-05-02', 109)");
        Exec("insert into tbl_LoomsTakaReturnTrn (SrNo, RowNo, ItemCode, TakaNo, Mtrs, Wt, "
             "FirmCode, GradeCode) values (1, 1, 10, 'T1', 40, 4, 1, 2), "
             "(1, 2, 10, 'T2', 45, 4.5, 1, 2), (2, 1, 10, 'T3', 50, 5, 1, 2)");
        // Takas received from a jobworker: two takas of GREY 60 woven on two beams, then one
        // taka of a quality no longer in the master, on one beam.
        Exec("insert into tbl_LoomsJbwkLoomsMaster (Code, Name, PartyCode, TakaNoPrefix) values "
             "(1, 'JA-1', 101, 'K')");
        // Doffs: one of TFO-1, then one of a machine no longer kept.
        Exec("insert into tbl_LoomsTwistingMcMaster (Code, Name, FirmCode, RPM, Denier, TPM, "
             "SpindleWaredia) values (1, 'TFO-1', 1, 9000, 150, 800, 120)");
        Exec("insert into tbl_LoomsTwistingDoffEntry (SrNo, DoffDt, TwistingMcCode, SZ, NoOfRolls, "
             "GrossWt, TareWt, NetWt) values (1, '2010-04-01', 1, 'S', 4, 12, 2, 10), "
             "(2, '2010-04-02', 9, 'Z', 2, 6, 1, 5)");
        // Yarn issued: an opening carton of YARN 150D, then a carton no longer kept.
        Exec("insert into tbl_LoomsYarnOpStkCartonWise (SrNo, ItemCode, CartonNo, Cheese, "
             "GrossWt, TareWt, NetWt) values (1, 11, 'C1', 12, 21.5, 1.5, 20)");
        Exec("insert into tbl_LoomsYarnIssueEntry (SrNo, IssueDate, CartonNo, DeptCode) values "
             "(1, '2010-05-01', 'C1', 1), (2, '2010-05-02', 'C9', 1)");
        Exec("insert into tbl_LoomsBeamEntry (SrNo, BeamNo, Length, Takas, ItemCodeForYarn, "
             "ItemCodeForGrey, BeamCompleted) values (11, 'BM-1', 1000, 10, 11, 10, 'NO'), "
             "(12, 'BM-2', 900, 9, 11, 10, 'NO'), (13, 'BM-3', 800, 8, 11, 10, 'NO')");
        Exec("insert into tbl_LoomsJbwkBeamIssueTrn (SrNo, RowNo, BeamNo, Takas, Mtrs, LoomCode, "
             "BeamLoadedDate, BeamPosition, BeamCompleted) values "
             "(1, 1, 'BM-1', 10, 1000, 1, '2010-04-03', 'Lower Beam', 'NO'), "
             "(1, 2, 'BM-2', 9, 900, 1, '2010-04-03', 'Middle Beam', 'NO'), "
             "(1, 3, 'BM-3', 8, 800, 1, '2010-04-03', 'Lower Beam', 'YES')");
        Exec("insert into tbl_LoomsJbwkTakaRecdMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
             "ItemCode, TakaNoPrefix) values (1, 'J1', '2010-05-01', 101, 10, 'K'), "
             "(2, 'J2', '2010-05-02', 101, 19, 'K')");
        Exec("insert into tbl_LoomsJbwkTakaRecdTrn (SrNo, RowNo, TakaNo, LoomCode, Mtrs, Wt, "
             "GradeCode, BeamNo, BeamNoOfPosition2) values "
             "(1, 1, 'K1', 1, 100, 10, 2, 'BM-1', 'BM-2'), (1, 2, 'K2', 1, 90, 9, 2, 'BM-1', "
             "'BM-2'), (2, 1, 'K3', 1, 80, 8, 2, 'BM-3', null)");
    }

    // The record form's next record.
    static void NextRecord(QWidget& form) { Click(form, QStringLiteral("cmd(4)")); }
};

TEST_F(RefillWalk, AFormFilledAgainShowsOnlyWhatItsSecondQueryReturned)
{
    const auto month = [](const char* year, const char* number) {
        return [year, number](QWidget& w) {
            auto& form = static_cast<frmAttenEntryNew&>(w);
            form.txtYear->setText(QString::fromLatin1(year));
            form.cboMonth->setCurrentText(QString::fromLatin1(number));
            Click(form, QStringLiteral("cmdRefresh"));
        };
    };
    // A record form to its first record: First; where it opens on a new record, Refresh after
    // its question; where it opens on the first, nothing.
    const auto first = [this](QWidget& form) {
        if (Control<QWidget>(form, QStringLiteral("cmd(7)")).isEnabled()) {
            Click(form, QStringLiteral("cmd(7)"));
        } else if (Control<QLineEdit>(form, QStringLiteral("txtSrNo")).text().isEmpty()) {
            boxes->Answer(vbYes);
            Click(form, QStringLiteral("cmd(6)"));
        }
    };
    const struct
    {
        const char* form;
        std::function<Form&()> open;
        std::function<void(QWidget&)> first, second;
        std::function<QStringList(QWidget&)> shown;
        QStringList full, after;
    } cases[] = {
        {"attendance: May 2010, then January 2009 without employees",
         []() -> Form& { return frmAttenEntryNew::Get(); },
         month("2010", "05"),
         month("2009", "01"),
         [](QWidget& w) {
             auto& form = static_cast<frmAttenEntryNew&>(w);
             return GridLines(*form.MSHFlexGrid1) + Boxes(form, {"txtDaysTot", "txtAmtTot"});
         },
         {"1|1|RAMU|WEAVER|0.00|300.00|0.00", "2|2|SOMU|WEAVER|0.00|300.00|0.00", "txtDaysTot=0.00",
          "txtAmtTot=0.00"},
         {"", "txtDaysTot=0.00", "txtAmtTot=0.00"}},
        {"taka entry: two days of two weavers, then a taka without worker lines",
         []() -> Form& { return frmLoomsProductionEntry::Get(); },
         first,
         NextRecord,
         [](QWidget& w) {
             auto& form = static_cast<frmLoomsProductionEntry&>(w);
             QStringList beams;
             const FlexGrid& grid = *form.MSHBeamDetails;
             for (int r = 1; r < grid.Rows(); ++r)
                 beams << grid.TextMatrix(r, 0) + u'@' + grid.TextMatrix(r, 2);
             return GridLines(*form.MSHFlexGrid1) + beams +
                    Boxes(form, {"txtTakaNo", "txtWorkerRate", "txtWorkerMtrsTot"});
         },
         {"1|01-05-10|30.00|20.00|50.00", "2|02-05-10|25.00|25.00|50.00", "B1@Lower Beam",
          "B2@Middle Beam", "txtTakaNo=A1", "txtWorkerRate=2.50", "txtWorkerMtrsTot=100.00"},
         {"1", "B1@Lower Beam", "txtTakaNo=A2", "txtWorkerRate=0", "txtWorkerMtrsTot=0.00"}},
        {"upar entry: RAMU's, then one of an employee no longer kept",
         []() -> Form& { return frmEmployeeUparEntry::Get(); },
         first,
         NextRecord,
         [](QWidget& w) {
             return Boxes(w, {"txtEmployeeCode", "txtEmployeeName", "txtPaidAmt"});
         },
         {"txtEmployeeCode=1", "txtEmployeeName=RAMU", "txtPaidAmt=100.00"},
         {"txtEmployeeCode=9", "txtEmployeeName=", "txtPaidAmt=50.00"}},
        {"takas received back: two takas, then one from a party no longer kept",
         []() -> Form& { return frmLoomsTakaReturnEntry::Get(); },
         first,
         NextRecord,
         [](QWidget& w) {
             auto& form = static_cast<frmLoomsTakaReturnEntry&>(w);
             return GridLines(*form.MSHFlexGrid1) +
                    Boxes(form, {"txtPartyCode", "txtPartyName", "txtMtrsTot"});
         },
         {"|1|10|GREY 60|T1|40.00|4.000|0.000|0.00|1|MILL ONE|2|FRESH||0",
          "|2|10|GREY 60|T2|45.00|4.500|0.000|0.00|1|MILL ONE|2|FRESH||0", "txtPartyCode=101",
          "txtPartyName=ALPHA TRADERS", "txtMtrsTot=85.00"},
         {"|1|10|GREY 60|T3|50.00|5.000|0.000|0.00|1|MILL ONE|2|FRESH||0", "txtPartyCode=109",
          "txtPartyName=", "txtMtrsTot=50.00"}},
        {"takas from a jobworker: two takas on two beams, then one of a quality no longer kept",
         []() -> Form& { return frmLoomsJobworkTakaRecdEntry::Get(); },
         first,
         NextRecord,
         [](QWidget& w) {
             auto& form = static_cast<frmLoomsJobworkTakaRecdEntry&>(w);
             // The beams of the taka on the first line: number and position.
             QStringList beams;
             const FlexGrid& grid = *form.MSHBeamDetails;
             for (int r = 1; r < grid.Rows(); ++r)
                 beams << grid.TextMatrix(r, 0) + u'@' + grid.TextMatrix(r, 2);
             return GridLines(*form.Challan().MSHFlexGrid1) + beams +
                    Boxes(form, {"txtItemCode", "txtItemName"});
         },
         {"1|K1|K1|1|JA-1|100.00|10.000|10.000|10.000|0.000|2|FRESH||0|||BM-1|BM-2",
          "2|K2|K2|1|JA-1|90.00|9.000|10.000|9.000|0.000|2|FRESH||0|||BM-1|BM-2", "BM-1@Lower Beam",
          "BM-2@Middle Beam", "txtItemCode=10", "txtItemName=GREY 60"},
         {"1|K3|K3|1|JA-1|80.00|8.000|10.000|0.000|8.000|2|FRESH||0|||BM-3", "BM-3@Lower Beam",
          "txtItemCode=19", "txtItemName="}},
        {"yarn issue: an opening carton, then a carton no longer kept",
         []() -> Form& { return frmLoomsYarnIssueEntry::Get(); },
         first,
         NextRecord,
         [](QWidget& form) {
             return Boxes(form, {"txtCartonNo", "txtItemName", "txtCheese", "txtNetWt"});
         },
         {"txtCartonNo=C1", "txtItemName=YARN 150D", "txtCheese=12", "txtNetWt=20.000"},
         {"txtCartonNo=C9", "txtItemName=", "txtCheese=", "txtNetWt="}},
        {"doff entry: a doff of TFO-1, then one of a machine no longer kept",
         []() -> Form& { return frmLoomsTwistingDoffEntry::Get(); },
         first,
         NextRecord,
         [](QWidget& form) {
             return Boxes(form, {"txtTwistingMcName", "txtrpm", "txtdenier", "txttpm",
                                 "txtSpindlewaredia", "txtNetWt"});
         },
         {"txtTwistingMcName=TFO-1", "txtrpm=9000", "txtdenier=150", "txttpm=800",
          "txtSpindlewaredia=120", "txtNetWt=10.000"},
         {"txtTwistingMcName=", "txtrpm=", "txtdenier=", "txttpm=", "txtSpindlewaredia=",
          "txtNetWt=5.000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        Form& form = c.open();
        form.Show();
        Activate(form);
        c.first(form);
        EXPECT_EQ(c.shown(form), c.full);
        c.second(form);
        EXPECT_EQ(c.shown(form), c.after);
        form.Unload();
    }
}

} // namespace
