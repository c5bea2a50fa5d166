// Yarn cartons sent to a jobworker: a challan typed at the keyboard with a carton picked from stock
// and one typed by hand, stored line by line and taken out of the carton stock; the carton rules
// (another jobwork challan, another way out of stock, the grid), the item list's rules, the
// challan printed at once, and a Read login that writes nothing.
#include "DespatchFixture.h"
#include "support/PickList.h"

#include "jobwork/frmLoomsJobworkYarnIssueChallanPrinting.h"
#include "jobwork/frmLoomsJobworkYarnIssueEntry.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormHost.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/frmHelp.h"
#include "weaving/despatch/common/ChallanPrinting.h"
#include "weaving/despatch/common/DespatchFlags.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

class JobworkYarnIssue : public DespatchFixture
{
protected:
    void SetUp() override
    {
        DespatchFixture::SetUp();
        AddCarton(QStringLiteral("C-101"), 30.5, 1.25, 12);
        AddCarton(QStringLiteral("C-102"), 28.75, 1.25, 10, QStringLiteral("VISCOSE 120"));
        AddCarton(QStringLiteral("C-DESP"), 28, 1, 10);
        Exec(QStringLiteral("insert into tbl_LoomsYarnDespChlMan (SrNo, ChallanNo, ChallanDate, "
                            "PartyCode) values (1, 'D-1', '2024-04-05', ?)"),
             {kOtherParty});
        Exec(QStringLiteral("insert into tbl_LoomsYarnDespChlTrn values (1, 1, 'C-DESP', '')"));
    }
    using Form = frmLoomsJobworkYarnIssueEntry;

    // The forms opened while it stands show in a main window of 1024 x 768, as the program
    // shows them; they go with it.
    struct InAMainWindow
    {
        QMainWindow window;
        QMdiArea* area = new QMdiArea(&window);
        InAMainWindow()
        {
            window.setCentralWidget(area);
            window.resize(1024, 768);
            window.show();
            FormHost::SetMdiArea(area);
            Activate(window);
        }
        ~InAMainWindow()
        {
            FormHost::DestroyAll();
            FormHost::SetMdiArea(nullptr);
            ProcessEvents();
        }
    };

    // A challan written straight into the tables: one line per carton of 20 kg.
    void Challan(int srNo, const QString& no, const QStringList& cartons)
    {
        Exec(QStringLiteral("insert into tbl_LoomsJbwkYarnIssueMan (SrNo, ChallanNo, ChallanDate, "
                            "PartyCode) values (?, ?, '2024-05-01', ?)"),
             {srNo, no, kParty});
        for (int i = 0; i < cartons.size(); ++i)
            Exec(QStringLiteral("insert into tbl_LoomsJbwkYarnIssueTrn (SrNo, RowNo, CartonNo, "
                                "ItemCodeForYarn, NetWt) values (?, ?, ?, ?, 20)"),
                 {srNo, i + 1, cartons[i], kYarn});
    }

    // Fills line `row` by hand: carton, item, net weight.
    static void TypeLine(Form& form, int row, const QString& carton,
                         const QString& netWt = "20.000")
    {
        FlexGrid& grid = *form.Challan().MSHFlexGrid1;
        grid.SetTextMatrix(row, 2, carton);
        grid.SetTextMatrix(row, 3, QString::number(kYarn));
        grid.SetTextMatrix(row, 4, QStringLiteral("POLY 80/36"));
        grid.SetTextMatrix(row, 12, netWt);
    }
};

TEST_F(JobworkYarnIssue, APickedAndATypedCartonAreSavedLineByLineAndLeaveTheStock)
{
    auto& form = Open<Form>();
    ChallanVoucher& c = form.Challan();
    FlexGrid& grid = *c.MSHFlexGrid1;
    Type(form, QStringLiteral("txtChallanNo"), QStringLiteral("J-1"));
    c.dtChallanDt->setDate(QDate(2024, 6, 1));
    Click(form, QStringLiteral("cmdGetPartyName"));
    PickFromHelp(QStringLiteral("ALPHA"));
    Activate(form);
    // Enter on the empty carton box: the cartons in stock (the despatched one is not among them).
    Press(Qt::Key_Return);
    PickFromHelp(QStringLiteral("C-101"));
    Activate(form);
    EXPECT_EQ(grid.Col(), 4);
    EXPECT_EQ(Line(grid, 1).mid(1, 12),
              (QStringList{"C-101", "201", "POLY 80/36", "LOT-9", "80", "", "S", "12", "30.500",
                           "1.250", "29.250", ""}));
    // Enter on the item list's empty search box keeps the picked item.
    Press(Qt::Key_Return);
    SkipInHelp();
    Activate(form);
    EXPECT_EQ(grid.Col(), 5);
    EXPECT_EQ(grid.TextMatrix(1, 4), QStringLiteral("POLY 80/36"));
    for (int col = 5; col < 13; ++col)
        Press(Qt::Key_Return); // lot .. net weight as picked; twist stays empty
    TypeKeys(QStringLiteral("first"));
    boxes->Answer(vbYes); // Add Another Carton...?
    Press(Qt::Key_Return);

    // The second carton is typed: no list, then the item from the list and the rest by hand.
    TypeKeys(QStringLiteral("T-77"));
    Press(Qt::Key_Return);
    EXPECT_EQ(grid.Col(), 4);
    EXPECT_EQ(grid.TextMatrix(2, 2), QStringLiteral("T-77"));
    // Typing in the item column is refused.
    boxes->Answer(vbOK);
    TypeKeys(QStringLiteral("x"));
    EXPECT_EQ(boxes->Prompts().last(),
              QStringLiteral("Please Select From List By Pressing The Enter Key..."));
    grid.SetTextMatrix(2, 3, QString());
    Press(Qt::Key_Return);
    PickFromHelp(QStringLiteral("POLY"));
    Activate(form);
    EXPECT_EQ(grid.TextMatrix(2, 3), QStringLiteral("201"));
    for (const char* text : {"L-5", "120", "Z12", "Z", "8"}) {
        TypeKeys(QString::fromLatin1(text));
        Press(Qt::Key_Return);
    }
    TypeKeys(QStringLiteral("25.5"));
    Press(Qt::Key_Return);
    TypeKeys(QStringLiteral("1.25"));
    Press(Qt::Key_Return); // the net weight follows gross − tare
    EXPECT_EQ(grid.TextMatrix(2, 12), QStringLiteral("24.250"));
    Press(Qt::Key_Return);
    boxes->Answer(vbNo);
    Press(Qt::Key_Return);
    EXPECT_EQ(Control<QLineEdit>(form, "txtTotCheese").text(), QStringLiteral("20"));
    EXPECT_EQ(Control<QLineEdit>(form, "txtTotNetWt").text(), QStringLiteral("53.500"));
    EXPECT_EQ(Control<QLineEdit>(form, "txtTotCartons").text(), QStringLiteral("2"));
    Press(Qt::Key_Return); // Save has the focus
    ASSERT_EQ(c.txtSrNo->text(), QStringLiteral("1")) << boxes->Prompts().join('|').toStdString();

    EXPECT_EQ(Rows(QStringLiteral("select * from tbl_LoomsJbwkYarnIssueMan")),
              (QList<QVariantMap>{{{"SrNo", 1},
                                   {"ChallanNo", "J-1"},
                                   {"ChallanDate", "2024-06-01"},
                                   {"PartyCode", kParty},
                                   {"TotalCheese", 20.0},
                                   {"TotalGWt", 56.0},
                                   {"TotalTWt", 2.5},
                                   {"TotalNetWt", 53.5},
                                   {"TotalCartons", 2},
                                   {"Remarks", ""}}}));
    EXPECT_EQ(Rows(QStringLiteral("select * from tbl_LoomsJbwkYarnIssueTrn order by RowNo")),
              (QList<QVariantMap>{{{"SrNo", 1},
                                   {"RowNo", 1},
                                   {"CartonNo", "C-101"},
                                   {"ItemCodeForYarn", kYarn},
                                   {"LotNo", "LOT-9"},
                                   {"Denier", "80"},
                                   {"Twist", ""},
                                   {"SorZ", "S"},
                                   {"Cheese", 12.0},
                                   {"GWt", 30.5},
                                   {"TWt", 1.25},
                                   {"NetWt", 29.25},
                                   {"Remarks", "first"}},
                                  {{"SrNo", 1},
                                   {"RowNo", 2},
                                   {"CartonNo", "T-77"},
                                   {"ItemCodeForYarn", kYarn},
                                   {"LotNo", "L-5"},
                                   {"Denier", "120"},
                                   {"Twist", "Z12"},
                                   {"SorZ", "Z"},
                                   {"Cheese", 8.0},
                                   {"GWt", 25.5},
                                   {"TWt", 1.25},
                                   {"NetWt", 24.25},
                                   {"Remarks", ""}}}));
    // The picked carton has left the stock to the jobworker on this challan.
    EXPECT_EQ(Rows(QStringLiteral("select RetOrIssueSrNo, RetOrIssueDate, ComingFromRetOrIssue, "
                                  "PartyName from qry_LoomsYarnCartonWiseBal where CartonNo = "
                                  "'C-101'")),
              (QList<QVariantMap>{{{"RetOrIssueSrNo", 1},
                                   {"RetOrIssueDate", "2024-06-01"},
                                   {"ComingFromRetOrIssue", "Jobwork"},
                                   {"PartyName", "ALPHA TRADERS"}}}));

    // Shown again and updated with the same cartons.
    Click(form, QStringLiteral("cmd(0)"));
    boxes->Answer(vbYes); // leave the new challan
    Click(form, QStringLiteral("cmd(6)"));
    EXPECT_EQ(Line(grid, 2).mid(0, 8),
              (QStringList{"T-77", "T-77", "201", "POLY 80/36", "L-5", "120", "Z12", "Z"}));
    grid.SetTextMatrix(2, 13, QStringLiteral("late"));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(
        Value(QStringLiteral("select Remarks from tbl_LoomsJbwkYarnIssueTrn where RowNo = 2")),
        QVariant(QStringLiteral("late")))
        << boxes->Prompts().join('|').toStdString();

    // "&Challan" prints the shown challan at once.
    Click(form, QStringLiteral("cmdInvoice"));
    auto& printing = frmLoomsJobworkYarnIssueChallanPrinting::Get();
    EXPECT_TRUE(JobworkYarnChallanAutoPrint.isEmpty());
    const ReportControl& control = printing.Printing().Report().CrystalReport1();
    ASSERT_NE(control.LastReport(), nullptr) << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(control.LastReport()->recordCount, 2);
    const QString page = control.LastReport()->PageText(0).join(u'\n');
    EXPECT_TRUE(page.contains(QLatin1String("Challan No. : J-1"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QLatin1String("T-77"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QLatin1String("YARN SENT FOR JOBWORK")));
}

TEST_F(JobworkYarnIssue, ACartonGoesToAJobworkerOnceAndNeverAfterLeavingTheStockAnotherWay)
{
    Challan(1, QStringLiteral("J-1"), {QStringLiteral("TYPED-1")});
    auto& form = Open<Form>();
    ChallanVoucher& c = form.Challan();
    c.txtPartyCode->setText(QString::number(kOtherParty));
    c.txtPartyName->setText(QStringLiteral("BETA FABRICS"));
    // A typed carton on another jobwork challan, a despatched carton, one twice in the grid.
    const QStringList cartons{"TYPED-1", "C-DESP", "C-102", "C-102"};
    for (int i = 0; i < cartons.size(); ++i)
        TypeLine(form, i == 0 ? 1 : form.Lines().AddLine(), cartons[i]);
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(boxes->Prompts().value(0),
              QStringLiteral("This Carton No. Has Already Been Issued...\r\n\n"
                             "This Carton No. Has Already Been Issued...\r\n\n"
                             "This Carton No. Already Exists (In the Grid)...\r\n\n"
                             "This Carton No. Already Exists (In the Grid)...\r\n\n"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsJbwkYarnIssueMan")), 1);

    // A net weight of 0 or below, and the line's missing cells, each with the row.
    form.Lines().ClearGrid();
    c.MSHFlexGrid1->SetTextMatrix(1, 0, QStringLiteral("1"));
    TypeLine(form, 1, QStringLiteral("NEW-1"), QStringLiteral("-1.000"));
    const int second = form.Lines().AddLine();
    c.MSHFlexGrid1->SetTextMatrix(second, 2, QStringLiteral("NEW-2"));
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(boxes->Prompts().value(1),
              QStringLiteral("Net. Wt. Cannot Be Less Than Zero...  Row No. = 1\r\n\n"
                             "Item Not Entered...  Row No. = 2\r\n\n"
                             "Net. Wt. Not Entered...  Row No. = 2\r\n\n"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsJbwkYarnIssueTrn")), 1);
}

// A line whose yarn has gone from the item master is still shown; an update is refused until its
// yarn is picked again, and drops nothing.
TEST_F(JobworkYarnIssue, ALineWhoseYarnIsGoneIsShownAndAnUpdateKeepsIt)
{
    Challan(1, QStringLiteral("J-1"), {QStringLiteral("A-1"), QStringLiteral("A-2")});
    Exec(QStringLiteral("update tbl_LoomsJbwkYarnIssueTrn set ItemCodeForYarn = 999 where "
                        "CartonNo = 'A-2'"));
    auto& form = Open<Form>();
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(6)"));
    const FlexGrid& grid = *form.Challan().MSHFlexGrid1;
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(2, 2), QStringLiteral("A-2"));
    EXPECT_EQ(grid.TextMatrix(2, 4), QString());
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(boxes->Shown().back().prompt,
              QStringLiteral("Item Not Entered...  Row No. = 2\r\n\n"));
    EXPECT_EQ(Rows(QStringLiteral("select CartonNo, ItemCodeForYarn from "
                                  "tbl_LoomsJbwkYarnIssueTrn order by RowNo")),
              (QList<QVariantMap>{{{"CartonNo", "A-1"}, {"ItemCodeForYarn", kYarn}},
                                  {{"CartonNo", "A-2"}, {"ItemCodeForYarn", 999}}}));
}

TEST_F(JobworkYarnIssue, AReadLoginWritesNothing)
{
    LoginReadOnly();
    auto& form = Open<Form>();
    ChallanVoucher& c = form.Challan();
    c.txtChallanNo->setText(QStringLiteral("J-9"));
    c.txtPartyCode->setText(QString::number(kParty));
    c.txtPartyName->setText(QStringLiteral("ALPHA TRADERS"));
    TypeLine(form, 1, QStringLiteral("C-101"));
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_FALSE(boxes->Shown().empty());
    EXPECT_EQ(boxes->Shown().back().prompt,
              QStringLiteral("You Have Read Only Rights. Changes Cannot Be Saved..."));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsJbwkYarnIssueMan")), 0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsJbwkYarnIssueTrn")), 0);
}

// In the main window: a new challan counts no carton before its first line, and "&Challan" leaves
// the challan's preview as the active window, on top of the entry.
TEST_F(JobworkYarnIssue, ANewChallanCountsNoCartonAndItsPrintComesOnTop)
{
    Challan(1, QStringLiteral("J-1"), {QStringLiteral("A-1"), QStringLiteral("A-2")});
    InAMainWindow shown;
    auto& form = Open<Form>();
    FlexGrid& grid = *form.Challan().MSHFlexGrid1;
    ASSERT_EQ(grid.Rows(), 2); // the empty row the first carton goes into
    EXPECT_EQ(Control<QLineEdit>(form, "txtTotCartons").text(), QStringLiteral("0"));
    TypeLine(form, 1, QStringLiteral("C-101"));
    form.Lines().GridTotals();
    EXPECT_EQ(Control<QLineEdit>(form, "txtTotCartons").text(), QStringLiteral("1"));

    boxes->Answer(vbYes); // leave the new challan
    Click(form, QStringLiteral("cmd(6)"));
    EXPECT_EQ(Control<QLineEdit>(form, "txtTotCartons").text(), QStringLiteral("2"));
    Control<QPushButton>(form, "cmdInvoice").setFocus(Qt::OtherFocusReason);
    Click(form, QStringLiteral("cmdInvoice"));
    for (int i = 0; i < 3; ++i)
        ProcessEvents();
    QMdiSubWindow* active = shown.area->activeSubWindow();
    ASSERT_NE(active, nullptr);
    EXPECT_NE(qobject_cast<ReportPreview*>(active->widget()), nullptr)
        << active->widget()->objectName().toStdString();
    EXPECT_EQ(shown.area->subWindowList(QMdiArea::StackingOrder).constLast(), active);

    // Closing the preview gives the focus back to the button that printed.
    active->close();
    for (int i = 0; i < 3; ++i)
        ProcessEvents();
    EXPECT_EQ(QApplication::focusWidget(), &Control<QPushButton>(form, "cmdInvoice"));
}

// What the user reads on the carton grid and in the carton list: every column title whole, and a
// yarn's whole name.
TEST_F(JobworkYarnIssue, TheCartonGridAndListShowTheirTitlesAndTheYarnWhole)
{
    auto& form = Open<Form>();
    FlexGrid& grid = Control<FlexGrid>(form, QStringLiteral("MSHFlexGrid1"));
    const QFontMetrics metrics(grid.font());
    const int margin = 12; // the cell's padding on both sides
    for (int c = 0; c < grid.Cols(); ++c) {
        if (grid.ColWidth(c) == 0)
            continue;
        const QString title = grid.TextMatrix(0, c);
        EXPECT_GE(grid.columnWidth(c), metrics.horizontalAdvance(title) + margin)
            << title.toStdString();
    }
    const QString yarn = QStringLiteral("POLYESTER YARN 80/72 SD");
    EXPECT_GE(grid.columnWidth(4), metrics.horizontalAdvance(yarn) + margin);

    HelpListKey = QStringLiteral("LoomsJbwkYarnIssueCartonNo");
    frmHelp::Get().Show();
    ASSERT_TRUE(frmHelp::IsLoaded());
    FlexGrid& list = Control<FlexGrid>(frmHelp::Get(), QStringLiteral("MSHFlexGrid1"));
    EXPECT_GE(list.columnWidth(2), QFontMetrics(list.font()).horizontalAdvance(yarn) + margin);
    frmHelp::Get().Unload();
}

// Two cartons' totals read as their columns: the cheeses under "Cheese", the gross, tare and net
// weights under theirs, the caption "Totals :" just before them; so they stay as a column is
// widened.
TEST_F(JobworkYarnIssue, EachTotalStandsUnderItsColumnAfterItsCaption)
{
    InAMainWindow shown;
    auto& form = Open<Form>();
    FlexGrid& grid = *form.Challan().MSHFlexGrid1;
    TypeLine(form, 1, QStringLiteral("C-101"));
    grid.SetTextMatrix(1, 9, QStringLiteral("12"));
    grid.SetTextMatrix(1, 10, QStringLiteral("30.500"));
    grid.SetTextMatrix(1, 11, QStringLiteral("1.250"));
    grid.SetRows(3);
    TypeLine(form, 2, QStringLiteral("C-102"), QStringLiteral("16.155"));
    grid.SetTextMatrix(2, 9, QStringLiteral("10"));
    grid.SetTextMatrix(2, 10, QStringLiteral("28.500"));
    grid.SetTextMatrix(2, 11, QStringLiteral("12.345"));
    form.Lines().GridTotals();
    ProcessEvents();

    struct Total
    {
        const char* box;
        int column;
        const char* sum;
    };
    const Total totals[] = {{"txtTotCheese", 9, "22"},
                            {"txtTotGWt", 10, "59.000"},
                            {"txtTotTWt", 11, "13.595"},
                            {"txtTotNetWt", 12, "36.155"}};
    const auto check = [&] {
        for (const Total& t : totals) {
            SCOPED_TRACE(t.box);
            auto& box = Control<QLineEdit>(form, QString::fromLatin1(t.box));
            EXPECT_EQ(box.text(), QString::fromLatin1(t.sum));
            ASSERT_TRUE(box.isVisible());
            const int left =
                grid.viewport()->mapToGlobal(QPoint(grid.columnViewportPosition(t.column), 0)).x();
            const QRect shown(box.mapToGlobal(QPoint(0, 0)), box.size());
            EXPECT_GE(shown.left(), left);
            EXPECT_LE(shown.right(), left + grid.columnWidth(t.column) - 1);
            EXPECT_GT(shown.top(), grid.mapToGlobal(QPoint(0, grid.height())).y() - 1)
                << "below the grid";
        }
        auto& first = Control<QLineEdit>(form, QStringLiteral("txtTotCheese"));
        const QRect cheese(first.mapToGlobal(QPoint(0, 0)), first.size());
        const QLabel* caption = nullptr;
        for (const QLabel* label : form.findChildren<QLabel*>())
            if (label->text() == QLatin1String("Totals :") && label->isVisible())
                caption = label;
        ASSERT_NE(caption, nullptr);
        const QRect captionAt(caption->mapToGlobal(QPoint(0, 0)), caption->size());
        EXPECT_LE(captionAt.right(), cheese.left());
        EXPECT_GE(captionAt.right(), cheese.left() - 12) << "just before the first total";
        EXPECT_LT(captionAt.top(), cheese.bottom());
        EXPECT_GT(captionAt.bottom(), cheese.top()) << "on the totals' row";
    };
    check();
    grid.setColumnWidth(4, grid.columnWidth(4) + 40);
    ProcessEvents();
    check();
}

} // namespace
