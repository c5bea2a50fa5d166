/*
 * Describes one register report to the shared ChallanRegister: what it can be narrowed by, how it
 * can be sorted and which report file prints it. The constructor passes this description over,
 * then adds the detailed or summary choice that the description's file callback reads back from
 * the form. Loading the form runs the register's own load before ticking the detailed choice.
 */
#include "jobwork/frmLoomsJobworkTakaRecdEntryReport.h"

#include "platform/ui/NamedWidget.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/ReportControls.h"
#include "weaving/despatch/common/ChallanRegister.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The values follow the sequence of the Orders list below, so ByChallanDate is 0 and ByTakaNo is
// 3. Move an entry in one and the other must move with it, or a sort prints through another sort's
// file.
enum Order : int
{
    ByChallanDate,
    ByParty,
    ByItem,
    ByTakaNo,
};

// The form is taken by reference because the file callback keeps it and reads its buttons later.
// Those buttons are created after the register, so the callback must not run before the
// constructor has finished.
ChallanRegisterOptions TakaRecdRegisterOptions(frmLoomsJobworkTakaRecdEntryReport& form)
{
    const QString q = QStringLiteral("qry_LoomsJbwkTakaRecdEntryReport");
    ChallanRegisterOptions o;
    o.Caption = QStringLiteral("Taka Received Entry-Jobwork Report");
    o.Query = q;
    o.ReportFile = QStringLiteral("153.rpt");
    // Party and item use DISTINCT because many takas share them; taka numbers are listed as they
    // stand.
    o.Particulars = {
        {QStringLiteral("&Party"), QStringLiteral("PartyName"),
         QStringLiteral("SELECT DISTINCT PartyName FROM %1 ORDER BY PartyName").arg(q)},
        {QStringLiteral("&Item"), QStringLiteral("ItemName"),
         QStringLiteral("SELECT DISTINCT ItemName FROM %1 ORDER BY ItemName").arg(q)},
        {QStringLiteral("&Taka No."), QStringLiteral("TakaNo"),
         QStringLiteral("SELECT TakaNo FROM %1 ORDER BY TakaNo").arg(q)},
    };
    // Each order sorts on its own column first, then on the remaining ones, with RowNo last to
    // settle ties.
    o.Orders = {
        {QStringLiteral("&Challan Date Wise Report"),
         QStringLiteral("ChallanDate"),
         QStringLiteral("Challan Date - Wise"),
         {QStringLiteral("ChallanDate"), QStringLiteral("PartyName"), QStringLiteral("ItemName"),
          QStringLiteral("TakaNo"), QStringLiteral("RowNo")}},
        {QStringLiteral("&Party Wise Report"),
         QStringLiteral("Party"),
         QStringLiteral("Party - Wise"),
         {QStringLiteral("PartyName"), QStringLiteral("ChallanDate"), QStringLiteral("ItemName"),
          QStringLiteral("TakaNo"), QStringLiteral("RowNo")}},
        {QStringLiteral("&Item Wise Report"),
         QStringLiteral("Item"),
         QStringLiteral("Item - Wise"),
         {QStringLiteral("ItemName"), QStringLiteral("ChallanDate"), QStringLiteral("PartyName"),
          QStringLiteral("TakaNo"), QStringLiteral("RowNo")}},
        {QStringLiteral("&Taka No. Wise Report"),
         QStringLiteral("TakaNo"),
         QStringLiteral("Taka No. - Wise"),
         {QStringLiteral("TakaNo"), QStringLiteral("ChallanDate"), QStringLiteral("PartyName"),
          QStringLiteral("ItemName"), QStringLiteral("RowNo")}},
    };
    o.DefaultOrder = ByChallanDate;
    o.DefaultParticular = 0;
    o.OnlineEditKey = QStringLiteral("LoomsJbwkTakaRecdEntryReport");
    o.SortCaption = QStringLiteral("Select Sorting On");
    // The summary by taka number prints through the file of the summary by challan date.
    o.ReportFileOf = [&form](int order) {
        // Detailed prints through one file whatever the order; only a summary goes on to the
        // switch, where order 1 gives 156.rpt and order 3 falls to the default, 154.rpt.
        if (form.optDetailed->isChecked())
            return QStringLiteral("153.rpt");
        switch (order) {
        case ByParty:
            return QStringLiteral("156.rpt");
        case ByItem:
            return QStringLiteral("155.rpt");
        default:
            return QStringLiteral("154.rpt");
        }
    };
    return o;
}

} // namespace

frmLoomsJobworkTakaRecdEntryReport::frmLoomsJobworkTakaRecdEntryReport()
{
    register_ = new ChallanRegister(*this, TakaRecdRegisterOptions(*this));
    // The cast is unchecked: by this point the form must have a layout, and it must be a
    // QVBoxLayout.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    auto* row = new QHBoxLayout;
    QGroupBox* type = Frame(this, row, QStringLiteral("Select Report Type"));
    optDetailed = Option(type, QStringLiteral("optDetailed"), QStringLiteral("&Detailed"));
    optSummary = Option(type, QStringLiteral("optSummary"), QStringLiteral("&Summary"));
    // A QButtonGroup is exclusive by default, so ticking one choice clears the other.
    auto* group = new QButtonGroup(type);
    group->addButton(optDetailed);
    group->addButton(optSummary);
    // Above the buttons.
    layout->insertLayout(layout->count() - 1, row);
}

void frmLoomsJobworkTakaRecdEntryReport::Form_Load()
{
    register_->Form_Load();
    optDetailed->setChecked(true);
}

static const FormRegistration registration{"frmLoomsJobworkTakaRecdEntryReport",
                                           HooksOf<frmLoomsJobworkTakaRecdEntryReport>()};
