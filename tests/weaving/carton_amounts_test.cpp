// An opening carton's amount is its net weight at its rate by the one rule of every amount at a
// rate: the exact product taken to the paisa, halves away from zero. Cartons whose product ends in
// half a paisa (or lies a hair below it as a binary product) are typed into the opening stock
// form; the box, the stored row, the printed opening stock and the new year's opening cartons all
// carry the rounded-up paisa.
#include "DespatchFixture.h"
#include "support/PrintedPage.h"

#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/FormHost.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/reporting/MillReportFrame.h"
#include "shell/reporting/ReportForm.h"
#include "weaving/reports/frmLoomsYarnOpStkCartonWiseEntryReport.h"
#include "weaving/stock/frmLoomsYarnOpStkCartonWiseEntry.h"

#include <QLineEdit>

namespace {

struct CartonCase
{
    const char* carton;
    const char* gross;
    const char* tare;
    const char* rate;
    const char* net;    // as the box shows it after the weights are left
    const char* amount; // as the box shows it, stored and printed
};

const CartonCase kCases[] = {
    {"CA-1", "27.900", "1.000", "2.35", "26.900", "63.22"}, // 63.215
    {"CA-2", "21.090", "1.000", "1.50", "20.090", "30.14"}, // 30.135
    {"CA-3", "22.150", "1.000", "0.10", "21.150", "2.12"},  // 2.115
    {"CA-4", "25.125", "1.000", "150", "24.125", "3618.75"},
};

class CartonAmounts : public DespatchFixture
{
protected:
    // A carton typed into the opening stock form as the user types it, box after box, and saved.
    void TypeCarton(const CartonCase& c)
    {
        auto& form = frmLoomsYarnOpStkCartonWiseEntry::Get();
        form.Show();
        if (!form.txtSrNo->text().isEmpty())
            Click(form, "cmd(0)");
        form.txtItemCode->setText(QString::number(kYarn));
        form.txtItemName->setText(QStringLiteral("POLY 80/36"));
        Type(form, "txtCartonNo", c.carton);
        Type(form, "txtGrossWt", c.gross);
        Type(form, "txtTareWt", c.tare);
        Type(form, "txtRate", c.rate);
        Focus(form, "txtAmount");
        EXPECT_EQ(form.txtNetWt->text(), c.net) << c.carton;
        EXPECT_EQ(form.txtAmount->text(), c.amount) << c.carton;
        Click(form, "cmd(1)");
        EXPECT_FALSE(form.txtSrNo->text().isEmpty())
            << c.carton << ": " << boxes->Prompts().join('|').toStdString();
    }
};

TEST_F(CartonAmounts, TheBoxTheRowThePrintAndTheNewYearCarryTheRoundedPaisa)
{
    for (const CartonCase& c : kCases)
        TypeCarton(c);
    for (const CartonCase& c : kCases)
        EXPECT_EQ(Value(QStringLiteral("select Amount from tbl_LoomsYarnOpStkCartonWise where "
                                       "CartonNo = ?"),
                        {QString::fromLatin1(c.carton)})
                      .toDouble(),
                  QString::fromLatin1(c.amount).toDouble())
            << c.carton;

    // The opening stock as it prints, carton by carton.
    auto& report = frmLoomsYarnOpStkCartonWiseEntryReport::Get();
    report.Show();
    ReportControl& control = report.Frame->Report().CrystalReport1();
    const ReportPages* before = control.LastPages();
    Click(report, QStringLiteral("cmdReport"));
    ASSERT_NE(control.LastPages(), before) << boxes->Prompts().join('|').toStdString();
    const PrintedPage page(*control.LastReport());
    const QStringList printed = page.Rows({"CartonNo", "Amount"}, {ReportLineKind::Detail});
    for (const CartonCase& c : kCases)
        EXPECT_TRUE(printed.contains(QStringLiteral("%1|%2").arg(c.carton, c.amount)))
            << c.carton << " in " << printed.join(' ').toStdString();
    report.Unload();

    // The cartons still in stock open the next year at the same amounts.
    FormHost::DestroyAll();
    ProcessEvents();
    const std::shared_ptr<Connection> next = RunYearEnd();
    for (const CartonCase& c : kCases)
        EXPECT_EQ(FirstValue(*next,
                             QStringLiteral("select Amount from tbl_LoomsYarnOpStkCartonWise where "
                                            "CartonNo = ?"),
                             {QString::fromLatin1(c.carton)})
                      .toDouble(),
                  QString::fromLatin1(c.amount).toDouble())
            << c.carton;
}

} // namespace
