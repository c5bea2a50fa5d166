// A yarn carton leaves the store on or after the day it came in. Three opening cartons (86.450 kg)
// and carton K-11 (22.070 kg) bought on the bill of 20-Dec-24: every entry that takes a carton out,
// typed at the keyboard, is refused on the 19th with the carton and its day named, stores nothing
// and leaves the focus on its date; on the 20th it is stored. A stored entry moved to the 19th is
// refused and stays as it was. Dated rightly, the running stock and the total stock in kilograms
// agree on every day.
#include "DespatchFixture.h"
#include "support/PrintedPage.h"

#include "jobwork/frmLoomsJobworkYarnIssueEntry.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormHost.h"
#include "shell/globals/Company.h"
#include "shell/reporting/MillReportFrame.h"
#include "shell/reporting/ReportForm.h"
#include "weaving/despatch/frmLoomsYarnDespatchChallanEntry.h"
#include "weaving/reports/frmLoomsRunningStockInKgs.h"
#include "weaving/reports/frmLoomsTotalStkInKgsReport.h"
#include "weaving/stock/frmLoomsYarnIssueEntry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace carton_dates {

const QDate kBillDay(2024, 12, 20);
const QString kRefusal = QStringLiteral(
    "Carton No. K-11 Came In On 20-Dec-24. It Cannot Move Before That Date...\r\n\n");

class CartonDates : public DespatchFixture
{
protected:
    void SetUp() override
    {
        DespatchFixture::SetUp();
        AddCarton(QStringLiteral("C-101"), 30.5, 1.25);
        AddCarton(QStringLiteral("C-102"), 28.75, 1.25);
        AddCarton(QStringLiteral("C-103"), 31.2, 1.5);
        Exec(QStringLiteral("insert into tbl_PurMan (SrNo, Type, Date, BVno, AccCode) values (1, "
                            "'PUR', ?, 'B-20', ?)"),
             {kBillDay, kOtherParty});
        Exec(
            QStringLiteral("insert into tbl_PurTrn (SrNo, Type, RowNo, ItemCode, Quantity, Rate, "
                           "Amount, Denier, LotNo, SorZ, CartonNo, Cheese, GrossWt, TareWt) values "
                           "(1, 'PUR', 1, ?, 22.07, 180, 3972.6, '80', 'LOT-K', 'Z', 'K-11', 10, "
                           "23.32, 1.25)"),
            {kYarn});
    }
    void TearDown() override
    {
        FormHost::DestroyAll();
        ProcessEvents();
        DespatchFixture::TearDown();
    }

    qlonglong CartonInStockRows()
    {
        return Count(QStringLiteral(
            "select count(*) from qry_LoomsYarnCartonWiseBal where RetOrIssueDate is null"));
    }

    // The carton line of a challan typed to its end: refused there when the date is before the
    // carton came in, else no other carton is added.
    void EndTheLine(bool refused)
    {
        if (!refused)
            boxes->Answer(vbNo); // Add Another Carton...?
        Press(Qt::Key_Return);
    }

    // Each "&Reports" press's page, or a failed test when none ran.
    std::unique_ptr<PrintedPage> Print(QWidget& form, ReportControl& control)
    {
        const ReportPages* before = control.LastPages();
        Click(form, QStringLiteral("cmdReport"));
        if (control.LastPages() == before) {
            ADD_FAILURE() << "no report ran: " << boxes->Prompts().join('|').toStdString();
            return nullptr;
        }
        return std::make_unique<PrintedPage>(*control.LastReport());
    }
    // The closing of the running stock in kilograms, summary, from the year's start to `day`.
    double Running(bool withJobwork, const QDate& day)
    {
        auto& form = frmLoomsRunningStockInKgs::Get();
        form.Show();
        form.Frame->dtFrom->setDate(YearStartDate);
        form.Frame->dtTo->setDate(day);
        Click(form, form.ConsiderJobwork[withJobwork ? 1 : 0]->objectName());
        Click(form, form.ReportType[3]->objectName());
        const auto page = Print(form, form.Frame->Report().CrystalReport1());
        const QString caption = QStringLiteral("Closing Balance : ");
        if (page)
            for (const PrintedPage::Line& line : page->Lines())
                for (const QString& text : line.spread)
                    if (text.startsWith(caption))
                        return text.mid(caption.size()).toDouble();
        ADD_FAILURE() << "no closing balance";
        return -1;
    }
    // The total stock in kilograms as on `day`: the packed cartons and the work in process.
    double Total(bool withJobwork, const QDate& day)
    {
        auto& form = frmLoomsTotalStkInKgsReport::Get();
        form.Show();
        form.Frame->dtTo->setDate(day);
        Click(form, form.ConsiderJobwork[withJobwork ? 0 : 1]->objectName());
        const auto page = Print(form, form.Frame->Report().CrystalReport1());
        if (!page)
            return -1;
        const QStringList texts = page->Rows({});
        double sum = 0;
        for (const char* caption : {"Packed Cartons Stock (Kgs.)", "UnderProcess Stock (Kgs.)"})
            sum += texts.value(texts.indexOf(QString::fromLatin1(caption)) + 1).toDouble();
        return sum;
    }
};

// An entry that takes a carton out, typed and saved on a date.
struct CartonOut
{
    const char* Name;
    const char* Title;   // the form's, on its refusal
    const char* DateBox; // where the focus is left to mend the date
    const char* Stored;  // counts the entry's rows
    std::function<void(CartonDates&, const QDate&, bool refused)> Enter;
};

void PrintTo(const CartonOut& c, std::ostream* os)
{
    *os << c.Name;
}

class EveryCartonOut : public CartonDates, public ::testing::WithParamInterface<CartonOut>
{
public:
    void SendToJobworker(const QDate& date, bool refused)
    {
        auto& form = Open<frmLoomsJobworkYarnIssueEntry>();
        Type(form, QStringLiteral("txtChallanNo"), QStringLiteral("J-1"));
        form.Challan().dtChallanDt->setDate(date);
        Click(form, QStringLiteral("cmdGetPartyName"));
        PickFromHelp(QStringLiteral("ALPHA"));
        Activate(form);
        Press(Qt::Key_Return); // the cartons in stock
        PickFromHelp(QStringLiteral("K-11"));
        Activate(form);
        Press(Qt::Key_Return); // the item as picked
        SkipInHelp();
        Activate(form);
        for (int col = 5; col <= 12; ++col)
            Press(Qt::Key_Return); // lot .. net weight as picked
        EndTheLine(refused);
        Click(form, QStringLiteral("cmd(1)"));
    }
    void Despatch(const QDate& date, bool refused)
    {
        auto& form = Open<frmLoomsYarnDespatchChallanEntry>();
        Type(form, QStringLiteral("txtChallanNo"), QStringLiteral("Y-1"));
        form.Challan().dtChallanDt->setDate(date);
        Click(form, QStringLiteral("cmdGetPartyName"));
        PickFromHelp(QStringLiteral("BETA"));
        Activate(form);
        Press(Qt::Key_Return);
        PickFromHelp(QStringLiteral("K-11"));
        Activate(form);
        EndTheLine(refused);
        Click(form, QStringLiteral("cmd(1)"));
    }
    void IssueToDepartment(const QDate& date, bool)
    {
        auto& form = Open<frmLoomsYarnIssueEntry>();
        form.dtIssueDt->setDate(date);
        Click(form, QStringLiteral("cmdGetCartonNo"));
        PickFromHelp(QStringLiteral("K-11"));
        Activate(form);
        Click(form, QStringLiteral("cmd(1)"));
    }
};

const CartonOut Entries[] = {
    {"SentToAJobworker", "Yarn Issue Entry (Jobwork)", "dtChallanDt",
     "select count(*) from tbl_LoomsJbwkYarnIssueMan",
     [](CartonDates& t, const QDate& d, bool r) {
         static_cast<EveryCartonOut&>(t).SendToJobworker(d, r);
     }},
    {"Despatched", "Yarn Despatch Challan Entry", "dtChallanDt",
     "select count(*) from tbl_LoomsYarnDespChlMan",
     [](CartonDates& t, const QDate& d, bool r) {
         static_cast<EveryCartonOut&>(t).Despatch(d, r);
     }},
    {"IssuedToADepartment", "Yarn Issue Entry", "dtIssueDt",
     "select count(*) from tbl_LoomsYarnIssueEntry",
     [](CartonDates& t, const QDate& d, bool r) {
         static_cast<EveryCartonOut&>(t).IssueToDepartment(d, r);
     }},
};

// The day before the bill is refused aloud and stores nothing; the bill's own day is stored.
TEST_P(EveryCartonOut, TheDayBeforeTheCartonCameInIsRefusedAndItsOwnDayTaken)
{
    const CartonOut& c = GetParam();
    const QString stored = QString::fromLatin1(c.Stored);
    c.Enter(*this, kBillDay.addDays(-1), true);
    ASSERT_FALSE(boxes->Shown().empty());
    const ShownBox& refusal = boxes->Shown().back();
    EXPECT_EQ(refusal.prompt, kRefusal);
    EXPECT_EQ(refusal.icon, vbCritical);
    EXPECT_EQ(refusal.title, QString::fromLatin1(c.Title));
    EXPECT_EQ(FocusedName(), QString::fromLatin1(c.DateBox));
    EXPECT_EQ(Count(stored), 0);
    EXPECT_EQ(CartonInStockRows(), 4);

    c.Enter(*this, kBillDay, false);
    EXPECT_EQ(Count(stored), 1) << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(CartonInStockRows(), 3);
}

INSTANTIATE_TEST_SUITE_P(Entries, EveryCartonOut, ::testing::ValuesIn(Entries),
                         [](const auto& info) { return std::string(info.param.Name); });

// The issue's case: a challan to the jobworker of 10-Dec with K-11 of the 20-Dec bill is refused
// at the end of its line and at Save; dated the 20th it is stored, and from the 10th to the year's
// end the running stock in kilograms and the total stock as on each day agree in both modes.
TEST_F(EveryCartonOut, AChallanBeforeTheBillIsRefusedAndDatedRightlyTheReportsAgree)
{
    SendToJobworker(QDate(2024, 12, 10), true);
    const QStringList prompts = boxes->Prompts();
    ASSERT_EQ(prompts.size(), 2) << prompts.join('|').toStdString();
    EXPECT_EQ(prompts.value(0), kRefusal); // at the end of the line
    EXPECT_EQ(prompts.value(1), kRefusal); // at Save
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsJbwkYarnIssueTrn")), 0);
    auto& form = frmLoomsJobworkYarnIssueEntry::Get();
    EXPECT_EQ(form.Challan().MSHFlexGrid1->TextMatrix(1, 2), QStringLiteral("K-11"))
        << "the line is kept to be mended";

    // The date mended on the form itself.
    form.Challan().dtChallanDt->setDate(kBillDay);
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(Value(QStringLiteral("select m.ChallanDate from tbl_LoomsJbwkYarnIssueMan m join "
                                   "tbl_LoomsJbwkYarnIssueTrn t on t.SrNo = m.SrNo where "
                                   "t.CartonNo = 'K-11'")),
              QVariant(QStringLiteral("2024-12-20")))
        << boxes->Prompts().join('|').toStdString();
    FormHost::DestroyAll();
    ProcessEvents();

    for (const QDate& day : {QDate(2024, 12, 10), QDate(2024, 12, 19), kBillDay, YearEndDate}) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        EXPECT_DOUBLE_EQ(Running(false, day), 86.45);
        EXPECT_DOUBLE_EQ(Total(false, day), 86.45);
        const double held = day < kBillDay ? 86.45 : 108.52;
        EXPECT_DOUBLE_EQ(Running(true, day), held);
        EXPECT_DOUBLE_EQ(Total(true, day), held);
    }
}

// A stored entry moved to the day before its carton came in is refused and stays as stored.
TEST_F(EveryCartonOut, AStoredEntryMovedBeforeTheCartonCameInStaysAsStored)
{
    SendToJobworker(kBillDay, false);
    auto& challan = frmLoomsJobworkYarnIssueEntry::Get();
    const QList<QVariantMap> lines =
        Rows(QStringLiteral("select * from tbl_LoomsJbwkYarnIssueTrn"));
    ASSERT_EQ(lines.size(), 1) << boxes->Prompts().join('|').toStdString();
    challan.Challan().dtChallanDt->setDate(kBillDay.addDays(-1));
    Click(challan, QStringLiteral("cmd(2)")); // refused before it is asked for

    EXPECT_EQ(boxes->Shown().back().prompt, kRefusal);
    EXPECT_EQ(FocusedName(), QStringLiteral("dtChallanDt"));
    EXPECT_EQ(Value(QStringLiteral("select ChallanDate from tbl_LoomsJbwkYarnIssueMan")),
              QVariant(QStringLiteral("2024-12-20")));
    EXPECT_EQ(Rows(QStringLiteral("select * from tbl_LoomsJbwkYarnIssueTrn")), lines);
    Exec(QStringLiteral("delete from tbl_LoomsJbwkYarnIssueTrn"));

    IssueToDepartment(kBillDay, false);
    auto& issue = frmLoomsYarnIssueEntry::Get();
    ASSERT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsYarnIssueEntry")), 1);
    issue.dtIssueDt->setDate(kBillDay.addDays(-1));
    Click(issue, QStringLiteral("cmd(2)"));
    EXPECT_EQ(boxes->Shown().back().prompt, kRefusal);
    EXPECT_EQ(FocusedName(), QStringLiteral("dtIssueDt"));
    EXPECT_EQ(Value(QStringLiteral("select IssueDate || ' ' || CartonNo from "
                                   "tbl_LoomsYarnIssueEntry")),
              QVariant(QStringLiteral("2024-12-20 K-11")));
}

} // namespace carton_dates
