// Every list a user opens to find an entry, opened as the user opens it over a weaving company
// that holds at least one record of each kind: each register's on-screen list ("&Editing Entry")
// in each of its orders and for a value of each of its particulars, its first row picked into its
// entry form, and each pick list of the pick-list dialog, by every key that shows it, narrowed by
// the first letter of its first row. No list may fail to read, show a message, come up empty or
// show a row it does not hold.
#include "MainWindowFixture.h"

#include "platform/db/Connection.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/MsgBox.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/HelpListCatalogue.h"
#include "shell/lookup/HelpListQuery.h"
#include "shell/lookup/frmHelp.h"
#include "shell/mainwindow/FormDirectory.h"
#include "support/FormDriver.h"
#include "support/MillYear.h"
#include "weaving/reports/OnLineLists.h"
#include "weaving/reports/frmOnLine.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

class ListsWalk : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        LogIn();
        GenerateMillYear(*CompanyConnection, {2, 15, YearStartDate, 1});
        AddWhatTheYearLacks(*CompanyConnection);
        // Every box is a fault of the walk: it is noted with the list that showed it.
        previous = SetBoxHandler([this](const ShownBox& box) {
            shown << where + QStringLiteral(": \"") + box.prompt + QLatin1Char('"');
            if (box.isInput)
                return BoxAnswer{vbCancel, {}, true};
            return BoxAnswer{BoxResults(box.buttons).first, {}, false};
        });
    }
    void TearDown() override
    {
        SetBoxHandler(previous);
        MainWindowFixture::TearDown();
    }

    // The kinds the generated year has no record of: doffs of a twisting machine, beams back from
    // and despatched to parties, takas received back, yarn and rolls despatched, and the
    // jobworker's loom its takas were woven on. Dated in the year, on the year's own masters.
    static void AddWhatTheYearLacks(Connection& db)
    {
        const QString day = YearStartDate.addDays(20).toString(Qt::ISODate);
        const QStringList statements = {
            "INSERT INTO tbl_LoomsJbwkLoomsMaster (Code, Name, PartyCode, TakaNoPrefix) VALUES "
            "(900, 'JL-1', 900, 'J')",
            "UPDATE tbl_LoomsJbwkTakaRecdTrn SET LoomCode = 900",
            "UPDATE tbl_LoomsJbwkBeamIssueTrn SET LoomCode = 900",
            "INSERT INTO tbl_LoomsTwistingMcMaster (Code, Name, FirmCode) VALUES (900, 'TFO-1', "
            "900)",
            "INSERT INTO tbl_LoomsTwistingDoffEntry (SrNo, DoffDt, TwistingMcCode, SZ, NoOfRolls, "
            "GrossWt, TareWt, NetWt, UnProductiveHrs) VALUES (1, :day, 900, 'S', 4, 40, 2, 38, "
            "'0.00')",
            "INSERT INTO tbl_LoomsJbwkBeamRecdMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
            "TotalTakas, TotalMtrs, TotalBeamPipes) VALUES (1, 'BR-1', :day, 900, 10, 1000, 1)",
            "INSERT INTO tbl_LoomsJbwkBeamRecdTrn (SrNo, RowNo, BeamNo, ItemCodeForYarn, LotNo, "
            "Denier, Ends, Takas, Mtrs, NetWt) VALUES (1, 1, 'PB-1', 901, 'PL1', '80', 4000, 10, "
            "1000, 80)",
            "INSERT INTO tbl_LoomsTakaReturnMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
            "ChallanMtrs) VALUES (1, 'TR-1', :day, 950, 100)",
            "INSERT INTO tbl_LoomsTakaReturnTrn (SrNo, RowNo, ItemCode, TakaNo, Mtrs, Wt, "
            "FirmCode, GradeCode) SELECT 1, 1, ItemCode, TakaNo, Mtrs, 9.5, 900, 1 FROM "
            "tbl_LoomsChallanTrn LIMIT 1",
            "INSERT INTO tbl_LoomsYarnDespChlMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
            "TotalCartons) VALUES (1, 'YD-1', :day, 950, 1)",
            "INSERT INTO tbl_LoomsYarnDespChlTrn (SrNo, RowNo, CartonNo) SELECT 1, 1, CartonNo "
            "FROM qry_LoomsYarnCartonWiseBal WHERE RetOrIssueDate IS NULL ORDER BY CartonNo "
            "DESC LIMIT 1",
            "INSERT INTO tbl_LoomsRollsDespChlEntry (SrNo, ChallanNo, ChallanDate, PartyCode, "
            "ItemCodeForYarn, GWt, TWt, NetWt, Rolls) VALUES (1, 'RD-1', :day, 950, 901, 22, 2, "
            "20, 4)",
            "INSERT INTO tbl_LoomsBeamDespChlMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
            "TotalBeamPipes) VALUES (1, 'BD-1', :day, 950, 1)",
            "INSERT INTO tbl_LoomsBeamDespChlTrn (SrNo, RowNo, BeamNo, Takas, Mtrs, NetWt) "
            "SELECT 1, 1, BeamNo, Takas, Length, NetWt FROM tbl_LoomsBeamEntry ORDER BY SrNo "
            "DESC LIMIT 1",
            "INSERT INTO tbl_LoomsJbwkRollsIssueEntry (SrNo, ChallanNo, ChallanDate, PartyCode, "
            "ItemCodeForYarn, GWt, TWt, NetWt, Rolls) VALUES (1, 'JR-1', :day, 900, 901, 11, 1, "
            "10, 2)",
            "INSERT INTO tbl_LoomsJbwkEmptyMaterialRecdEntry (SrNo, ChallanNo, ChallanDate, "
            "PartyCode, BeamPipes) VALUES (1, 'ER-1', :day, 900, 1)",
            // A beam still free: on no loom, at no jobworker, despatched to no one.
            "INSERT INTO tbl_LoomsBeamEntry (SrNo, BeamNo, LotNo, BeamRecdDate, BeamPosition, "
            "Ends, Length, Takas, NetWt, ItemCodeForYarn, ItemCodeForGrey, BeamCompleted) SELECT "
            "max(SrNo) + 1, 'FB-1', 'GL1', :day, 'Not Loaded', 4000, 1000, 10, 80, 901, 900, "
            "'NO' FROM tbl_LoomsBeamEntry",
            // The masters the year's entries name or the pick lists offer.
            "INSERT INTO tbl_AccountMaster (Code, Name, GrpCode) VALUES (960, 'GEN SUPPLIER', "
            "'6000')",
            "INSERT INTO tbl_AccItemRateMaster (SrNo, AccCode, ItemCode, SaleRate, PurchaseRate) "
            "VALUES (1, 950, 900, 12.5, 11)",
            "INSERT INTO tbl_ItemGroupMaster (Code, Name) VALUES (900, 'GEN FABRICS')",
            "INSERT INTO tbl_NarrationMaster (Code, Name) VALUES (900, 'AS PER BILL')",
            "INSERT INTO tbl_InvoiceDocumentTypeMaster (Code, Name) VALUES (900, 'TAX INVOICE')",
            "INSERT INTO tbl_DeptMaster (Code, Name) VALUES (900, 'WEAVING')",
            "INSERT OR REPLACE INTO tbl_LoomsGradeMaster (Code, Name) VALUES (1, 'A')",
            "INSERT INTO tbl_LoomsShadeGroupMaster (Code, Name) VALUES (900, 'PLAIN')",
            "INSERT INTO tbl_LoomsShadeMaster (ShadeCode, ShadeName, ShadeGroupCode) VALUES "
            "(900, 'WHITE', 900)",
        };
        for (const QString& sql : statements)
            db.Execute(sql,
                       sql.contains(QLatin1String(":day")) ? QVariantList{day} : QVariantList{});
    }

    // Opens the list's register as a user does, `choose` run on it, and presses "&Editing
    // Entry"; the rows the list shows (-1 when no list opened). With `pick`, Enter on its first
    // row hands it to its entry form.
    int OpenList(const QString& key, const OnLineList& list,
                 const std::function<void(Form&)>& choose, bool pick)
    {
        FormHost::DestroyAll();
        ProcessEvents();
        Form* report = OpenAsAUserDoes(QString::fromLatin1(list.ReportForm));
        if (!report)
            return -1;
        Settle(report);
        choose(*report);
        Focus(*report, QStringLiteral("cmdOnline"));
        Press(Qt::Key_Space);
        ProcessEvents();
        if (!frmOnLine::IsLoaded() || OnlineEditKey != key)
            return -1;
        FlexGrid& grid = *frmOnLine::Get().MSHFlexGrid1;
        const int rows = grid.Rows() - 1;
        // Every row shown is an entry's line: the list shows no row it does not hold, and no
        // row that shows nothing.
        if (grid.verticalHeader()->count() != grid.Rows())
            blankRows << where + QStringLiteral(": %1 rows shown for %2")
                                     .arg(grid.verticalHeader()->count() - 1)
                                     .arg(rows);
        for (int r = 1; r <= rows; ++r) {
            bool blank = true;
            for (int c = 1; c < grid.Cols() && blank; ++c)
                blank = grid.TextMatrix(r, c).trimmed().isEmpty();
            if (blank)
                blankRows << where + QStringLiteral(": row %1 of %2 is empty").arg(r).arg(rows);
        }
        if (pick && rows > 0) {
            grid.setFocus(Qt::OtherFocusReason);
            grid.SetRow(1);
            Press(Qt::Key_Return);
            ProcessEvents();
        }
        return rows;
    }

    static int Rows(const QString& table)
    {
        return CompanyConnection->Scalar(QStringLiteral("SELECT count(*) FROM ") + table).toInt();
    }

    QString where;
    QStringList shown;
    QStringList blankRows;
    BoxHandler previous;
};

TEST_F(ListsWalk, EveryRegistersOnScreenListOpensWithItsEntriesInEachOrder)
{
    QStringList faults;
    for (const QString& key : OnLineListKeys()) {
        const OnLineList& list = *FindOnLineList(key);
        for (const QString& table : list.Needs)
            if (Rows(table) == 0)
                faults << key + QStringLiteral(": the company holds no record of ") + table;
        for (const auto& [option, order] : list.Orders) {
            where = key + QStringLiteral(" in the order ") + QString::fromLatin1(option);
            const int rows = OpenList(
                key, list,
                [option](Form& report) {
                    if (*option)
                        Click(report, QString::fromLatin1(option));
                },
                true);
            if (rows <= 0)
                faults << where + (rows < 0 ? QStringLiteral(": no list opened")
                                            : QStringLiteral(": the list is empty"));
        }
        // A value of each particular narrows the list to the entries that hold it.
        for (const auto& [option, column] : list.Particulars) {
            if (!*option)
                continue;
            where = key + QStringLiteral(" for a value of ") + QString::fromLatin1(option);
            QString value;
            const int rows = OpenList(
                key, list,
                [option, &value](Form& report) {
                    Click(report, QString::fromLatin1(option));
                    auto* combo = report.findChild<DataCombo*>(QStringLiteral("dbcCombo1"));
                    // The particular's values as the user sees them when the list opens.
                    const QStringList values = combo ? OpenedList(*combo) : QStringList();
                    if (!values.isEmpty()) {
                        value = values.front();
                        combo->setEditText(value);
                    }
                },
                false);
            if (value.isEmpty())
                faults << where + QStringLiteral(": the particular offers no value");
            else if (rows <= 0)
                faults << where + QStringLiteral(" (") + value + QStringLiteral(")") +
                              (rows < 0 ? QStringLiteral(": no list opened")
                                        : QStringLiteral(": the list is empty"));
        }
    }
    FormHost::DestroyAll();
    ProcessEvents();
    faults << shown << blankRows;
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << Lines(faults);
}

TEST_F(ListsWalk, EveryPickListOpensWithItsRowsAndNarrowsByTyping)
{
    QStringList faults;
    for (const HelpList& list : HelpListCatalogue()) {
        for (const QString& key : list.Keys) {
            FormHost::DestroyAll();
            ProcessEvents();
            where = QStringLiteral("pick list ") + key;
            HelpListKey = key;
            frmHelp::Get().Show();
            ProcessEvents();
            // The lists of another program's file, and those that need their caller's values, are
            // read only where they are; the others list the company's records.
            const bool needsCaller = !list.RequiredParameters.isEmpty() ||
                                     list.Connection == HelpConnection::LinkedParty ||
                                     list.Where.contains(QLatin1String("= :"));
            if (!frmHelp::IsLoaded()) {
                if (!needsCaller)
                    faults << where + QStringLiteral(": the list did not open");
                continue;
            }
            frmHelp& help = frmHelp::Get();
            const FlexGrid& grid = Control<FlexGrid>(help, QStringLiteral("MSHFlexGrid1"));
            // Typing narrows by the list's filter column, which need not be the first shown.
            int typedColumn = 0;
            for (int c = 0; c < grid.Cols(); ++c)
                if (!list.FilterColumn.isEmpty() &&
                    grid.TextMatrix(0, c) == list.FilterColumn.section(u'.', -1))
                    typedColumn = c;
            const QString first =
                grid.Rows() > 1 ? grid.TextMatrix(1, typedColumn).trimmed() : QString();
            if (first.isEmpty()) {
                if (!needsCaller)
                    faults << where + QStringLiteral(": the list is empty");
                continue;
            }
            Focus(help, QStringLiteral("txt1"));
            TypeKeys(first.left(1));
            ProcessEvents();
            if (frmHelp::IsLoaded() && grid.Rows() < 2 && HelpFilterRequeries(list, CompanyType))
                faults << where + QStringLiteral(": typing \"") + first.left(1) +
                              QStringLiteral("\" lost its first row");
        }
    }
    FormHost::DestroyAll();
    ProcessEvents();
    faults << shown;
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << Lines(faults);
}

} // namespace
