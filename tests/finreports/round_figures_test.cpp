// Round and large balances on the on-screen books read as the figures themselves, with their paise
// as the print shows them ("#0.00"): the account tree's four panels and the on-screen trial
// balance show 100000.00, 1000000.00 and -118770.00 in plain digits, never "1e+05", nor "2750000.5"
// for 2750000.50, nor "0" for 0.00. The hand-worked year is given a busy trader's figures: a fixed
// deposit opened at one lakh, ten lakhs put into it by the owner, two lakhs paid out of it, two
// crores seventy-five lakhs and fifty paise more on the year's last day of December, and the
// owner's capital opened at -118770.
#include "BooksFixture.h"

#include "finreports/onscreen/frmAccountTreeView.h"
#include "finreports/onscreen/frmOnLineEdit.h"
#include "finreports/onscreen/frmOnLineTrialBalance.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"

#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

class RoundFigures : public BooksFixture
{
protected:
    void SetUp() override
    {
        BooksFixture::SetUp();
        CompanyType = QStringLiteral("ACCOUNT");
        OnlineEditKey.clear();
        // The openings still balance: 9770 + 2000 - 3000 + 10000 + 100000 - 118770 = 0.
        Exec(QStringLiteral("update tbl_AccountMaster set OpBal = 9770 where Code = 1"));
        Exec(QStringLiteral("update tbl_AccountMaster set Name = 'OWNER CAPITAL', OpBal = -118770 "
                            "where Code = 104"));
        Exec(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode, OpBal) values "
                            "(107, 'FIXED DEPOSIT', 'BANK', 100000)"));
        Exec(QStringLiteral("insert into tbl_TrnMan (Type, AccCode, Damt, Camt) values "
                            "('ZZZ', 107, 0, 0)"));
        Post("BSB", 2, D(2024, 9, 2), {{107, 104, 1000000, 0}, {104, 107, 0, 1000000}},
             QStringLiteral("CAPITAL BROUGHT IN"));
        Post("BCB", 2, D(2024, 11, 4), {{102, 107, 200000, 0}, {107, 102, 0, 200000}},
             QStringLiteral("PAID ON ACCOUNT"), {}, QStringLiteral("004513"));
        Post("BSB", 3, D(2024, 12, 31), {{107, 104, 27500000.5, 0}, {104, 107, 0, 27500000.5}},
             QStringLiteral("CAPITAL BROUGHT IN"));
    }

    // The tree's four figure panels after the account was picked by typing its name, as a user
    // finds it in the opened tree.
    static QStringList PanelsOf(const QString& account)
    {
        frmAccountTreeView& tree = frmAccountTreeView::Get();
        tree.Show();
        Activate(tree);
        tree.TreeView1->expandAll();
        Focus(tree, QStringLiteral("TreeView1"));
        TypeKeys(account);
        ProcessEvents();
        const QTreeWidgetItem* current = tree.TreeView1->currentItem();
        EXPECT_TRUE(current && current->text(0) == account);
        QStringList panels;
        for (int p = 2; p <= 5; ++p)
            panels << tree.Panels[p]->text();
        tree.Unload();
        return panels;
    }

    // The on-screen trial balance as of the year's end, opened from the editing entry dialog.
    FlexGrid& TrialBalance()
    {
        frmOnLineEdit& dialog = frmOnLineEdit::Get();
        dialog.Show();
        ProcessEvents();
        dialog.dtFrom->setDate(YearStartDate);
        dialog.dtTo->setDate(YearEndDate);
        dialog.optTrialBalance->setChecked(true);
        Click(dialog, QStringLiteral("cmdOnline"));
        EXPECT_TRUE(frmOnLineTrialBalance::IsLoaded()) << boxes->Prompts().join(u'|').toStdString();
        return *frmOnLineTrialBalance::Get().MSHFlexGrid1;
    }

    // The grid row of an account: code, name, opening, debit, credit and balance.
    static QString RowOf(FlexGrid& grid, const QString& code)
    {
        for (int r = 1; r < grid.Rows(); ++r) {
            if (grid.TextMatrix(r, 1) != code)
                continue;
            QStringList cells;
            for (int c = 1; c <= 6; ++c)
                cells << grid.TextMatrix(r, c);
            return cells.join(u'|');
        }
        return {};
    }
};

TEST_F(RoundFigures, TheTreesPanelsShowRoundAndNegativeBalancesInDigits)
{
    const struct
    {
        QString account;
        QStringList panels;
    } cases[] = {
        {QStringLiteral("FIXED DEPOSIT"),
         {"Opening. Bal. :  100000.00", "Total. Debit :  28500000.50", "Total. Credit :  200000.00",
          "Close. Bal. :  28400000.50"}},
        {QStringLiteral("OWNER CAPITAL"),
         {"Opening. Bal. :  -118770.00", "Total. Debit :  0.00", "Total. Credit :  28500300.50",
          "Close. Bal. :  -28619070.50"}},
        {QStringLiteral("SURAT YARN"),
         {"Opening. Bal. :  -3000.00", "Total. Debit :  202400.00", "Total. Credit :  2750.00",
          "Close. Bal. :  196650.00"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PanelsOf(c.account), c.panels) << c.account.toStdString();
}

TEST_F(RoundFigures, TheOnScreenTrialBalanceShowsRoundFiguresInDigits)
{
    FlexGrid& grid = TrialBalance();
    EXPECT_EQ(RowOf(grid, QStringLiteral("107")),
              QStringLiteral("107|FIXED DEPOSIT|100000.00|28500000.50|200000.00|28400000.50"));
    EXPECT_EQ(RowOf(grid, QStringLiteral("104")),
              QStringLiteral("104|OWNER CAPITAL|-118770.00|0.00|28500300.50|-28619070.50"));
    EXPECT_EQ(RowOf(grid, QStringLiteral("102")),
              QStringLiteral("102|SURAT YARN|-3000.00|202400.00|2750.00|196650.00"));
}

} // namespace
