// The item master's tools over the taka production lines and its copy into the other companies.
#include "masters/frmItemMaster.h"

#include "masters/CopyToOtherCompanies.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/system/AppSettings.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/MsgBox.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/RateDecimals.h"
#include "weaving/production/WorkerRateChange.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The columns of a production line, every one kept by the rebuild.
const QStringList LineColumns = {
    QStringLiteral("SrNo"),
    QStringLiteral("ProductionDate"),
    QStringLiteral("EmployeeCodeForWorker"),
    QStringLiteral("WorkerShift"),
    QStringLiteral("WorkerMtrs"),
    QStringLiteral("WorkerRate"),
    QStringLiteral("WorkerAmt"),
    QStringLiteral("Remarks"),
    QStringLiteral("RowNo"),
    QStringLiteral("ItemCode"),
    QStringLiteral("LoomCode"),
    QStringLiteral("FirmCode"),
};

} // namespace

// The service button shows while the HSN box holds the service code, to an Administrator only.
void frmItemMaster::ShowServiceButton()
{
    // An empty setting has to hide the button by its own test: without it, an item with a blank
    // HSN box would equal the empty code and show the button. The HSN text is compared as typed,
    // untrimmed and case-sensitive.
    const QString code =
        AppSettings::Text(QStringLiteral("Masters/ServiceCode"), QStringLiteral("WOLK"));
    Command1->setVisible(UserRights == QStringLiteral("Administrator") && !code.isEmpty() &&
                         txtExciseSubHeading->text() == code);
}

// Checks the two boxes, asks for confirmation, then hands the item, the dates and the rate to the
// free function of the same name. Each refusal returns before anything is written.
void frmItemMaster::ChangeWorkerRate()
{
    const QString code = txtCode->text().trimmed();
    const QString rate = txtchagerate->text().trimmed();
    // Judges the rate only when both boxes are filled, so that a blank box gets its own message
    // below. With no item and the rate "abc" this test is passed over and the user reads "Item Not
    // Selected...".
    if (!code.isEmpty() && !rate.isEmpty() && !IsNumericText(rate)) {
        MsgBox(QStringLiteral("Invalid Worker Rate..."), vbInformation, Caption());
        return;
    }
    if (code.isEmpty() || rate.isEmpty()) {
        MsgBox(code.isEmpty() ? QStringLiteral("Item Not Selected...")
                              : QStringLiteral("New Worker Labour Cost Not Entered..."),
               vbInformation, Caption());
        return;
    }
    // The wage prints show a rate to three decimals: a finer one would pay what they cannot show.
    if (RateTooFine(ValueOfText(rate))) {
        MsgBox(RateTooFineMessage(QStringLiteral("New Worker Labour Cost")), vbInformation,
               Caption());
        FocusAcrossTabs(txtchagerate);
        return;
    }
    // The second button, No, is the default, so pressing Enter by habit leaves the rates alone.
    if (MsgBox(QStringLiteral("Change Worker Rate In Taka Entry (Within This Date Range). Are You "
                              "Sure..?"),
               vbQuestion + vbYesNo + vbDefaultButton2,
               QStringLiteral("Update Rates (Within This Date Range) In Consumption Entry")) !=
        vbYes) {
        MsgBox(QStringLiteral("Rates Not Updated"));
        return;
    }
    // The leading :: is required: inside the class the plain name finds this member, which takes
    // no arguments. The success message stands after the try block, so a DbError never reaches it.
    try {
        ::ChangeWorkerRate(*CompanyConnection,
                           {.From = dtFrom->date(),
                            .To = dtTo->date(),
                            .LoomCode = {},
                            .FirmCode = {},
                            .ItemCode = code.toLongLong()},
                           ValueOfText(rate));
    } catch (const DbError& error) {
        MsgBox(error.Text(), vbCritical, Caption());
        return;
    }
    MsgBox(QStringLiteral("Worker Rate In Taka Entry (Within This Date Range) Have Been Change..."),
           vbInformation, QStringLiteral("Change Rates (Within This Date Range) In Take Entry"));
}

// Rebuilds every production line from its stored query, which gives each line the loom and firm
// of its taka. All lines are replaced in one transaction, every column kept.
void frmItemMaster::RebuildProductionLines()
{
    // The right is tested here as well as in ShowServiceButton, so the rebuild does not depend on
    // the button being hidden.
    if (UserRights != QStringLiteral("Administrator"))
        return;
    if (MsgBox(QStringLiteral("Rebuild All Taka Production Lines. Are You Sure..?"),
               vbQuestion + vbYesNo + vbDefaultButton2, Caption()) != vbYes)
        return;
    // The button's caption doubles as the status: this text during the work, blank after a
    // DbError, the ready text after the commit.
    Command1->setText(QStringLiteral("Wait......."));
    try {
        Connection& connection = *CompanyConnection;
        Transaction transaction(connection);
        Recordset lines;
        lines.Open(QStringLiteral("select * from qry_RunforTakaTrnForWorkerChange"), connection);
        // The lines are held in memory because the table is emptied before the inserts start.
        // Values go in by the order of LineColumns, which also names the insert's columns, so the
        // nth value meets the nth column. A column left out of that list would not be written
        // back.
        std::vector<QVariantList> rows;
        for (; !lines.Eof(); lines.MoveNext()) {
            QVariantList row;
            for (const QString& column : LineColumns)
                row << lines.Fields(column).Value();
            rows.push_back(std::move(row));
        }
        lines.Close();
        connection.Execute(QStringLiteral("delete from tbl_LoomsProductionTrn"));
        // One mark for each column: the twelve names in LineColumns give twelve question marks, so
        // a change to the list carries through to the statement by itself.
        QStringList marks;
        for (qsizetype i = 0; i < LineColumns.size(); ++i)
            marks << QStringLiteral("?");
        const QString insert =
            QStringLiteral("insert into tbl_LoomsProductionTrn (%1) values (%2)")
                .arg(LineColumns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        for (const QVariantList& row : rows)
            connection.Execute(insert, row);
        // Commit comes after the last insert, so an error in the delete or in any insert jumps to
        // the handler without reaching it.
        transaction.Commit();
    } catch (const DbError& error) {
        Command1->setText(QString());
        MsgBox(error.Text(), vbCritical, Caption());
        return;
    }
    Command1->setText(QStringLiteral("Ok..Ready......."));
}

// Takes the name, the group and the columns from the boxes, not from the table, so it must run
// while the form still holds the item just saved.
void frmItemMaster::CopyItemNameToAllCompany()
{
    MasterCopy copy;
    copy.Table = QStringLiteral("tbl_ItemMaster");
    copy.Caption = QStringLiteral("Item");
    copy.Name = txtName->text().trimmed();
    copy.Columns = SaveColumns();
    // The group code is a key into this company's group table, so it is listed apart with that
    // table and a label for it.
    copy.Mapped.push_back({QStringLiteral("ItemGroupCode"), QStringLiteral("tbl_ItemGroupMaster"),
                           QStringLiteral("Item Group"), txtGrpCode->text().trimmed()});
    CopyToOtherCompaniesAndReport(copy, Caption());
}
