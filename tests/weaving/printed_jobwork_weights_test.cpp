// Weights of seven figures before the point, as a year of a busy mill's jobwork weighs, read as the
// preview at 100 % and the PDF draw them: the register of twisted yarn received totals three
// challans, one of them of a million kilograms, and the beam challan to a jobworker prints a beam
// of a million kilograms on its line and in its total; every figure shows whole at both scales.
#include "DespatchFixture.h"

#include "jobwork/frmLoomsJobworkBeamIssueChallanPrinting.h"
#include "jobwork/frmLoomsJobworkTwistedYarnRecdEntryReport.h"
#include "platform/report/ReportControl.h"
#include "shell/reporting/ReportForm.h"
#include "support/PrintedPage.h"
#include "weaving/despatch/common/ChallanPrinting.h"
#include "weaving/despatch/common/ChallanRegister.h"

#include <QLineEdit>

namespace {

class PrintedJobworkWeights : public DespatchFixture
{
protected:
    // The first rows of the last run of `control` (those of `kinds` when given) over `columns`,
    // read as the preview and the PDF draw them, are `expected`; `file` is the run's report file.
    void ReadAtBothScales(const ReportControl& control, const char* file,
                          const QStringList& columns, const QStringList& expected,
                          std::initializer_list<ReportLineKind> kinds = {})
    {
        const LaidOutReport* report = control.LastReport();
        ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
        ASSERT_TRUE(report->fileName.endsWith(QLatin1String(file)))
            << report->fileName.toStdString();
        for (const DrawnScale& scale : kDrawnScales) {
            SCOPED_TRACE(scale.where);
            const PrintedPage page(AsDrawn(*report, scale.pixelsPerMm));
            EXPECT_TRUE(SameRows(page.Rows(columns, kinds).mid(0, expected.size()), expected));
        }
    }
};

TEST_F(PrintedJobworkWeights, TheYarnReceivedRegisterTotalsAMillionKilogramsWhole)
{
    // Gross 2,400, 1,000,000 and 500 kg, their tares, and the net weights left.
    Exec(QStringLiteral(
             "insert into tbl_LoomsJbwkTwistedYarnRecdEntry (SrNo, ChallanNo, ChallanDate, "
             "PartyCode, ItemCodeForYarn, LotNo, Cages, Rolls, GWt, TWt, NetWt) values "
             "(1, 'T-1', '2024-05-02', ?1, ?2, 'L1', 4, 48, 2400.45, 240.5, 2159.95), "
             "(2, 'T-2', '2024-08-19', ?1, ?2, 'L1', 900, 20000, 1000000.4, 400, 999600.4), "
             "(3, 'T-3', '2025-01-07', ?1, ?2, 'L2', 2, 10, 500.45, 71, 429.45)"),
         {qlonglong(kParty), qlonglong(kYarn)});
    auto& form = Open<frmLoomsJobworkTwistedYarnRecdEntryReport>();
    Click(form, QStringLiteral("cmdReport"));
    ReadAtBothScales(form.Register().Report().CrystalReport1(), "157.rpt",
                     {"Challan No.", "Cages", "Rolls", "Gross Wt.", "Tare Wt.", "Net Wt."},
                     {
                         "T-1|4|48|2400.450|240.500|2159.950",
                         "T-2|900|20000|1000000.400|400.000|999600.400",
                         "T-3|2|10|500.450|71.000|429.450",
                         "Grand Total : ||906|20058|1002901.300|711.500|1002189.800",
                     });
}

TEST_F(PrintedJobworkWeights, TheBeamChallanToAJobworkerPrintsAMillionKilogramBeamWhole)
{
    AddBeam(QStringLiteral("BM-5"), 491.25, 31.42, 5);
    AddBeam(QStringLiteral("BM-6"), 529.10, 33.5, 5);
    ASSERT_TRUE(
        SendToJobworker(QStringLiteral("J-1"), QDate(2024, 4, 3),
                        {{"BM-5", "5", "491.25", "1000000.450", "400.000", "999600.450", "2"},
                         {"BM-6", "5", "529.10", "35.500", "2.000", "33.500", "2"}}))
        << boxes->Prompts().join('|').toStdString();
    auto& printing = Open<frmLoomsJobworkBeamIssueChallanPrinting>();
    printing.Printing().txtFrom->setText(QStringLiteral("1"));
    printing.Printing().txtTo->setText(QStringLiteral("1"));
    Click(printing, QStringLiteral("cmdReport"));
    // The beams and their total, above the challan's remarks and signatures.
    ReadAtBothScales(printing.Printing().Report().CrystalReport1(), "133.rpt",
                     {"Beam No.", "Takas", "Meters", "G. Wt.", "T. Wt.", "Net. Wt."},
                     {
                         "BM-5|5|491.25|1000000.450|400.000|999600.450",
                         "BM-6|5|529.10|35.500|2.000|33.500",
                         "Total : ||10|1020.35|1000035.950|402.000|999633.950",
                     },
                     {ReportLineKind::Detail, ReportLineKind::GroupFooter});
}

} // namespace
