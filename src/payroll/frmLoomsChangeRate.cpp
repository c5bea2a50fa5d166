/*
 * Sets a new worker rate on the production lines of a date range, narrowed if wanted by firm, loom
 * or item. Form_Load fills three name lists from the production query; leaving a box runs Accept,
 * which looks the name up in its master and empties boxes that cannot go with it. The change
 * button runs ChangeRate, which checks the rate, asks for consent, turns the names into codes
 * afresh and hands the choice to ChangeWorkerRate.
 */
#include "payroll/frmLoomsChangeRate.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/system/PlainNumber.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/helpers/NameBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/RateDecimals.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/production/WorkerRateChange.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Ties a name box to its query column, its master table and its message: the firm box lists
// FirmName and finds its codes in tbl_LoomsFirmMaster. It stands outside the unnamed namespace
// because the class's NamesOf returns a reference to it.
struct frmLoomsChangeRateNameBox
{
    const char* column;
    const char* master;
    const char* invalid;
};

namespace {

using NameBox = frmLoomsChangeRateNameBox;

const QString RateChangeBoxTitle = QStringLiteral("Change Rate");

const NameBox RateChangeFirmBox{"FirmName", "tbl_LoomsFirmMaster", "Invalid Firm Name..."};
const NameBox RateChangeLoomBox{"LoomName", "tbl_LoomsMaster", "Invalid Looms Name..."};
const NameBox RateChangeItemBox{"ItemName", "tbl_ItemMaster", "Invalid Item Name..."};

// Lists just the names that occur in production, so a master record without lines is not offered.
// A column name cannot be a bound parameter, so arg puts it into the text, replacing the three %1
// at once.
void FillRateChangeNames(DataCombo* box, const NameBox& names)
{
    const QString column = QString::fromLatin1(names.column);
    Recordset rows;
    rows.Open(QStringLiteral("select Distinct %1 from qry_RunforTakaTrnForWorkerChange where %1 is "
                             "not null order by %1")
                  .arg(column),
              *CompanyConnection);
    // With no rows the list field is emptied and no row source is set.
    box->SetListField(rows.RecordCount() > 0 ? column : QString());
    if (rows.RecordCount() > 0)
        box->SetRowSource(rows);
    box->SetText(QString());
}

// The table name comes from the constants above, while the name goes in as a parameter, so a quote
// in it cannot break the query. Callers take a null result to mean that the master has no such
// name.
QVariant RateChangeCodeOfName(const NameBox& names, const QString& name)
{
    return FirstValue(*CompanyConnection,
                      QStringLiteral("select Code from %1 where Name = ? order by Name")
                          .arg(QString::fromLatin1(names.master)),
                      {name});
}

} // namespace

frmLoomsChangeRate::frmLoomsChangeRate()
{
    SetCaption(QStringLiteral("Change Worker Rate"));
    BuildLayout();
    WireEvents();
}

void frmLoomsChangeRate::BuildLayout()
{
    auto* layout = new QVBoxLayout(this);
    auto* dates = new QGroupBox(QStringLiteral("Select Challan Date"), this);
    auto* dateRow = new QHBoxLayout(dates);
    dtFrom = Named<DTPicker>(dates, QStringLiteral("dtFrom"));
    dtTo = Named<DTPicker>(dates, QStringLiteral("dtTo"));
    dateRow->addWidget(new QLabel(QStringLiteral("From :"), dates));
    dateRow->addWidget(dtFrom);
    dateRow->addWidget(new QLabel(QStringLiteral("To :"), dates));
    dateRow->addWidget(dtTo);
    layout->addWidget(dates);

    auto* particular = new QGroupBox(QStringLiteral("Select Particular"), this);
    auto* names = new QGridLayout(particular);
    dbcFirmName = Named<DataCombo>(particular, QStringLiteral("dbcFirmName"));
    dbcLoomsName = Named<DataCombo>(particular, QStringLiteral("dbcLoomsName"));
    dbcItemName = Named<DataCombo>(particular, QStringLiteral("dbcItemName"));
    for (DataCombo* box : {dbcFirmName, dbcLoomsName, dbcItemName})
        ShowWholeNames(box);
    Label4 = Named<QLabel>(particular, QStringLiteral("Label4"));
    Label4->setText(QStringLiteral("Blank For All"));
    names->addWidget(new QLabel(QStringLiteral("Firm Name :"), particular), 0, 0);
    names->addWidget(dbcFirmName, 0, 1);
    names->addWidget(Label4, 0, 2);
    names->addWidget(new QLabel(QStringLiteral("Looms Name :"), particular), 1, 0);
    names->addWidget(dbcLoomsName, 1, 1);
    names->addWidget(new QLabel(QStringLiteral("Item Name :"), particular), 2, 0);
    names->addWidget(dbcItemName, 2, 1);
    names->setColumnStretch(1, 1);
    layout->addWidget(particular);

    auto* rateRow = new QHBoxLayout;
    txtNewRate = Named<QLineEdit>(this, QStringLiteral("txtNewRate"));
    txtNewRate->setAlignment(Qt::AlignRight);
    txtNewRate->setToolTip(QStringLiteral("Priority : Beam Entry, Looms Master, Item Master"));
    rateRow->addWidget(new QLabel(QStringLiteral("New Worker Labour Cost :"), this));
    rateRow->addWidget(txtNewRate);
    rateRow->addWidget(new QLabel(QStringLiteral("Per Mtr."), this));
    layout->addLayout(rateRow);

    auto* buttons = new QHBoxLayout;
    auto* merge = new QGroupBox(QStringLiteral("Merge"), this);
    (new QHBoxLayout(merge))
        ->addWidget(cmdMerge = Named<QPushButton>(merge, QStringLiteral("cmdMerge")));
    cmdMerge->setText(QStringLiteral("&Change Rate"));
    auto* exit = new QGroupBox(QStringLiteral("Exit"), this);
    (new QHBoxLayout(exit))
        ->addWidget(cmdExit = Named<QPushButton>(exit, QStringLiteral("cmdExit")));
    cmdExit->setText(QStringLiteral("E&xit"));
    for (QPushButton* button : {cmdMerge, cmdExit})
        button->setAutoDefault(true);
    buttons->addWidget(merge);
    buttons->addWidget(exit);
    layout->addLayout(buttons);

    // The code holders stay out of sight.
    for (QLineEdit** holder : {&txtFirmCode, &txtLoomCode, &txtItemCode}) {
        *holder = new QLineEdit(this);
        (*holder)->hide();
    }
    txtFirmCode->setObjectName(QStringLiteral("txtFirmCode"));
    txtLoomCode->setObjectName(QStringLiteral("txtLoomCode"));
    txtItemCode->setObjectName(QStringLiteral("txtItemCode"));
}

void frmLoomsChangeRate::WireEvents()
{
    for (DataCombo* box : {dbcFirmName, dbcLoomsName, dbcItemName})
        On(box).LostFocus([this, box] { Accept(box); });
    // A loom cannot go with a firm, so clicking a firm empties the loom box at once.
    On(dbcFirmName).Click([this] { dbcLoomsName->SetText(QString()); });
    connect(cmdMerge, &QPushButton::clicked, this, [this] { ChangeRate(); });
    ClosesOnClick(*cmdExit);
}

void frmLoomsChangeRate::Form_Load()
{
    dtFrom->setDate(QDate(2000, 3, 6));
    dtTo->setDate(QDate(2000, 3, 6));
    FillRateChangeNames(dbcFirmName, RateChangeFirmBox);
    FillRateChangeNames(dbcLoomsName, RateChangeLoomBox);
    FillRateChangeNames(dbcItemName, RateChangeItemBox);
    txtNewRate->setText(QStringLiteral("0"));
}

// A box other than the firm and loom ones is taken for the item box, so callers must pass one of
// the three.
const frmLoomsChangeRateNameBox& frmLoomsChangeRate::NamesOf(DataCombo* box) const
{
    return box == dbcFirmName    ? RateChangeFirmBox
           : box == dbcLoomsName ? RateChangeLoomBox
                                 : RateChangeItemBox;
}

QVariant frmLoomsChangeRate::CodeOf(DataCombo* box) const
{
    // Two matches are needed: the text must be in the box's list and the name in the master. If
    // either fails the result is null, which callers treat as an invalid name.
    const QString name = box->Text().trimmed();
    return box->MatchedWithList() ? RateChangeCodeOfName(NamesOf(box), name) : QVariant();
}

// Returns true for a blank box, which means no restriction, and for a name with a code; false
// after the message, with the focus sent back to the box.
bool frmLoomsChangeRate::Accept(DataCombo* box)
{
    QLineEdit* holder = box == dbcFirmName    ? txtFirmCode
                        : box == dbcLoomsName ? txtLoomCode
                                              : txtItemCode;
    if (box->Text().trimmed().isEmpty()) {
        holder->clear();
        return true;
    }
    const QVariant code = CodeOf(box);
    if (code.isNull()) {
        MsgBox(QString::fromLatin1(NamesOf(box).invalid), vbInformation, RateChangeBoxTitle);
        box->setFocus();
        return false;
    }
    holder->setText(PlainText(code));
    // A loom stands alone; a firm and a quality may go together.
    if (box == dbcLoomsName) {
        // With firm and item filled, accepting a loom leaves just the loom. An item accepted after
        // that empties the loom again, through the branch below.
        dbcFirmName->SetText(QString());
        dbcItemName->SetText(QString());
        txtFirmCode->clear();
        txtItemCode->clear();
    } else if (box == dbcItemName) {
        dbcLoomsName->SetText(QString());
        txtLoomCode->clear();
    }
    return true;
}

// Returns true only once the change has gone through; a refused rate, a No, an unknown name or a
// database error gives false. The rate is checked before the question, so the user is not asked to
// confirm one that would be refused.
bool frmLoomsChangeRate::ChangeRate()
{
    const QString rate = txtNewRate->text().trimmed();
    if (!IsNumericText(rate)) {
        MsgBox(QStringLiteral("Invalid Worker Rate..."), vbInformation, RateChangeBoxTitle);
        txtNewRate->setFocus();
        return false;
    }
    // The wage prints show a rate to three decimals: a finer one would pay what they cannot show.
    if (RateTooFine(ValueOfText(rate))) {
        // By that limit 2.125 passes and 2.1255 is refused.
        MsgBox(RateTooFineMessage(QStringLiteral("New Worker Labour Cost")), vbInformation,
               RateChangeBoxTitle);
        txtNewRate->setFocus();
        return false;
    }
    // The No button is the default, so a stray Enter changes nothing.
    if (MsgBox(QStringLiteral("Change Worker Rate In Taka Entry (Within This Date Range). Are You "
                              "Sure..?"),
               vbQuestion + vbYesNo + vbDefaultButton2,
               QStringLiteral("Update Rates (Within This Date Range) In Consumption Entry")) !=
        vbYes) {
        MsgBox(QStringLiteral("Rates Not Updated"));
        return false;
    }
    // The codes of the names the boxes show now; a blank box chooses every line.
    WorkerRateLines lines{
        .From = dtFrom->date(), .To = dtTo->date(), .LoomCode = {}, .FirmCode = {}, .ItemCode = {}};
    // Pairs each box with the address of the code it fills, so one loop serves the three. The
    // codes start null, and skipping a blank box leaves its null to mean no restriction.
    const std::pair<DataCombo*, QVariant*> boxes[] = {{dbcFirmName, &lines.FirmCode},
                                                      {dbcLoomsName, &lines.LoomCode},
                                                      {dbcItemName, &lines.ItemCode}};
    for (const auto& [box, code] : boxes) {
        if (box->Text().trimmed().isEmpty())
            continue;
        *code = CodeOf(box);
        // A box can still hold a wrong name here, because leaving it only gave a message. Without
        // this test the null code would pass for a blank box, and the rate would change on lines
        // the user meant to leave out.
        if (code->isNull()) {
            MsgBox(QString::fromLatin1(NamesOf(box).invalid), vbInformation, RateChangeBoxTitle);
            box->setFocus();
            return false;
        }
    }
    QString failure;
    try {
        // A database error is kept as text and shown after the handler has ended; the method then
        // returns false and the success message is skipped.
        ChangeWorkerRate(*CompanyConnection, lines, ValueOfText(rate));
    } catch (const DbError& error) {
        failure = error.Text();
    }
    if (!failure.isEmpty()) {
        MsgBox(failure, vbCritical, RateChangeBoxTitle);
        return false;
    }
    MsgBox(QStringLiteral("Worker Rate In Taka Entry (Within This Date Range) Have Been Change..."),
           vbInformation, QStringLiteral("Change Rates (Within This Date Range) In Take Entry"));
    return true;
}

static const FormRegistration registration{"frmLoomsChangeRate", HooksOf<frmLoomsChangeRate>()};
