// Beams with jobworkers: the jobworkers' looms, beams sent to them as exact rows, the loading that
// no removal, repick, delete or update of the issue may undo, and the one loading write path with
// its position rule held against two PCs.
#include "DespatchFixture.h"
#include "support/PickList.h"

#include "jobwork/JobworkBeams.h"
#include "jobwork/frmLoomsJobworkBeamIssueEntry.h"
#include "jobwork/frmLoomsJobworkBeamLoadedEntry.h"
#include "jobwork/frmLoomsJobworkBeamRecdEntry.h"
#include "jobwork/frmLoomsJobworkLoomsMaster.h"
#include "platform/db/Connection.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "shell/globals/Results.h"
#include "shell/lookup/LookupCallback.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class JobworkBeams : public DespatchFixture
{
protected:
    enum : qlonglong
    {
        kLoomA = 1,
        kLoomB = 2,
    };

    void SetUp() override
    {
        DespatchFixture::SetUp();
        AddBeam(QStringLiteral("BM-1"), 1000, 200.5, 10);
        AddBeam(QStringLiteral("BM-2"), 950.5, 0, 8);
        AddBeam(QStringLiteral("BM-3"), 800, 150, 6);
        AddBeam(QStringLiteral("BM-LOOM"), 700, 140, 6, QStringLiteral("Lower Beam"));
        Exec(QStringLiteral("insert into tbl_LoomsMaster (Code, Name) values (1, 'L-1')"));
        Exec(QStringLiteral("insert into tbl_LoomsJbwkLoomsMaster (Code, Name, PartyCode, "
                            "TakaNoPrefix) values (1, 'JA-1', ?, 'K'), (2, 'JA-2', ?, 'K')"),
             {kParty, kParty});
    }

    using Issue = frmLoomsJobworkBeamIssueEntry;

    // A new challan to the jobworker with lines put straight into the grid: beam, takas, metres,
    // gross, tare, net.
    void Fill(Issue& form, const QString& challanNo, const std::vector<QStringList>& lines)
    {
        ChallanVoucher& c = form.Challan();
        c.txtChallanNo->setText(challanNo);
        c.txtPartyCode->setText(QString::number(kParty));
        c.txtPartyName->setText(QStringLiteral("ALPHA TRADERS"));
        form.Lines().ClearGrid();
        for (const QStringList& l : lines) {
            const int row = form.Lines().AddLine();
            FlexGrid& grid = *c.MSHFlexGrid1;
            grid.SetTextMatrix(row, 2, l.value(0));
            for (int i = 1; i < l.size(); ++i)
                grid.SetTextMatrix(row, 5 + i, l.value(i));
        }
        form.Lines().GridTotals();
    }

    QString Load(const QString& beam, qlonglong loom, const QString& position,
                 bool completed = false, Connection* on = nullptr)
    {
        return LoadJobworkBeam(on ? *on : Db(), {.BeamNo = beam,
                                                 .LoomCode = loom,
                                                 .LoomName = QStringLiteral("JA"),
                                                 .LoadedDate = QDate(2024, 6, 1),
                                                 .Position = position,
                                                 .Completed = completed});
    }

    // Sends BM-1 and BM-2 on challan 1 through the form.
    Issue& SendTwo()
    {
        auto& form = Open<Issue>();
        Fill(form, QStringLiteral("J-1"),
             {{"BM-1", "10", "1000.00", "210.000", "9.500", "200.500"},
              {"BM-2", "8", "950.50", "25.500", "3.250", "22.250"}});
        Click(form, QStringLiteral("cmd(1)"));
        EXPECT_EQ(form.Challan().txtSrNo->text(), QStringLiteral("1"))
            << boxes->Prompts().join('|').toStdString();
        return form;
    }
};

TEST_F(JobworkBeams, TheLoomsMasterKeepsOneNumberAmongOwnAndJobworkLooms)
{
    Exec(QStringLiteral("delete from tbl_LoomsJbwkLoomsMaster"));
    auto& form = Open<frmLoomsJobworkLoomsMaster>();
    EXPECT_EQ(form.Caption(), QStringLiteral("Looms Master (Jobwork)"));
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(boxes->Prompts().value(0),
              QStringLiteral("Loom No. Not Entered...\r\n\nParty Not Entered...\r\n\n"));

    // Each case: number typed, then the message (empty: saved).
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("l-1"), QStringLiteral("This Loom No. Already Exists In Looms Master...")},
        {QStringLiteral("JB-1"), QString()},
        {QStringLiteral(" jb-1 "), QStringLiteral("This Loom No. Already Exists...")},
    };
    for (const auto& [number, message] : cases) {
        if (Control<QPushButton>(form, "cmd(0)").isEnabled())
            Click(form, QStringLiteral("cmd(0)"));
        form.txtName->setText(number);
        form.PartyPicked(QString::number(kParty), QStringLiteral("ALPHA TRADERS"));
        form.txtTakaNoPrefix->setText(QStringLiteral("K"));
        const auto shown = boxes->Shown().size();
        Click(form, QStringLiteral("cmd(1)"));
        if (message.isEmpty()) {
            EXPECT_EQ(form.txtCode->text(), QStringLiteral("1")) << number.toStdString();
        } else {
            ASSERT_GT(boxes->Shown().size(), shown);
            EXPECT_EQ(boxes->Shown().back().prompt, message + MsgLineBreak) << number.toStdString();
        }
    }
    EXPECT_EQ(Rows(QStringLiteral("select * from tbl_LoomsJbwkLoomsMaster")),
              (QList<QVariantMap>{
                  {{"Code", 1}, {"Name", "JB-1"}, {"PartyCode", kParty}, {"TakaNoPrefix", "K"}}}));
    // The own looms master refuses the jobwork number the same way.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from qry_LoomsJbwkLoomsMaster where "
                                   "PartyName = 'ALPHA TRADERS'")),
              1);
}

TEST_F(JobworkBeams, ALoomABeamWasLoadedOnIsNotDeleted)
{
    SendTwo();
    ASSERT_EQ(Load(QStringLiteral("BM-1"), kLoomA, QStringLiteral("Lower Beam")), QString());
    auto& form = Open<frmLoomsJobworkLoomsMaster>();
    ASSERT_EQ(form.txtCode->text(), QStringLiteral("1"));
    const qsizetype mark = boxes->Shown().size();
    boxes->Answer(vbYes);
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(5)"));
    // The question first, then the refusal with what holds the loom.
    EXPECT_EQ(boxes->Prompts().mid(mark),
              (QStringList{QStringLiteral("Are you sure..?"),
                           QStringLiteral("Deletion Denied...\r\nExists In Beam Loaded Entry "
                                          "(Jobwork)...\r\n")}));
    EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Looms Master (Jobwork)"));
    EXPECT_EQ(boxes->Shown().back().icon, vbCritical);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsJbwkLoomsMaster")), 2);
}

TEST_F(JobworkBeams, AChallanIsStoredWithItsBeamsNotYetLoaded)
{
    SendTwo();
    const auto man = Rows(QStringLiteral("select * from tbl_LoomsJbwkBeamIssueMan"));
    ASSERT_EQ(man.size(), 1);
    EXPECT_EQ(man[0], (QVariantMap{{"SrNo", 1},
                                   {"ChallanNo", "J-1"},
                                   {"ChallanDate", QDate::currentDate().toString(Qt::ISODate)},
                                   {"PartyCode", kParty},
                                   {"TotalTakas", 18.0},
                                   {"TotalMtrs", 1950.5},
                                   {"TotalGWt", 235.5},
                                   {"TotalTWt", 12.75},
                                   {"TotalNetWt", 222.75},
                                   {"TotalPoothas", 0.0},
                                   {"TotalBeamPipes", 2},
                                   {"Remarks", ""}}));
    const auto lines =
        Rows(QStringLiteral("select * from tbl_LoomsJbwkBeamIssueTrn order by RowNo"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1], (QVariantMap{{"SrNo", 1},
                                     {"RowNo", 2},
                                     {"BeamNo", "BM-2"},
                                     {"Takas", 8.0},
                                     {"Mtrs", 950.5},
                                     {"GWt", 25.5},
                                     {"TWt", 3.25},
                                     {"NetWt", 22.25},
                                     {"Poothas", 0.0},
                                     {"Remarks", ""},
                                     {"LoomCode", QVariant()},
                                     {"BeamLoadedDate", QVariant()},
                                     {"BeamPosition", ""},
                                     {"BeamCompleted", ""},
                                     {"CarriedFromLastYear", QVariant()}}));
    // The beam register names the jobworker and the challan's date, so neither free-beam list
    // offers the beams and the register's "with jobworker" selection finds them.
    const auto register_ = Rows(
        QStringLiteral("select BeamNo, JbwkBeamIssuePartyCode, JbwkBeamIssueChallanDate from "
                       "qry_LoomsBeamRegister where BeamNo in ('BM-1', 'BM-3') order by BeamNo"));
    ASSERT_EQ(register_.size(), 2);
    EXPECT_EQ(register_[0].value("JbwkBeamIssuePartyCode").toLongLong(), kParty);
    EXPECT_EQ(register_[0].value("JbwkBeamIssueChallanDate").toString(),
              QDate::currentDate().toString(Qt::ISODate));
    EXPECT_TRUE(register_[1].value("JbwkBeamIssuePartyCode").isNull());
    EXPECT_TRUE(register_[1].value("JbwkBeamIssueChallanDate").isNull());
}

TEST_F(JobworkBeams, ABeamIsSentOnlyFromTheMill)
{
    Exec(QStringLiteral("insert into tbl_LoomsBeamDespChlMan (SrNo, ChallanNo, PartyCode) values "
                        "(1, 'D-1', ?)"),
         {kOtherParty});
    Exec(QStringLiteral("insert into tbl_LoomsBeamDespChlTrn (SrNo, RowNo, BeamNo) values "
                        "(1, 1, 'BM-3')"));
    SendTwo();
    auto& form = Open<Issue>();
    if (Control<QPushButton>(form, "cmd(0)").isEnabled())
        Click(form, QStringLiteral("cmd(0)"));
    Fill(form, QStringLiteral("J-2"),
         {{"bm-1", "10", "1000.00", "0", "0", "1.000"},
          {"BM-3", "6", "800.00", "0", "0", "150.000"},
          {"BM-LOOM", "6", "700.00", "0", "0", "140.000"},
          {"BM-LOOM", "6", "700.00", "0", "0", "140.000"}});
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(boxes->Shown().back().prompt,
              QStringLiteral("This Beam No. Has Already Been Issued...\r\n\n"
                             "This Beam No. Has Already Been Despatched...\r\n\n"
                             "This Beam No. Is Loaded On A Loom...\r\n\n"
                             "This Beam No. Already Exists (In the Grid)...\r\n\n"
                             "This Beam No. Is Loaded On A Loom...\r\n\n"
                             "This Beam No. Already Exists (In the Grid)...\r\n\n"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsJbwkBeamIssueMan")), 1);
}

// Once the jobworker has loaded a beam its line stays: no removal, no other beam on it, no
// delete of the challan, no update that drops it; an update writes back the loading as it stands
// when it writes, even one another PC saved after the challan was shown.
TEST_F(JobworkBeams, ALoadedBeamKeepsItsLineAndItsLoading)
{
    auto& form = SendTwo();
    auto other = OtherPc();
    FlexGrid& grid = *form.Challan().MSHFlexGrid1;
    const QString loaded =
        QStringLiteral("This Beam No. Has Already Beam Loaded By The Jobworker...\r\n");

    // The other PC loads BM-1 while this one answers the update's question: the update writes
    // the loading back as it stands.
    grid.SetTextMatrix(1, 12, QStringLiteral("changed"));
    boxes->Answer(vbYes, [&] {
        EXPECT_EQ(
            Load(QStringLiteral("BM-1"), kLoomA, QStringLiteral("Lower Beam"), false, other.get()),
            QString());
    });
    Click(form, QStringLiteral("cmd(2)"));
    const auto lines = Rows(QStringLiteral("select BeamNo, Remarks, LoomCode, BeamLoadedDate, "
                                           "BeamPosition, BeamCompleted from "
                                           "tbl_LoomsJbwkBeamIssueTrn order by RowNo"));
    ASSERT_EQ(lines.size(), 2) << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(lines[0], (QVariantMap{{"BeamNo", "BM-1"},
                                     {"Remarks", "changed"},
                                     {"LoomCode", kLoomA},
                                     {"BeamLoadedDate", "2024-06-01"},
                                     {"BeamPosition", "Lower Beam"},
                                     {"BeamCompleted", "NO"}}));

    // The loaded line: no removal, no other beam picked on it, no delete of the challan.
    grid.SetRow(1);
    grid.SetCol(2);
    boxes->Answer(vbOK);
    EXPECT_FALSE(form.Lines().DeleteCurrentLineAsked());
    EXPECT_EQ(boxes->Shown().back().prompt, QStringLiteral("Deletion Denied...\r\n") + loaded);
    boxes->Answer(vbOK);
    form.Challan().EnterOnColumn(2);
    EXPECT_EQ(boxes->Shown().back().prompt,
              QStringLiteral("Cannot Change Beam No...\r\n") + loaded);
    const qsizetype mark = boxes->Shown().size();
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(5)"));
    // Refused before the question, titled with the challan's message title.
    EXPECT_EQ(boxes->Prompts().mid(mark),
              QStringList{QStringLiteral("Deletion Denied...\r\n") + loaded});
    EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Beam Issue Entry (Jobwork)"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsJbwkBeamIssueTrn")), 2);

    // An unloaded beam (all four Null) comes back from an update as a beam just sent.
    EXPECT_EQ(UnloadJobworkBeam(Db(), QStringLiteral("BM-1")), QString());
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(Rows(QStringLiteral("select LoomCode, BeamLoadedDate, BeamPosition, BeamCompleted "
                                  "from tbl_LoomsJbwkBeamIssueTrn where BeamNo = 'BM-1'")),
              (QList<QVariantMap>{{{"LoomCode", QVariant()},
                                   {"BeamLoadedDate", QVariant()},
                                   {"BeamPosition", ""},
                                   {"BeamCompleted", ""}}}));

    // A line removed on screen while another PC loads its beam: the update is refused whole.
    form.Lines().DeleteLine(2);
    boxes->Answer(vbYes, [&] {
        EXPECT_EQ(
            Load(QStringLiteral("BM-2"), kLoomB, QStringLiteral("Lower Beam"), false, other.get()),
            QString());
    });
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(boxes->Shown().back().prompt, QStringLiteral("BM-2 : ") + loaded);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsJbwkBeamIssueTrn")), 2);
}

// A loaded beam picked from the list shows its own loading date (the list shows it in the short
// date format), and Load Beam, pressed to change its Bhiran tick, writes that date back.
TEST_F(JobworkBeams, APickedLoadedBeamKeepsItsLoadingDate)
{
    SendTwo();
    ASSERT_EQ(Load(QStringLiteral("BM-1"), kLoomA, QStringLiteral("Middle Beam")), QString());
    auto& form = Open<frmLoomsJobworkBeamLoadedEntry>();
    Click(form, QStringLiteral("cmdGetBeamNo"));
    PickFromHelp(QStringLiteral("BM-1"));
    ASSERT_EQ(form.txtBeamNo->text(), QStringLiteral("BM-1"));
    EXPECT_EQ(form.dtBeamLoadedDt->date(), QDate(2024, 6, 1));
    EXPECT_EQ(form.cboBeamPosition->currentText(), QStringLiteral("Middle Beam"));
    form.chkBeamCompleted->setChecked(true);
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmdLoadBeam"));
    ASSERT_FALSE(boxes->Shown().empty());
    EXPECT_EQ(boxes->Shown().back().prompt,
              QStringLiteral("This Beam Has Been Loaded / Updated..."));
    EXPECT_EQ(Rows(QStringLiteral("select LoomCode, BeamLoadedDate, BeamPosition, BeamCompleted "
                                  "from tbl_LoomsJbwkBeamIssueTrn where BeamNo = 'BM-1'")),
              (QList<QVariantMap>{{{"LoomCode", kLoomA},
                                   {"BeamLoadedDate", "2024-06-01"},
                                   {"BeamPosition", "Middle Beam"},
                                   {"BeamCompleted", "YES"}}}));

    // A beam never loaded comes with today's date.
    Click(form, QStringLiteral("cmdGetBeamNo"));
    PickFromHelp(QStringLiteral("BM-2"));
    ASSERT_EQ(form.txtBeamNo->text(), QStringLiteral("BM-2"));
    EXPECT_EQ(form.dtBeamLoadedDt->date(), QDate::currentDate());
    EXPECT_EQ(form.cboBeamPosition->currentText(), QStringLiteral("Lower Beam"));
}

TEST_F(JobworkBeams, OneUnfinishedBeamStandsAtALoomPosition)
{
    SendTwo();
    auto other = OtherPc();
    struct Case
    {
        const char* beam;
        qlonglong loom;
        const char* position;
        bool completed;
        QString refused;
    };
    const QString br = MsgLineBreak;
    const Case cases[] = {
        {"BM-1", kLoomA, "Not Loaded", false, "Beam Position Not Entered..." + br},
        {"BM-9", kLoomA, "Lower Beam", false,
         "This Beam No. Has Not Been Sent To A Jobworker..." + br},
        {"BM-1", kLoomA, "Lower Beam", false, {}},
        // Two PCs, one position: the second is refused, naming the beam already there.
        {"BM-2", kLoomA, "Lower Beam", false,
         "This Loom Is ALready Loaded With Beam No. BM-1 At This Beam Position" + br},
        {"BM-2", kLoomA, "Top Beam", false, {}},
        // The same beam again at its own position: its finished flag changes.
        {"BM-1", kLoomA, "Lower Beam", true, {}},
        // A finished beam leaves its position free.
        {"BM-2", kLoomA, "Lower Beam", false, {}},
    };
    bool onOther = false;
    for (const Case& c : cases) {
        EXPECT_EQ(Load(QString::fromLatin1(c.beam), c.loom, QString::fromLatin1(c.position),
                       c.completed, onOther ? other.get() : nullptr),
                  c.refused)
            << c.beam << " " << c.position;
        onOther = !onOther;
    }
    EXPECT_EQ(Rows(QStringLiteral("select BeamNo, LoomCode, BeamPosition, BeamCompleted from "
                                  "tbl_LoomsJbwkBeamIssueTrn order by BeamNo")),
              (QList<QVariantMap>{
                  {{"BeamNo", "BM-1"},
                   {"LoomCode", kLoomA},
                   {"BeamPosition", "Lower Beam"},
                   {"BeamCompleted", "YES"}},
                  {{"BeamNo", "BM-2"},
                   {"LoomCode", kLoomA},
                   {"BeamPosition", "Lower Beam"},
                   {"BeamCompleted", "NO"}},
              }));
    // Unloading a beam that was never sent says so instead of reporting success.
    EXPECT_EQ(UnloadJobworkBeam(Db(), QStringLiteral("BM-9")),
              QStringLiteral("This Beam No. Has Not Been Sent To A Jobworker...") + br);
}

// Beams the jobworker prepared: typed numbers of his own, the yarn from its list, net weight
// following gross and tare, stored exactly; refused when an own beam or another received line has
// the number.
TEST_F(JobworkBeams, BeamsReceivedAreTypedAndStoredLineByLine)
{
    auto& form = Open<frmLoomsJobworkBeamRecdEntry>();
    ChallanVoucher& c = form.Challan();
    EXPECT_TRUE(c.txtChallanNo->text().isEmpty());
    EXPECT_FALSE(c.cmdInvoice->isVisibleTo(&form));
    form.PartyPicked(QString::number(kParty), QStringLiteral("ALPHA TRADERS"));
    ASSERT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
    boxes->Answer(vbOK);
    Press(Qt::Key_Return);
    EXPECT_EQ(boxes->Shown().back().prompt, QStringLiteral("Beam No. Not Entered..."));
    TypeKeys(QStringLiteral("JB-7 "));
    Press(Qt::Key_Return);
    FlexGrid& grid = *c.MSHFlexGrid1;
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("JB-7"));
    ASSERT_EQ(grid.Col(), 4);
    form.ColumnPicked(QStringLiteral("LoomsJobworkBeamRecdEntryYarn"),
                      LookupPick{{QStringLiteral("VISCOSE 120"), QString::number(kOtherYarn)}});
    ASSERT_EQ(grid.Col(), 5);
    for (const char* typed : {"LT-2", "120", "3200", "12", "1500.5", "80", "5.5"}) {
        TypeKeys(QString::fromLatin1(typed));
        Press(Qt::Key_Return);
    }
    // Gross then tare: the net follows each.
    EXPECT_EQ(grid.TextMatrix(1, 12), QStringLiteral("74.500"));
    EXPECT_EQ(c.txtGridTextBox->text(), QStringLiteral("74.500"));
    Press(Qt::Key_Return);
    TypeKeys(QStringLiteral("3"));
    Press(Qt::Key_Return);
    boxes->Answer(vbNo); // Add Another Beam...?
    Press(Qt::Key_Return);
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(c.txtSrNo->text(), QStringLiteral("1")) << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(Rows(QStringLiteral("select * from tbl_LoomsJbwkBeamRecdTrn")),
              (QList<QVariantMap>{{{"SrNo", 1},
                                   {"RowNo", 1},
                                   {"BeamNo", "JB-7"},
                                   {"ItemCodeForYarn", kOtherYarn},
                                   {"LotNo", "LT-2"},
                                   {"Denier", "120"},
                                   {"Ends", 3200.0},
                                   {"Takas", 12.0},
                                   {"Mtrs", 1500.5},
                                   {"GWt", 80.0},
                                   {"TWt", 5.5},
                                   {"NetWt", 74.5},
                                   {"Poothas", 3.0},
                                   {"Remarks", ""}}}));
    EXPECT_EQ(Value(QStringLiteral("select TotalNetWt from tbl_LoomsJbwkBeamRecdMan")).toDouble(),
              74.5);

    // An own beam's number, the number of another received line, no yarn.
    Click(form, QStringLiteral("cmd(0)"));
    form.PartyPicked(QString::number(kParty), QStringLiteral("ALPHA TRADERS"));
    form.Lines().ClearGrid();
    for (const char* beam : {"BM-1", "jb-7"}) {
        const int row = form.Lines().AddLine();
        grid.SetTextMatrix(row, 2, QString::fromLatin1(beam));
        grid.SetTextMatrix(row, 3, QString::number(kYarn));
        grid.SetTextMatrix(row, 8, QStringLiteral("5"));
        grid.SetTextMatrix(row, 9, QStringLiteral("100.00"));
        grid.SetTextMatrix(row, 12, QStringLiteral("9.000"));
    }
    grid.SetTextMatrix(2, 3, QString());
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(boxes->Shown().back().prompt,
              QStringLiteral("This Beam No. Already Exists In Beam Entry...\r\n\n"
                             "Yarn Not Entered...  Row No. = 2\r\n\n"
                             "This Beam No. Has Already Been Received...\r\n\n"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsJbwkBeamRecdMan")), 1);
}

} // namespace
