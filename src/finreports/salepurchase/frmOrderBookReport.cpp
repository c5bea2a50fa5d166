/*
 * Gathers a period, an order state, a party and an item, and turns them into a selection on
 * qry_OrderBook. Form_Load sets the defaults and reads both name lists at once from the company
 * database. The party is checked when its box loses focus, the dates in ValidateReport.
 * SetFormulas adds a term for each choice that narrows the report, so an empty box or the
 * all-orders option leaves its column unrestricted.
 */
#include "finreports/salepurchase/frmOrderBookReport.h"

#include "platform/ui/NamedWidget.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/ReportControls.h"

#include "platform/db/Recordset.h"
#include "platform/report/ReportControl.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/MsgBox.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NameBox.h"
#include "shell/reporting/FormulaText.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Fills the combo with the distinct values of one column of the orders; no orders, no list.
void LoadList(DataCombo* combo, const QString& field)
{
    // Runs while the form loads, so CompanyConnection must already point to an open company. The
    // field name becomes part of the SQL and must be a column of qry_OrderBook.
    Recordset rs;
    rs.Open(QStringLiteral("SELECT DISTINCT %1 FROM qry_OrderBook ORDER BY %1").arg(field),
            *CompanyConnection);
    combo->clear();
    if (rs.RecordCount() == 0) {
        // With no rows the combo is left without a list field, and the steps that attach the
        // recordset are skipped.
        combo->SetListField({});
        return;
    }
    combo->SetListField(field);
    combo->SetRowSource(rs);
    // Leaves the box empty once the list is attached, so that the form starts with no party or
    // item restriction.
    combo->SetText({});
}

} // namespace

frmOrderBookReport::frmOrderBookReport()
{
    SetCaption(QStringLiteral("Order Book Report"));
    auto* outer = new QVBoxLayout(this);
    TitleLabel(this, outer, QStringLiteral("Order Book"));
    // The frame helpers receive the addresses of the members and set them, so these pointers must
    // not be used before the calls.
    DateFrame(this, outer, QStringLiteral("Select Yarn Received Date"), &dtFrom, &dtTo);
    OptionsFrame(this, outer, QStringLiteral("Select Order"),
                 {{&optPendingOrder, "optPendingOrder", "&Pending Order"},
                  {&optCompletOrder, "optCompletOrder", "&CompletOrder"},
                  {&optAllOrder, "optAllOrder", "&All Order"}});
    QGroupBox* party = RowFrame(this, outer, QStringLiteral("Select Particular Party"));
    dbcParty = Named<DataCombo>(party, QStringLiteral("dbcParty"));
    party->layout()->addWidget(dbcParty);
    QGroupBox* item = RowFrame(this, outer, QStringLiteral("Select Particular Item"));
    dbcItem = Named<DataCombo>(item, QStringLiteral("dbcItem"));
    ShowWholeNames(dbcParty);
    ShowWholeNames(dbcItem);
    item->layout()->addWidget(dbcItem);

    // The dates are checked by this form's own rule: any period, To not before From.
    ReportFormOptions options;
    options.OnlineCaption = QStringLiteral("&Online Editing"); // a button without an action here
    report_ = new ReportForm(*this, std::move(options), *this);
    outer->addWidget(report_->ButtonPanel());
    // These public pointers repeat what report_ holds, so they can be set only after it has been
    // built.
    cmdOnline = report_->cmdOnline();
    cmdReport = report_->cmdReport();
    cmdExit = report_->cmdExit();
    CrystalReport1 = &report_->CrystalReport1();

    // A party must be one of the list; an item may be anything (it then matches no order).
    On(dbcParty).LostFocus([this] {
        // Empty text is let through because it stands for every party. Otherwise the name must
        // match the list, or the focus returns to the box after the message.
        if (!dbcParty->Text().isEmpty() && !dbcParty->MatchedWithList()) {
            MsgBox(QStringLiteral("Invalid Name..."), vbInformation, QStringLiteral("Report"));
            dbcParty->setFocus(Qt::OtherFocusReason);
        }
    });
}

void frmOrderBookReport::Form_Load()
{
    report_->Form_Load();
    dtFrom->setDate(YearStartDate);
    dtTo->setDate(YearEndDate);
    optAllOrder->setChecked(true);
    LoadPartyList();
    LoadItemList();
    MsgLineBreak = QStringLiteral("\r\n\r");
}

void frmOrderBookReport::LoadPartyList()
{
    LoadList(dbcParty, QStringLiteral("Name"));
}

void frmOrderBookReport::LoadItemList()
{
    LoadList(dbcItem, QStringLiteral("ItemName"));
}

void frmOrderBookReport::ValidateReport(QString& message)
{
    // Equal dates pass and give a period of one day. The text is appended, so anything already in
    // message is kept, and it ends with the line break that Form_Load sets.
    if (dtTo->date() < dtFrom->date())
        message += QStringLiteral("(To Date) cannot be Lesser than (From Date)...") + MsgLineBreak;
}

void frmOrderBookReport::SetFormulas(ReportForm& report)
{
    report.Formula(1, QStringLiteral("SubHeader"),
                   QStringLiteral("(From ") + FormatDate(dtFrom->date()) + QStringLiteral(" to ") +
                       FormatDate(dtTo->date()) + QStringLiteral(")"));
    // Each restriction is a bracketed term of its own, so the terms can be joined with and in
    // whatever number they occur.
    QStringList parts;
    if (!dbcParty->Text().isEmpty())
        parts << u'(' + FormulaEquals(QStringLiteral("{qry_OrderBook.Name}"), dbcParty->Text()) +
                     u')';
    if (!dbcItem->Text().isEmpty())
        parts << u'(' + FormulaEquals(QStringLiteral("{qry_OrderBook.ItemName}"), dbcItem->Text()) +
                     u')';
    // Pending and completed orders are told apart by the text NO or YES in OrderComplet. The
    // all-orders option adds no term, so rows with some other value there are also selected.
    if (optPendingOrder->isChecked())
        parts << QStringLiteral("({qry_OrderBook.OrderComplet} = 'NO')");
    else if (optCompletOrder->isChecked())
        parts << QStringLiteral("({qry_OrderBook.OrderComplet} = 'YES')");
    // The date term is added unconditionally, so the selection is never empty. With pending chosen
    // and both boxes empty, it is OrderComplet = 'NO' joined to the range on OrderDate.
    parts << FormulaDateRange(QStringLiteral("{qry_OrderBook.OrderDate}"), dtFrom->date(),
                              dtTo->date());
    report.Selection(parts.join(QStringLiteral(" and ")));
}

QString frmOrderBookReport::ReportFile()
{
    return QStringLiteral("\\RPTFILES\\252.rpt");
}

static const FormRegistration registration{"frmOrderBookReport", HooksOf<frmOrderBookReport>()};
