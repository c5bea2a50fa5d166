// The pick lists of the report forms and the utilities, each opened from its own button: a pick
// fills the caller's boxes (or calls it with the picked key) and the focus returns to the button;
// Enter on the empty search box only closes the list.
#include "support/MastersFixture.h"
#include "support/PickList.h"

#include "platform/db/Connection.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/Form.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/frmHelp.h"
#include "shell/mainwindow/FormDirectory.h"
#include "support/CompanyFixture.h"

#include <QLineEdit>
#include <functional>

namespace {

struct ReportHandBackCase
{
    const char* Name;
    QString Form;
    QString Button;     // the caller's button that opens the list
    const char* Kind;   // the merge kind the menu sets; "" for the other forms
    const char* First;  // an option chosen before the button, or ""
    QString Typed;      // the beginning of the picked name
    QStringList Filled; // boxes and the texts the pick puts there, in pairs
    QString FilledForm; // the form holding those boxes when it is not the caller
};

void PrintTo(const ReportHandBackCase& c, std::ostream* out)
{
    *out << c.Name;
}

const ReportHandBackCase ReportHandBackCases[] = {
    {"OnLineEdit",
     "frmOnLineEdit",
     "cmdSelectParty",
     "",
     "optLedger",
     "RAM",
     {"txtCode", "101", "txtName", "RAMESH TRADERS"},
     {}},
    {"ProfitLoss",
     "frmProfitAndLossReport",
     "cmdSelectParty",
     "",
     "",
     "SUR",
     {"txtCode", "102", "txtName", "SURAT YARN"},
     {}},
    {"MarkCleared",
     "frmMarkOutStandingAsCleared",
     "cmdSelectParty",
     "",
     "",
     "RAM",
     {"txtCode", "101", "txtName", "RAMESH TRADERS"},
     {}},
    {"RateReportParty",
     "frmAccItemRateMasterReport",
     "cmdSelectParty",
     "",
     "",
     "SUR",
     {"txtPartyCode", "102", "txtPartyName", "SURAT YARN"},
     {}},
    {"RateReportItem",
     "frmAccItemRateMasterReport",
     "cmdSelectItem",
     "",
     "",
     "PO",
     {"txtItemCode", "1", "txtItemName", "POLY 75"},
     {}},
    // The editing list opens the rate master on the picked rate.
    {"RateReportEditing",
     "frmAccItemRateMasterReport",
     "cmdOnline",
     "",
     "",
     "SUR",
     {"txtAccName", "SURAT YARN", "txtItemName", "POLY 75", "txtSaleRate", "125.5"},
     "frmAccItemRateMaster"},
    {"PreviousYear",
     "frmCallOpeningBalFromLastYear",
     "cmdGetPreviousCompanyDetails",
     "",
     "",
     "SHREE",
     {"txtPreviousCompanyName", "SHREE TEXTILES", "txtPreviousFromDate", "01-Apr-25",
      "txtPreviousToDate", "31-Mar-26", "txtPreviousFolderName", "OLD"},
     {}},
    {"MergeAccounts",
     "frmMerge",
     "cmdGetExisting",
     "Accounts",
     "",
     "RAM",
     {"txtExistingCode", "101", "txtExistingName", "RAMESH TRADERS"},
     {}},
    {"MergeGroups",
     "frmMerge",
     "cmdGetReplace",
     "Groups",
     "",
     "SUNDRY D",
     {"txtReplaceCode", "6500", "txtReplaceName", "SUNDRY DEBTORS"},
     {}},
    {"MergeItemsGroups",
     "frmMerge",
     "cmdGetExisting",
     "ItemsGroups",
     "",
     "YA",
     {"txtExistingCode", "1", "txtExistingName", "YARN"},
     {}},
    {"MergeItems",
     "frmMerge",
     "cmdGetReplace",
     "Items",
     "",
     "PO",
     {"txtReplaceCode", "1", "txtReplaceName", "POLY 75"},
     {}},
    {"MergeTaxForms",
     "frmMerge",
     "cmdGetExisting",
     "SalePurchaseTax",
     "",
     "CST",
     {"txtExistingCode", "2", "txtExistingName", "CST 2%"},
     {}},
    {"MergeBeams",
     "frmMerge",
     "cmdGetExisting",
     "LoomsBeamNo",
     "",
     "B1",
     {"txtExistingCode", "", "txtExistingName", "B12"},
     {}},
};

class ReportHandBacks : public MastersFixture,
                        public ::testing::WithParamInterface<ReportHandBackCase>
{
protected:
    void SetUp() override
    {
        MastersFixture::SetUp();
        Exec("insert into tbl_AccountMaster (Code, Name, GrpCode) values "
             "(101, 'RAMESH TRADERS', '6500'), (102, 'SURAT YARN', '6000')");
        Exec("insert into tbl_ItemGroupMaster (Code, Name) values (1, 'YARN')");
        Exec("insert into tbl_ItemMaster (Code, Name, ItemGroupCode) values (1, 'POLY 75', 1)");
        Exec("insert into tbl_AccItemRateMaster (SrNo, AccCode, ItemCode, SaleRate, PurchaseRate) "
             "values (1, 102, 1, 125.5, 110)");
        Exec("insert into tbl_SalePurchaseTaxMaster (Code, Name, SalePer, PurchasePer) values "
             "(2, 'CST 2%', 2, 2)");
        // The beam register of the mill's entries: only the number the list shows.
        Exec("create table if not exists tbl_LoomsBeamEntry (BeamNo TEXT)");
        Exec("insert into tbl_LoomsBeamEntry (BeamNo) values ('B12'), ('A7')");
        // The company list, open from start-up on in the program.
        CompanyListConnection = OpenCompanyList();
        CompanyListConnection->Execute(
            "insert into CompanyMaster (CompanyName, FolderName, FromDate, ToDate) values "
            "('SHREE TEXTILES', 'OLD', '2025-04-01', '2026-03-31')");
    }

    void TearDown() override
    {
        MastersFixture::TearDown();
        CompanyListConnection.reset();
    }

    Form& Open(const ReportHandBackCase& c)
    {
        MergeKind = QString::fromLatin1(c.Kind);
        Form& form = FindForm(c.Form)->get();
        form.Show();
        Activate(form);
        if (*c.First)
            Click(form, QString::fromLatin1(c.First));
        return form;
    }

    static QWidget& Holder(const ReportHandBackCase& c, Form& caller)
    {
        return c.FilledForm.isEmpty() ? caller : FindForm(c.FilledForm)->get();
    }
};

TEST_P(ReportHandBacks, APickFillsTheCallerAndTheFocusReturnsToTheButton)
{
    const ReportHandBackCase& c = GetParam();
    Form& form = Open(c);
    Click(form, c.Button);
    ASSERT_TRUE(frmHelp::IsLoaded());
    PickFromHelp(c.Typed);
    EXPECT_FALSE(frmHelp::IsLoaded());
    if (!c.FilledForm.isEmpty())
        ASSERT_TRUE(FindForm(c.FilledForm)->isLoaded());
    QWidget& holder = Holder(c, form);
    for (int i = 0; i + 1 < c.Filled.size(); i += 2)
        EXPECT_EQ(Control<QLineEdit>(holder, c.Filled[i]).text(), c.Filled[i + 1])
            << c.Filled[i].toStdString();
    if (c.FilledForm.isEmpty()) {
        ASSERT_NE(form.focusWidget(), nullptr);
        EXPECT_EQ(form.focusWidget()->objectName(), c.Button);
    }
}

TEST_P(ReportHandBacks, EnterOnTheEmptySearchBoxOnlyClosesTheList)
{
    const ReportHandBackCase& c = GetParam();
    Form& form = Open(c);
    Click(form, c.Button);
    SkipInHelp();
    EXPECT_FALSE(frmHelp::IsLoaded());
    if (!c.FilledForm.isEmpty()) {
        EXPECT_FALSE(FindForm(c.FilledForm)->isLoaded());
        return;
    }
    for (int i = 0; i + 1 < c.Filled.size(); i += 2)
        EXPECT_EQ(Control<QLineEdit>(form, c.Filled[i]).text(), "") << c.Filled[i].toStdString();
    ASSERT_NE(form.focusWidget(), nullptr);
    EXPECT_EQ(form.focusWidget()->objectName(), c.Button);
}

INSTANTIATE_TEST_SUITE_P(Callers, ReportHandBacks, ::testing::ValuesIn(ReportHandBackCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
