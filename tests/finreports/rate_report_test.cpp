// The party-wise item rate report: the four choices of party and item, the paper, and the editing
// list that opens a rate in the rate master.
#include "ReportFormFixture.h"
#include "support/PrintedPage.h"

#include "finreports/masterlists/frmAccItemRateMasterReport.h"
#include "masters/frmAccItemRateMaster.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/ProgramFiles.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/mdimain.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Drives the party-wise item rate report against three seeded rates and checks which of them reach
// the paper. SetUp fills the masters, each test narrows the choice of party and item on the form,
// and Run prints and hands back the first page's text while comparing the record count with
// Expected. The second test leaves the paper aside and goes through the lookup callback, from the
// form's choices to the rate opened in the rate master.
class RateReport : public ReportFormFixture
{
protected:
    void SetUp() override
    {
        ReportFormFixture::SetUp();
        Exec(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode) values "
                            "(101, 'SHAH TRADERS', '6500'), (102, 'PATEL MILLS', '6500')"));
        Exec(QStringLiteral("insert into tbl_ItemGroupMaster (Code, Name) values (1, 'YARN')"));
        Exec(QStringLiteral("insert into tbl_ItemMaster (Code, Name, ItemGroupCode) values "
                            "(1, 'POLY 75', 1), (2, 'COTTON 40', 1)"));
        Exec(QStringLiteral("insert into tbl_AccItemRateMaster (SrNo, AccCode, ItemCode, SaleRate, "
                            "PurchaseRate) values (1, 101, 1, 12.5, 11), (2, 101, 2, 20, 18), "
                            "(3, 102, 1, 13.25, 12)"));
    }

    // Prints with whatever the form holds at the moment, so the caller sets both the form's fields
    // and Expected beforehand.
    QString Run(frmAccItemRateMasterReport& form)
    {
        Click(form, QStringLiteral("cmdReport"));
        const LaidOutReport* report = form.CrystalReport1->LastReport();
        // With no report, the failure is recorded and an empty text returned, so the function ends
        // before the pointer is used.
        if (!report) {
            ADD_FAILURE() << "no report";
            return {};
        }
        EXPECT_EQ(report->recordCount, Expected);
        return report->PageText(0).join('\n');
    }

    // Keeps its value from one Run to the next until a test assigns it again.
    int Expected = 0;
};

TEST_F(RateReport, PartyAndItemChooseTheRates)
{
    frmAccItemRateMasterReport& form = frmAccItemRateMasterReport::Get();
    form.Show();
    EXPECT_TRUE(form.optFull->isChecked());

    Expected = 3;
    QString page = Run(form);
    EXPECT_TRUE(page.contains(QStringLiteral("(All Accounts and All Items)")));
    EXPECT_TRUE(HoldsWhole(page, QStringLiteral("12.5000")));
    EXPECT_TRUE(page.contains(QStringLiteral("PATEL MILLS")));

    form.txtPartyCode->setText(QStringLiteral("101"));
    form.txtPartyName->setText(QStringLiteral("SHAH TRADERS"));
    Expected = 2;
    page = Run(form);
    EXPECT_TRUE(page.contains(QStringLiteral("(Particular Account and All Items)")));
    EXPECT_FALSE(page.contains(QStringLiteral("PATEL MILLS")));

    // Party 101 is still chosen, so of its two rates only SrNo 1 is left.
    form.txtItemCode->setText(QStringLiteral("1"));
    Expected = 1;
    page = Run(form);
    EXPECT_TRUE(page.contains(QStringLiteral("(Particular Account and Paticular Item)")));

    // Only the party is cleared. Item 1 stays chosen and matches SrNo 1 and 3, the second bringing
    // 13.25 back onto the page.
    Click(form, QStringLiteral("cmdClearParty"));
    Expected = 2;
    page = Run(form);
    EXPECT_TRUE(page.contains(QStringLiteral("(All Accounts and Particular Item)")));
    EXPECT_TRUE(HoldsWhole(page, QStringLiteral("13.2500")));

    // The choices are unchanged, so Expected stays at 2; what differs is the layout file printed.
    Click(form, QStringLiteral("optMini"));
    Run(form);
    EXPECT_TRUE(form.CrystalReport1->LastReport()->fileName.endsWith(QStringLiteral("43.rpt")));
}

TEST_F(RateReport, EditingListOpensThePickedRate)
{
    frmAccItemRateMasterReport& form = frmAccItemRateMasterReport::Get();
    form.Show();
    const LookupHandBack* handBack =
        LookupCallback::Find(QStringLiteral("AccountItemMasterReportOnLine"));
    ASSERT_NE(handBack, nullptr);
    // Only the item is filled in, so the party has to come out as null, not as a code of zero.
    form.txtItemCode->setText(QStringLiteral("2"));
    const QVariantMap parameters = handBack->ListParameters(form);
    EXPECT_TRUE(parameters.value(QStringLiteral("PartyCode")).isNull());
    EXPECT_EQ(parameters.value(QStringLiteral("ItemCode")).toLongLong(), 2);
    // The picked value is a rate's SrNo, not an item code: SrNo 2 is party 101's rate for item 2,
    // hence COTTON 40 below.
    handBack->Pick(form, LookupPick{{}, {}, QStringLiteral("2")});
    ASSERT_TRUE(frmAccItemRateMaster::IsLoaded());
    EXPECT_EQ(frmAccItemRateMaster::Get().txtSrNo->text(), QStringLiteral("2"));
    EXPECT_EQ(frmAccItemRateMaster::Get().txtItemName->text(), QStringLiteral("COTTON 40"));
}

} // namespace
