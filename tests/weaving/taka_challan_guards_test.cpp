// The taka challans and received takas in the masters' delete guards: an account, quality, firm,
// grade or shade named on a challan (with or without stock) or a received taka cannot be deleted
// from its master form; once no line names it, it can.
#include "DespatchFixture.h"
#include "support/PickList.h"

#include "masters/MasterUses.h"
#include "platform/ui/Form.h"
#include "shell/mainwindow/FormDirectory.h"

#include <QPushButton>

namespace {

class TakaChallanGuards : public DespatchFixture
{
};

struct GuardCase
{
    const char* Form;
    const char* Table; // the master's table
    const char* Key;   // its key column
    const char* Row;   // the one master row: "(key, name)" values of Key and its name column
    const char* NameColumn;
    const char* Name; // the name in Row
    QStringList Uses; // statements that name key 77
};

TEST_F(TakaChallanGuards, AMasterNamedOnATakaChallanOrReceivedTakaCannotBeDeleted)
{
    const GuardCase cases[] = {
        {"frmLoomsFirmMaster",
         "tbl_LoomsFirmMaster",
         "Code",
         "(77, 'OM MILLS')",
         "Name",
         "OM MILLS",
         {"insert into tbl_LoomsChallanMan (SrNo, ChallanNo, FirmCode) values (1, '1', 77)",
          "insert into tbl_LoomsChallanWithOutStkMan (SrNo, ChallanNo, FirmCode) values (1, '1', "
          "77)",
          "insert into tbl_LoomsTakaReturnTrn (SrNo, RowNo, TakaNo, FirmCode) values (1, 1, 'R1', "
          "77)"}},
        {"frmLoomsGradeMaster",
         "tbl_LoomsGradeMaster",
         "Code",
         "(77, 'FRESH')",
         "Name",
         "FRESH",
         {"insert into tbl_LoomsTakaReturnTrn (SrNo, RowNo, TakaNo, GradeCode) values (1, 1, "
          "'R1', 77)"}},
        {"frmLoomsShadeMaster",
         "tbl_LoomsShadeMaster",
         "ShadeCode",
         "(77, 'RUBY')",
         "ShadeName",
         "RUBY",
         {"insert into tbl_LoomsTakaReturnTrn (SrNo, RowNo, TakaNo, ShadeCode) values (1, 1, "
          "'R1', 77)"}},
    };
    for (const GuardCase& c : cases) {
        for (const QString& use : c.Uses) {
            SCOPED_TRACE(use.toStdString());
            Exec(QStringLiteral("delete from %1").arg(QString::fromLatin1(c.Table)));
            Exec(QStringLiteral("insert into %1 (%2, %3) values %4")
                     .arg(QString::fromLatin1(c.Table), QString::fromLatin1(c.Key),
                          QString::fromLatin1(c.NameColumn), QString::fromLatin1(c.Row)));
            Exec(use);
            FormHost::DestroyAll();
            Form& form = FindForm(QString::fromLatin1(c.Form))->get();
            form.Show();
            // The master's one record, found as a user finds it.
            if (!Control<QPushButton>(form, QStringLiteral("cmd(5)")).isEnabled()) {
                boxes->Answer(vbYes);
                Click(form, QStringLiteral("cmd(6)"));
            }
            Click(form, QStringLiteral("cmd(10)"));
            PickFromHelp(QString::fromLatin1(c.Name));
            boxes->Answer(vbYes);
            Click(form, QStringLiteral("cmd(5)"));
            ASSERT_GE(boxes->Prompts().size(), 2u);
            EXPECT_TRUE(boxes->Prompts().back().startsWith(QLatin1String("Deletion Denied...")))
                << boxes->Prompts().join(u'|').toStdString();
            EXPECT_EQ(
                Count(QStringLiteral("select count(*) from %1").arg(QString::fromLatin1(c.Table))),
                1);
            boxes.reset();
            boxes = std::make_unique<BoxScript>();
            // Once no line names it, it goes.
            for (const char* table :
                 {"tbl_LoomsChallanMan", "tbl_LoomsChallanWithOutStkMan", "tbl_LoomsTakaReturnTrn"})
                Exec(QStringLiteral("delete from %1").arg(QString::fromLatin1(table)));
            boxes->Answer(vbYes);
            Click(form, QStringLiteral("cmd(5)"));
            EXPECT_EQ(
                Count(QStringLiteral("select count(*) from %1").arg(QString::fromLatin1(c.Table))),
                0);
            boxes.reset();
            boxes = std::make_unique<BoxScript>();
        }
    }

    // Accounts and qualities: every column of the taka tables that names one.
    const std::pair<const char*, bool> accountUses[] = {
        {"insert into tbl_LoomsChallanMan (SrNo, PartyCode, BrokerCode) values (1, 77, 0)", true},
        {"insert into tbl_LoomsChallanMan (SrNo, PartyCode, BrokerCode) values (1, 0, 77)", true},
        {"insert into tbl_LoomsChallanWithOutStkMan (SrNo, PartyCode) values (1, 77)", true},
        {"insert into tbl_LoomsChallanWithOutStkMan (SrNo, BrokerCode) values (1, 77)", true},
        {"insert into tbl_LoomsTakaReturnMan (SrNo, PartyCode) values (1, 77)", true},
        {"insert into tbl_LoomsChallanTrn (SrNo, RowNo, ItemCode) values (1, 1, 77)", false},
        {"insert into tbl_LoomsChallanWithOutStkTrn (SrNo, RowNo, ItemCode) values (1, 1, 77)",
         false},
        {"insert into tbl_LoomsTakaReturnTrn (SrNo, RowNo, ItemCode) values (1, 1, 77)", false},
    };
    for (const auto& [use, account] : accountUses) {
        SCOPED_TRACE(use);
        const auto& uses = account ? AccountUses() : ItemUses();
        EXPECT_FALSE(MasterInUse(Db(), uses, qlonglong(77)));
        Exec(QString::fromLatin1(use));
        EXPECT_TRUE(MasterInUse(Db(), uses, qlonglong(77)));
        for (const char* table :
             {"tbl_LoomsChallanMan", "tbl_LoomsChallanWithOutStkMan", "tbl_LoomsTakaReturnMan",
              "tbl_LoomsChallanTrn", "tbl_LoomsChallanWithOutStkTrn", "tbl_LoomsTakaReturnTrn"})
            Exec(QStringLiteral("delete from %1").arg(QString::fromLatin1(table)));
    }
}

} // namespace
