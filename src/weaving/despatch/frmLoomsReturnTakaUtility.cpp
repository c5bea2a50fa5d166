/*
 * Finds the challan line that carries a given taka, shows it, and deletes that one line after a
 * confirmation. FindTaka must succeed first: it fills the hidden key boxes and foundTaka_, and
 * only then enables the delete button. DeleteTaka works from those stored values, not from the
 * number now in the taka box, and ClearFound wipes them and disables the button again. Bills made
 * from the challan are looked up and named to the user but not changed.
 */
#include "weaving/despatch/frmLoomsReturnTakaUtility.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbValue.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/system/PlainNumber.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/helpers/NameBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/common/StockFormKit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString TakaNotFound = QStringLiteral("TakaNo Not Found In Challan Entry");

// The sale bills that still bill the takas of challan `srNo`: the credit sales of the challan's
// party that name its number, made on its day or after (the bill's date, left, dates its challan
// line too). Each as "Bill No. 42 Dt. 20-06-2024". The party's own bills are read, not every bill
// of the year.
QStringList BillsOfChallan(qlonglong srNo)
{
    QStringList bills;
    // Dates are compared as text on their first ten characters, which drops a time part and orders
    // rightly for year-first dates: 2024-06-20 passes against a challan of 2024-06-18, 2024-06-17
    // does not. The unary plus keeps SQLite from using an index on Type, leaving the search to go
    // by AccCode. Challan numbers are trimmed and compared without case on ASCII letters.
    Statement statement = CompanyConnection->Prepare(QStringLiteral(
        "SELECT s.BVno, s.Date FROM tbl_LoomsChallanMan m JOIN tbl_SalMan s ON s.AccCode = "
        "m.PartyCode AND +s.Type = 'SAL' AND trim(s.ChlNo) = trim(m.ChallanNo) COLLATE NOCASE "
        "AND substr(s.ChlDt, 1, 10) >= substr(m.ChallanDate, 1, 10) WHERE m.SrNo = ? ORDER BY "
        "s.SrNo"));
    statement.Bind({srNo});
    while (statement.Step())
        bills << QStringLiteral("Bill No. %1 Dt. %2")
                     .arg(PlainText(statement.Value(0)).trimmed(),
                          FormatDate(ToDate(statement.Value(1))));
    return bills;
}

} // namespace

frmLoomsReturnTakaUtility::frmLoomsReturnTakaUtility()
{
    SetCaption(QStringLiteral("Return Taka Utility"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    txtTakaNo = Named<QLineEdit>(this, QStringLiteral("txtTakaNo"));
    txtPartyName = Tinted(Named<QLineEdit>(this, QStringLiteral("txtPartyName")));
    ShowWholeNames(txtPartyName);
    txtChallanNo = Tinted(Named<QLineEdit>(this, QStringLiteral("txtChallanNo")));
    txtMtrs = Tinted(Named<QLineEdit>(this, QStringLiteral("txtMtrs")));
    txtSrNo = Named<QLineEdit>(this, QStringLiteral("txtSrNo"));
    txtRowNo = Named<QLineEdit>(this, QStringLiteral("txtRowNo"));
    // SrNo and RowNo are the key of the found line. They stay hidden, are filled by FindTaka and
    // are read back by DeleteTaka.
    txtSrNo->setVisible(false);
    txtRowNo->setVisible(false);
    const std::pair<const char*, QLineEdit*> rows[] = {{"Taka No :", txtTakaNo},
                                                       {"Party Name :", txtPartyName},
                                                       {"Challan No :", txtChallanNo},
                                                       {"Taka Mtrs :", txtMtrs}};
    int at = 0;
    // The row counter moves on only as the box is added, so a caption and its box share a row.
    for (const auto& [caption, box] : rows) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption), this), at, 0);
        grid->addWidget(box, at++, 1);
    }
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    cmdDeleteTaka = Named<QPushButton>(this, QStringLiteral("cmdDeleteTaka"));
    cmdDeleteTaka->setText(QStringLiteral("&Delete Taka in Challan "));
    // Only a successful FindTaka enables this button, so a delete starts with a found line to work
    // on.
    cmdDeleteTaka->setEnabled(false);
    cmdExit = Named<QPushButton>(this, QStringLiteral("cmdExit"));
    cmdExit->setText(QStringLiteral("E&xit"));
    buttons->addWidget(cmdDeleteTaka);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);

    On(txtTakaNo)
        .GotFocus([this] { HighlightCurrentControl(*this, QStringLiteral("txtTakaNo"), 0); })
        .KeyDown([this](int& KeyCode, int) {
            if (KeyCode == vbKeyReturn) {
                // KeyCode is a reference; setting it to 0 marks Enter as used up by the search.
                KeyCode = 0;
                FindTaka();
            }
        });
    On(cmdDeleteTaka).Click([this] { DeleteTaka(); });
    ClosesOnClick(*cmdExit);
}

void frmLoomsReturnTakaUtility::ClearFound()
{
    for (QLineEdit* box : {txtSrNo, txtRowNo, txtPartyName, txtChallanNo, txtMtrs})
        box->clear();
    foundTaka_.clear();
    cmdDeleteTaka->setEnabled(false);
}

void frmLoomsReturnTakaUtility::FindTaka()
{
    // With an empty box nothing is searched, and a line found earlier stays on show.
    if (txtTakaNo->text().isEmpty())
        return;
    // Cleared before the search, so that a failed find leaves no earlier line on show or open to
    // deletion. The number the user typed is kept.
    ClearFound();
    // The match ignores case, so a101 finds A101. If a taka stands on several challans, the one
    // with the lowest SrNo is taken: of 12 and 40, the line of 12.
    const std::optional<QVariantMap> row = FirstRow(
        *CompanyConnection,
        QStringLiteral("SELECT SrNo, RowNo, PartyName, ChallanNo, Mtrs, TakaNo FROM "
                       "qry_LoomsChallanReport WHERE TakaNo = ? COLLATE NOCASE ORDER BY SrNo"),
        {txtTakaNo->text()});
    if (!row) {
        MsgBox(TakaNotFound);
        txtTakaNo->setFocus();
        return;
    }
    txtSrNo->setText(PlainText(row->value(QStringLiteral("SrNo"))));
    txtRowNo->setText(PlainText(row->value(QStringLiteral("RowNo"))));
    txtPartyName->setText(PlainText(row->value(QStringLiteral("PartyName"))));
    txtChallanNo->setText(PlainText(row->value(QStringLiteral("ChallanNo"))));
    txtMtrs->setText(FormatNumber(row->value(QStringLiteral("Mtrs")).toDouble(), 2));
    // Kept as the line spells it, because the DELETE asks for no NOCASE match: after typing a101
    // the delete is still run with A101.
    foundTaka_ = PlainText(row->value(QStringLiteral("TakaNo")));
    cmdDeleteTaka->setEnabled(true);
    cmdDeleteTaka->setFocus();
}

void frmLoomsReturnTakaUtility::DeleteTaka()
{
    // Taking the taka off its challan leaves a bill made from the challan as it is: the user is
    // told which bill still bills it, so that its return can be entered.
    const QStringList bills = BillsOfChallan(txtSrNo->text().toLongLong());
    // Only a notice: the question below follows whether or not the challan is billed.
    if (!bills.isEmpty())
        MsgBox(QStringLiteral("TakaNo is Billed in ") + bills.join(QStringLiteral(", ")) +
               QStringLiteral("\r\nThat Bill Stays As It Is: Enter Its Return In Return Sales "
                              "Entry..."));
    // No is the default button, so an Enter pressed out of habit deletes nothing.
    if (MsgBox(QStringLiteral("Are You Sure..?"), vbYesNo + vbQuestion + vbDefaultButton2,
               QStringLiteral("Delete Current Record")) != vbYes) {
        MsgBox(QStringLiteral("Nothing To Delete.."));
        // The found line stays on show with the button enabled, so the delete can be tried again
        // without another search.
        return;
    }
    // The line is taken by its challan, row and taka together: an update of the challan since
    // the find may have numbered its lines again, and then nothing goes.
    int deleted = 0;
    try {
        Transaction transaction(*CompanyConnection);
        // Say A101 was found at SrNo 12, row 3. If the challan has since been saved with A101 in
        // row 2, no line matches all three values and the count is 0.
        deleted = CompanyConnection->Execute(
            QStringLiteral("DELETE FROM tbl_LoomsChallanTrn WHERE SrNo = ? AND RowNo = ? AND "
                           "TakaNo = ?"),
            {txtSrNo->text().toLongLong(), txtRowNo->text().toLongLong(), foundTaka_});
        transaction.Commit();
    } catch (const DbError&) {
        // Keeps a database error apart from 0, which means that the line no longer matches.
        deleted = -1;
    }
    if (deleted < 0) {
        MsgBox(QStringLiteral("The Taka Could Not Be Taken Off The Challan..."), vbCritical);
        // After an error the found values are left in place for another try; the clearing below is
        // for a delete that ran, even one that matched nothing.
        return;
    }
    MsgBox(deleted > 0 ? QStringLiteral("TakaNo is Delete in Challan Entry") : TakaNotFound);
    ClearFound();
    txtTakaNo->clear();
    txtTakaNo->setFocus();
}

static const FormRegistration registration{"frmLoomsReturnTakaUtility",
                                           HooksOf<frmLoomsReturnTakaUtility>()};
