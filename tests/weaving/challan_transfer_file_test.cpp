// The challan transfer file between two companies: the copy writes the period's despatched takas
// by name, in taka order, numbered, replacing an earlier copy, and carries the file to the picked
// folder; the receiving company's taka received entry restores them as lines with its own codes,
// reading the picked file in place, and stops at a taka it cannot take.
#include "DespatchFixture.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/AppSettings.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FileLists.h"
#include "platform/ui/FlexGrid.h"
#include "shell/data/ConnectStrings.h"
#include "shell/globals/Company.h"
#include "support/CompanyFixture.h"
#include "weaving/despatch/common/ChallanTransferFile.h"
#include "weaving/despatch/frmLoomsChallanEntry.h"
#include "weaving/despatch/frmLoomsChallanTransferToAnotherCmp.h"
#include "weaving/despatch/frmLoomsChallanTransferUlitityRestore.h"
#include "weaving/despatch/frmLoomsChallanTransferUtilityCopy.h"
#include "weaving/despatch/frmLoomsTakaReturnEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>

namespace {

class ChallanTransferFile : public DespatchFixture
{
protected:
    void SetUp() override
    {
        DespatchFixture::SetUp();
        // This company: three firms (the lowest code is the first), a grade and a shade in a
        // group; its own despatched takas T1 and T2.
        Exec(QStringLiteral("insert into tbl_LoomsFirmMaster (Code, Name) values (3, 'C MILL'), "
                            "(1, 'A MILL'), (2, 'B MILL')"));
        Exec(QStringLiteral("insert into tbl_LoomsGradeMaster (Code, Name) values (7, 'FRESH')"));
        Exec(QStringLiteral("insert into tbl_LoomsShadeGroupMaster (Code, Name) values (1, "
                            "'REDS')"));
        Exec(QStringLiteral("insert into tbl_LoomsShadeMaster (ShadeCode, ShadeName, "
                            "ShadeGroupCode) values (9, 'RUBY', 1)"));
        AddSentTakas(Db(), kGrey, 7, 9, {"T2", "T1"}, "2024-06-01");
    }

    // Opening takas of the item, grade and shade (0: none), all on one challan of that date.
    static void AddSentTakas(Connection& db, qlonglong item, int grade, int shade,
                             const QStringList& takas, const char* date)
    {
        const qlonglong srNo =
            db.Scalar(QStringLiteral("select coalesce(max(SrNo), 0) + 1 from tbl_LoomsChallanMan"))
                .toLongLong();
        db.Execute(QStringLiteral("insert into tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, "
                                  "PartyCode, BrokerCode) values (?, ?, ?, 101, 0)"),
                   {srNo, QString::number(srNo), QString::fromLatin1(date)});
        int row = 0;
        for (const QString& taka : takas) {
            db.Execute(QStringLiteral("insert into tbl_LoomsTakaOpBal (SrNo, TakaNo, ItemCode, "
                                      "Mtrs, Wt, FirmCode, GradeCode, DesignNo, ShadeCode) values "
                                      "((select coalesce(max(SrNo), 0) + 1 from "
                                      "tbl_LoomsTakaOpBal), ?, ?, 41.5, 6.25, 1, ?, 'D-1', ?)"),
                       {taka, item, grade, shade});
            db.Execute(QStringLiteral("insert into tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, "
                                      "ItemCode, Mtrs, Wt, Rate, Amount, Remarks) values (?, ?, ?, "
                                      "?, 41.5, 6.25, 20, 830, 'rm')"),
                       {srNo, ++row, taka, item});
        }
    }

    // The sending company DEF: the grey, grade and shade under other codes and in other cases;
    // K2 and K1 despatched in June (K2 without shade), K3 in August.
    std::shared_ptr<Connection> MakeSender()
    {
        MakeCompanyFile(QStringLiteral("DEF"));
        auto def = OpenCompanyFile(QStringLiteral("DEF"));
        def->Execute(QStringLiteral("insert into tbl_ItemMaster (Code, Name) values (601, 'woven "
                                    "grey 44')"));
        def->Execute(QStringLiteral("insert into tbl_LoomsGradeMaster (Code, Name) values (3, "
                                    "'fresh')"));
        def->Execute(QStringLiteral("insert into tbl_LoomsShadeMaster (ShadeCode, ShadeName) "
                                    "values (4, 'ruby')"));
        AddSentTakas(*def, 601, 3, 4, {"K1"}, "2024-06-03");
        AddSentTakas(*def, 601, 3, 0, {"K2"}, "2024-06-02");
        AddSentTakas(*def, 601, 3, 4, {"K3"}, "2024-08-01");
        return def;
    }

    // A transfer file of DEF's June takas, in a folder of its own.
    QString SenderFile()
    {
        auto def = MakeSender();
        const QString folder = Home() + QStringLiteral("/usb");
        QDir().mkpath(folder);
        const QString file = folder + QStringLiteral("/TT.Ruvo");
        EXPECT_TRUE(CopyTransferFile(TransferWorkingFile(), file));
        Connection transfer;
        transfer.Open(JetConnectString(file, AppSettings::DbPassword()));
        EXPECT_EQ(WriteTransferFile(*def, transfer, QDate(2024, 6, 1), QDate(2024, 6, 30), true),
                  2);
        return file;
    }

    static QList<QVariantMap> FileRows(const QString& file)
    {
        Connection c;
        c.OpenForReading(JetConnectString(file, AppSettings::DbPassword()));
        Recordset rs;
        rs.Open(QStringLiteral("select TempTableRowNo, TakaNo, ItemName, Mtrs, GradeName, "
                               "DesignNo, ShadeName, Remarks from tbl_LoomsChlTransferUtility "
                               "order by TempTableRowNo"),
                c);
        QList<QVariantMap> rows;
        while (!rs.Eof()) {
            QVariantMap row;
            for (int i = 0; i < rs.FieldCount(); ++i)
                row.insert(rs.Fields(i).Name(), rs.Fields(i).Value());
            rows << row;
            rs.MoveNext();
        }
        return rows;
    }

    static QStringList GridColumn(const FlexGrid& grid, int col)
    {
        QStringList cells;
        for (int r = 1; r < grid.Rows(); ++r)
            cells << grid.TextMatrix(r, col);
        return cells;
    }
};

} // namespace

TEST_F(ChallanTransferFile, TheCopyCarriesThePeriodsTakasToThePickedFolder)
{
    AddSentTakas(Db(), kGrey, 7, 0, {"T9"}, "2024-09-01");
    auto& form = Open<frmLoomsChallanTransferUtilityCopy>();
    EXPECT_EQ(form.Caption(), QStringLiteral("Challan Transfer Utility (Copy)"));
    EXPECT_TRUE(form.optEffectInStk->isChecked());
    EXPECT_TRUE(form.txtCopyFilePath->text().isEmpty());
    EXPECT_EQ(form.dtFrom->date(), QDate::currentDate());

    // Nothing chosen: the collected refusals, nothing written.
    form.dtFrom->setDate(QDate(2024, 7, 1));
    form.dtTo->setDate(QDate(2024, 6, 1));
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmdTransfer"));
    EXPECT_EQ(boxes->Prompts().value(0),
              QStringLiteral("(To Date) cannot be Lesser than (From Date)...\r\n\nPath Not "
                             "Defined Where The File Has To Be Copied...\r\n\n"));

    const QString folder = Home() + QStringLiteral("/usb");
    QDir().mkpath(folder);
    form.Pick.Dir1->SetPath(folder);
    const QString target = QDir(folder).filePath(QStringLiteral("TT.Ruvo"));
    EXPECT_EQ(form.txtCopyFilePath->text(), target);
    form.dtFrom->setDate(QDate(2024, 6, 1));
    form.dtTo->setDate(QDate(2024, 6, 30));
    boxes.reset();
    boxes = std::make_unique<BoxScript>();
    Click(form, QStringLiteral("cmdTransfer"));
    EXPECT_EQ(boxes->Prompts(),
              (QStringList{QStringLiteral("Sucessfully Copied 2 Takas In The File (TT.Ruvo)..."),
                           QStringLiteral("File Has been Successfully Copied To The Path\r\n\n") +
                               target}));
    const QList<QVariantMap> rows = FileRows(target);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value("TakaNo").toString(), QStringLiteral("T1"));
    EXPECT_EQ(rows[1].value("TakaNo").toString(), QStringLiteral("T2"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(rows[i].value("TempTableRowNo").toInt(), i + 1);
        EXPECT_EQ(rows[i].value("ItemName").toString(), QStringLiteral("WOVEN GREY 44"));
        EXPECT_DOUBLE_EQ(rows[i].value("Mtrs").toDouble(), 41.5);
        EXPECT_EQ(rows[i].value("GradeName").toString(), QStringLiteral("FRESH"));
        EXPECT_EQ(rows[i].value("DesignNo").toString(), QStringLiteral("D-1"));
        EXPECT_EQ(rows[i].value("ShadeName").toString(), QStringLiteral("RUBY"));
        EXPECT_EQ(rows[i].value("Remarks").toString(), QStringLiteral("rm"));
    }
    // A second copy replaces the rows, never appends.
    form.dtFrom->setDate(QDate(2024, 9, 1));
    form.dtTo->setDate(QDate(2024, 9, 30));
    Click(form, QStringLiteral("cmdTransfer"));
    const QList<QVariantMap> again = FileRows(target);
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again[0].value("TakaNo").toString(), QStringLiteral("T9"));
    EXPECT_EQ(again[0].value("TempTableRowNo").toInt(), 1);
    EXPECT_TRUE(again[0].value("ShadeName").toString().isEmpty());
    // A period without takas: the working file emptied, the copy at the target left alone.
    form.dtFrom->setDate(QDate(2024, 10, 1));
    form.dtTo->setDate(QDate(2024, 10, 31));
    Click(form, QStringLiteral("cmdTransfer"));
    EXPECT_EQ(boxes->Prompts().back(),
              QStringLiteral("There are No Takas For The Given Period..."));
    EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Looms Challan Transfer Utility (Copy)"));
    EXPECT_EQ(FileRows(TransferWorkingFile()).size(), 0);
    EXPECT_EQ(FileRows(target).size(), 1);
    // The program folder itself as the target: the file is copied onto itself, whole.
    form.Pick.Dir1->SetPath(Home());
    form.dtFrom->setDate(QDate(2024, 6, 1));
    form.dtTo->setDate(QDate(2024, 6, 30));
    Click(form, QStringLiteral("cmdTransfer"));
    EXPECT_TRUE(boxes->Prompts().back().startsWith(QLatin1String("File Has been Successfully")));
    EXPECT_EQ(FileRows(TransferWorkingFile()).size(), 2);
}

TEST_F(ChallanTransferFile, TheRestoreTakesEveryTakaUnderThisCompanysCodes)
{
    const QString file = SenderFile();
    const QByteArray before = [&] {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    auto& entry = Open<frmLoomsTakaReturnEntry>();
    // The picker: another file name is refused even when it is a transfer file.
    QFile::copy(file, Home() + QStringLiteral("/usb/copy.Ruvo"));
    Click(entry, QStringLiteral("cmdTransferUtilityRestore"));
    ASSERT_TRUE(frmLoomsChallanTransferUlitityRestore::IsLoaded());
    auto& picker = frmLoomsChallanTransferUlitityRestore::Get();
    picker.Pick.Dir1->SetPath(Home() + QStringLiteral("/usb"));
    auto pick = [&picker](const QString& name) {
        const auto found = picker.Pick.File1->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        picker.Pick.File1->setCurrentItem(found.first());
    };
    pick(QStringLiteral("copy.Ruvo"));
    EXPECT_TRUE(picker.txtRestoreFilePath->text().endsWith(QLatin1String("/usb/copy.Ruvo")));
    boxes->Answer(vbOK);
    Click(picker, QStringLiteral("cmdProceed"));
    EXPECT_EQ(boxes->Prompts().value(0), QStringLiteral("Proper File Not Selected..."));
    EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Restore Utility"));
    EXPECT_EQ(entry.Lines().LineCount(), 0);

    Click(entry, QStringLiteral("cmdTransferUtilityRestore"));
    auto& second = frmLoomsChallanTransferUlitityRestore::Get();
    second.Pick.Dir1->SetPath(Home() + QStringLiteral("/usb"));
    const auto found = second.Pick.File1->findItems(QStringLiteral("TT.Ruvo"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    second.Pick.File1->setCurrentItem(found.first());
    boxes->Answer(vbOK);
    Click(second, QStringLiteral("cmdProceed"));
    EXPECT_EQ(boxes->Prompts().value(1), QStringLiteral("There Are 2 Takas To Restore..."));
    const FlexGrid& grid = *entry.MSHFlexGrid1;
    using E = frmLoomsTakaReturnEntry;
    EXPECT_EQ(GridColumn(grid, E::colTakaNo), (QStringList{"K1", "K2"}));
    EXPECT_EQ(GridColumn(grid, E::colItemCode),
              (QStringList{QString::number(kGrey), QString::number(kGrey)}));
    EXPECT_EQ(GridColumn(grid, E::colFirmCode), (QStringList{"1", "1"}));
    EXPECT_EQ(GridColumn(grid, E::colGradeCode), (QStringList{"7", "7"}));
    EXPECT_EQ(GridColumn(grid, E::colShadeCode), (QStringList{"9", ""}));
    EXPECT_EQ(GridColumn(grid, E::colShadeGroupName), (QStringList{"REDS", ""}));
    EXPECT_EQ(GridColumn(grid, E::colMtrs), (QStringList{"41.50", "41.50"}));
    EXPECT_EQ(entry.txtMtrsTot->text().toDouble(), 83.0);

    // The same file again into the same entry stops at its first taka.
    boxes->Answer(vbOK).Answer(vbOK);
    EXPECT_FALSE(entry.RestoreTransferFile(file));
    EXPECT_TRUE(boxes->Prompts().back().contains(
        QLatin1String("This Taka No. Already Exists (In the Grid)...")));
    EXPECT_EQ(entry.Lines().LineCount(), 2);
    // The picked file was read where it lies and left as it was; the program's own copy too.
    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
    EXPECT_EQ(FileRows(TransferWorkingFile()).size(), 0);

    // Saved, the restored takas are in this company's stock.
    entry.txtChallanNo->setText(QStringLiteral("R-1"));
    entry.txtPartyCode->setText(QString::number(kOtherParty));
    entry.txtPartyName->setText(QStringLiteral("BETA FABRICS"));
    Click(entry, QStringLiteral("cmd(1)"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from qry_LoomsTakaStockReport where TakaNo in "
                                   "('K1', 'K2') and DespatchedSrNo is null")),
              2)
        << boxes->Prompts().join(u'|').toStdString();
}

// A taka restored from another company's challan file keeps the challan's rate with its amount:
// 100.25 m at 0.333 is 33.38, and stays so in the line boxes, the grid and the saved entry (a
// rate cut to 0.33 would leave 33.38 beside a metres x rate of 33.08).
TEST_F(ChallanTransferFile, ARestoredTakaKeepsTheChallansRateWithItsAmount)
{
    auto def = MakeSender();
    def->Execute(QStringLiteral("update tbl_LoomsChallanTrn set Mtrs = 100.25, Rate = 0.333, "
                                "Amount = 33.38"));
    def->Execute(QStringLiteral("update tbl_LoomsTakaOpBal set Mtrs = 100.25"));
    const QString folder = Home() + QStringLiteral("/usb");
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/TT.Ruvo");
    ASSERT_TRUE(CopyTransferFile(TransferWorkingFile(), file));
    {
        Connection transfer;
        transfer.Open(JetConnectString(file, AppSettings::DbPassword()));
        ASSERT_EQ(WriteTransferFile(*def, transfer, QDate(2024, 6, 1), QDate(2024, 6, 30), true),
                  2);
    }

    auto& entry = Open<frmLoomsTakaReturnEntry>();
    boxes->Answer(vbOK);
    ASSERT_TRUE(entry.RestoreTransferFile(file)) << boxes->Prompts().join(u'|').toStdString();
    using E = frmLoomsTakaReturnEntry;
    const FlexGrid& grid = *entry.MSHFlexGrid1;
    EXPECT_EQ(GridColumn(grid, E::colRate), (QStringList{"0.333", "0.333"}));
    EXPECT_EQ(GridColumn(grid, E::colAmount), (QStringList{"33.38", "33.38"}));
    EXPECT_EQ(entry.txtRate->text(), QStringLiteral("0.333"));
    EXPECT_EQ(entry.txtItmAmt->text(), QStringLiteral("33.38"));

    entry.txtChallanNo->setText(QStringLiteral("R-2"));
    entry.txtPartyCode->setText(QString::number(kOtherParty));
    entry.txtPartyName->setText(QStringLiteral("BETA FABRICS"));
    Click(entry, QStringLiteral("cmd(1)"));
    ASSERT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsTakaReturnTrn")), 2)
        << boxes->Prompts().join(u'|').toStdString();
    // Each saved taka's metres x rate is its amount.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_LoomsTakaReturnTrn where Rate = "
                                   "0.333 and Amount = 33.38 and MoneyProduct(Mtrs, Rate, 2) = "
                                   "Amount")),
              2);
}

TEST_F(ChallanTransferFile, TheRestoreStopsAtANameThisCompanyLacks)
{
    const QString file = SenderFile();
    // K1, the file's first taka, has a shade this company does not know.
    Exec(QStringLiteral("update tbl_LoomsShadeMaster set ShadeName = 'CRIMSON'"));
    auto& entry = Open<frmLoomsTakaReturnEntry>();
    boxes->Answer(vbOK).Answer(vbOK);
    EXPECT_FALSE(entry.RestoreTransferFile(file));
    EXPECT_EQ(boxes->Prompts().back(),
              QStringLiteral("There Is No Such Shade By The Name ruby. Please Add This Shade In "
                             "Shade Master And Then Again Proceed..."));
    EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Transfer (Restore)"));
    EXPECT_EQ(entry.Lines().LineCount(), 0);

    // No firm at all: refused before any line.
    Exec(QStringLiteral("delete from tbl_LoomsFirmMaster"));
    Exec(QStringLiteral("update tbl_LoomsShadeMaster set ShadeName = 'RUBY'"));
    boxes->Answer(vbOK).Answer(vbOK);
    EXPECT_FALSE(entry.RestoreTransferFile(file));
    EXPECT_TRUE(boxes->Prompts().back().startsWith(QLatin1String("There Are No Firms Entered")));
    EXPECT_EQ(entry.Lines().LineCount(), 0);
}

// The bill transfer's "...": the picked folder goes into the challan's "To Path :" on "&Confirm";
// closing the picker otherwise leaves the path as it was.
TEST_F(ChallanTransferFile, TheFolderPickerFillsTheTransferPath)
{
    auto& entry = Open<frmLoomsChallanEntry>();
    entry.txtTransferToAnotherCmpPath->setText(QStringLiteral("/old"));
    Click(entry, QStringLiteral("cmdSelectTransferPath"));
    ASSERT_TRUE(frmLoomsChallanTransferToAnotherCmp::IsLoaded());
    auto& picker = frmLoomsChallanTransferToAnotherCmp::Get();
    EXPECT_EQ(picker.Caption(), QStringLiteral("Transfer To Another Company (Path)"));
    EXPECT_EQ(picker.txtTransferPath->text(), picker.Pick.Dir1->Path());
    picker.UnloadWithoutAsking();
    EXPECT_EQ(entry.txtTransferToAnotherCmpPath->text(), QStringLiteral("/old"));

    const QString folder = Home() + QStringLiteral("/DEF");
    QDir().mkpath(folder);
    Click(entry, QStringLiteral("cmdSelectTransferPath"));
    auto& again = frmLoomsChallanTransferToAnotherCmp::Get();
    again.Pick.Dir1->SetPath(folder);
    EXPECT_EQ(again.txtTransferPath->text(), again.Pick.Dir1->Path());
    const QString picked = again.Pick.Dir1->Path();
    Click(again, QStringLiteral("cmdConfirmPath"));
    EXPECT_EQ(entry.txtTransferToAnotherCmpPath->text(), picked);
    EXPECT_TRUE(entry.txtTransferToAnotherCmpPath->text().endsWith(QLatin1String("/DEF")));
}
