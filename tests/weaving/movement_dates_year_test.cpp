// A mill's quarter: its challans, dated as a mill dates them, pass the rule that nothing leaves
// before it came in when they are updated; a taka still in stock at the quarter's end and a beam
// of the store are refused on the day before they came in and stored on that day.
#include "GeneratedMillFixture.h"

#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "shell/globals/Selectors.h"
#include "weaving/common/MovementDates.h"
#include "weaving/despatch/frmLoomsBeamDespatchChallanEntry.h"
#include "weaving/despatch/frmLoomsChallanEntry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class MovedBeforeCameInInAQuarter : public GeneratedMillFixture
{
protected:
    void SetUp() override
    {
        GeneratedMillFixture::SetUp();
        ChallanStockMode = QStringLiteral("WithStock");
    }

    void NewMessages()
    {
        boxes.reset();
        boxes = std::make_unique<BoxScript>();
    }
    std::string Said() const { return boxes->Prompts().join(u'|').toStdString(); }
};

} // namespace

TEST_F(MovedBeforeCameInInAQuarter, TheQuartersChallansPassAndALateTakaOrBeamIsRefused)
{
    // The first and the last taka challan of the quarter, updated as they stand.
    auto& form = Open<frmLoomsChallanEntry>();
    for (const char* button : {"cmd(7)", "cmd(8)"}) {
        Click(form, QString::fromLatin1(button));
        const QString srNo = form.txtSrNo->text();
        ASSERT_FALSE(srNo.isEmpty());
        NewMessages();
        boxes->Answer(vbYes);
        Click(form, QStringLiteral("cmd(2)"));
        EXPECT_EQ(boxes->Prompts(), QStringList{QStringLiteral("Are You Sure?")}) << button;
    }

    // The taka in stock that came in last, despatched the day before it came in, then that day.
    const QList<QVariantMap> late =
        Entries("select TakaNo, TakaDate from qry_LoomsTakaStockReport where DespatchedSrNo is "
                "null and TakaDate <> '' order by TakaDate desc, TakaNo limit 1");
    ASSERT_EQ(late.size(), 1);
    const QString taka = late[0].value("TakaNo").toString();
    const QDate cameIn =
        QDate::fromString(late[0].value("TakaDate").toString().left(10), Qt::ISODate);
    const QVariant party = Value("select PartyCode from tbl_LoomsChallanMan limit 1");
    const qlonglong before = Count("select count(*) from tbl_LoomsChallanMan");
    for (const QDate& date : {cameIn.addDays(-1), cameIn}) {
        auto& challan = Open<frmLoomsChallanEntry>();
        Click(challan, QStringLiteral("cmd(0)"));
        challan.dtChallanDt->setDate(date);
        challan.txtPartyCode->setText(party.toString());
        challan.txtPartyName->setText(
            Value("select Name from tbl_AccountMaster where Code = ?", {party}).toString());
        challan.chkTakaNowise->setChecked(true);
        Focus(challan, QStringLiteral("txtTakaPrefix"));
        Press(Qt::Key_Return);
        challan.txtGridTextBox->selectAll();
        TypeKeys(taka);
        Press(Qt::Key_Return);
        NewMessages();
        if (date < cameIn)
            boxes->Answer(vbOK);
        Click(challan, QStringLiteral("cmd(1)"));
        if (date < cameIn) {
            EXPECT_EQ(boxes->Prompts(),
                      QStringList{CameInLaterMessage(QStringLiteral("Taka"), taka, cameIn) +
                                  QStringLiteral("\r\n\n")});
            EXPECT_EQ(Count("select count(*) from tbl_LoomsChallanMan"), before);
        } else {
            EXPECT_FALSE(challan.txtSrNo->text().isEmpty()) << Said();
            EXPECT_EQ(Count("select count(*) from tbl_LoomsChallanMan"), before + 1);
        }
    }

    // The store's beam GS4 came in on 17 June: the 16th is refused, the 17th stored.
    for (const QDate& date : {QDate(2024, 6, 16), QDate(2024, 6, 17)}) {
        auto& beams = Open<frmLoomsBeamDespatchChallanEntry>();
        ChallanVoucher& c = beams.Challan();
        if (Control<QPushButton>(beams, QStringLiteral("cmd(0)")).isEnabled())
            Click(beams, QStringLiteral("cmd(0)"));
        c.txtChallanNo->setText(QStringLiteral("BD2"));
        c.dtChallanDt->setDate(date);
        c.txtPartyCode->setText(party.toString());
        c.txtPartyName->setText(QStringLiteral("A PARTY"));
        beams.Lines().ClearGrid();
        const int row = beams.Lines().AddLine();
        const QStringList line = {"GS4", "10", "1000", "82.000", "2.000", "80.000"};
        c.MSHFlexGrid1->SetTextMatrix(row, 2, line.value(0));
        for (int i = 1; i < line.size(); ++i)
            c.MSHFlexGrid1->SetTextMatrix(row, 5 + i, line.value(i));
        beams.Lines().GridTotals();
        NewMessages();
        if (date.day() == 16)
            boxes->Answer(vbOK);
        Click(beams, QStringLiteral("cmd(1)"));
        EXPECT_EQ(Count("select count(*) from tbl_LoomsBeamDespChlTrn where BeamNo = 'GS4'"),
                  date.day() == 16 ? 0 : 1)
            << Said();
        if (date.day() == 16)
            EXPECT_EQ(boxes->Prompts(),
                      QStringList{CameInLaterMessage(QStringLiteral("Beam"), QStringLiteral("GS4"),
                                                     date.addDays(1)) +
                                  QStringLiteral("\r\n\n")});
    }
}
