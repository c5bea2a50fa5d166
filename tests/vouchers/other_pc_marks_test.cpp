// A stored voucher held open on one PC while another PC's mark-as-cleared screen clears or
// uncleans a bill it settles: the voucher's update writes the marks of the lines the user
// answered, and leaves every other bill's mark as the file holds it at the update. The screen's
// mark then outlives the voucher; a mark it took off stays off.
#include "ClearedMarksFixture.h"

#include "support/ChildProgram.h"

#include <gtest/gtest.h>
#include <iostream>

namespace cleared_marks {

// Another PC's mark-as-cleared screen of the sales side: <program folder> <party code> <party
// name> <bill> <"Clear" or "UnClear">. The party is picked, the bill's row clicked and the button
// pressed by its key; the routine ends with 0 when the grid shows the bill's new mark.
int MarkOnAnotherPc(const QStringList& args)
{
    try {
        WorkInProgramFolder(args.at(0));
        CompanyConnection = OpenCompanyFile(QStringLiteral("CASHBANK"));
        YearStartDate = QDate(2024, 4, 1);
        YearEndDate = QDate(2025, 3, 31);
        OnlineEditKey = QStringLiteral("MarkOutStdSalesAsCleared");
        const bool clear = args.at(4) == QStringLiteral("Clear");
        int result = 1;
        {
            MdiWindow window;
            frmMarkOutStandingAsCleared& form = frmMarkOutStandingAsCleared::Get();
            form.Show();
            // What the party's pick hands back.
            form.txtName->setText(args.at(2));
            form.txtCode->setText(args.at(1));
            FlexGrid& grid = *form.MSHFlexGrid1;
            int row = -1;
            for (int r = 1; r < grid.Rows(); ++r)
                if (grid.TextMatrix(r, 2) == args.at(3))
                    row = r;
            if (row > 0) {
                ClickCell(grid, row, 2);
                Press(clear ? Qt::Key_C : Qt::Key_U, Qt::AltModifier);
                if (grid.TextMatrix(row, 4) == (clear ? QStringLiteral("Yes") : QString()))
                    result = 0;
            }
            std::cout << "bill row " << row << " mark " << grid.TextMatrix(row, 4).toStdString()
                      << std::endl;
        }
        CompanyConnection.reset();
        return result;
    } catch (const std::exception& e) {
        std::cerr << "mark: " << e.what() << std::endl;
        return 1;
    }
}
const ChildRoutine markOnAnotherPcChild("MarkOnAnotherPc", MarkOnAnotherPc);

// Receipt V1 settles S-1 (30,000.00 of 50,000.00) and S-2 (120,000.00), each answered Yes. PC A
// opens V1 and deletes S-2's line; before A updates, PC C's screen UnClears S-1 (it then owes
// 20,000.00), or Clears it (the mark is the screen's from then on). A's update keeps S-1 as C
// left it, in the outstanding and the bills the next receipt is offered; after Clear, deleting V1
// leaves S-1 cleared.
TEST_F(ClearedMarks, AnotherPcsMarkStaysThroughAVoucherHeldOpen)
{
    for (const bool clear : {false, true}) {
        SCOPED_TRACE(clear ? "Clear" : "UnClear");
        AddSaleBill(4, QStringLiteral("S-1"), QDate(2024, 10, 5), 50000);
        AddSaleBill(6, QStringLiteral("S-2"), QDate(2024, 11, 20), 120000);
        const qlonglong srNo =
            SaveSettling(kReceipt, QStringLiteral("150000"),
                         {{QStringLiteral("S-1"), {QStringLiteral("30000"), vbYes}},
                          {QStringLiteral("S-2"), {QStringLiteral("120000"), vbYes}}});
        ASSERT_GT(srNo, 0) << boxes->Prompts().join(u'|').toStdString();

        frmCashBankEntry& form = Reopen(kReceipt, srNo);
        DeleteLine(form, QStringLiteral("S-2"));
        {
            ChildProgram otherPc(QStringLiteral("MarkOnAnotherPc"),
                                 {Home(), QString::number(kParty), QStringLiteral("RAMA TEXTILES"),
                                  QStringLiteral("S-1"),
                                  clear ? QStringLiteral("Clear") : QStringLiteral("UnClear")});
            ASSERT_TRUE(otherPc.Finished()) << otherPc.Said().toStdString();
        }
        Activate(form);
        UpdateByKeys();

        EXPECT_EQ(Settled(kReceipt, srNo),
                  (std::vector<std::pair<QString, double>>{{QStringLiteral("S-1"), 30000}}));
        if (!clear) {
            EXPECT_EQ(Marked(kReceipt), QStringList());
            const QStringList owing{QStringLiteral("S-1 20000.00"),
                                    QStringLiteral("S-2 120000.00")};
            EXPECT_EQ(Outstanding(kReceipt), owing);
            EXPECT_EQ(Offered(kReceipt), owing);
            frmCashBankEntry::Get().Unload();
        } else {
            EXPECT_EQ(Marked(kReceipt), QStringList{QStringLiteral("S-1")});
            Reopen(kReceipt, srNo);
            DeleteByKeys();
            EXPECT_EQ(Marked(kReceipt), QStringList{QStringLiteral("S-1")});
            EXPECT_EQ(Outstanding(kReceipt), QStringList{QStringLiteral("S-2 120000.00")});
            EXPECT_EQ(Offered(kReceipt), QStringList{QStringLiteral("S-2 120000.00")});
        }
        for (const char* sql : {"DELETE FROM tbl_TrnMan WHERE Type <> 'ZZZ'",
                                "DELETE FROM tbl_OutStandingRecPay", "DELETE FROM tbl_SalMan"})
            Db().Execute(QString::fromLatin1(sql));
    }
}

} // namespace cleared_marks
