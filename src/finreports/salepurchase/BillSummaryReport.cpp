/*
 * Builds the controls of a bill summary form from its BillSummaryKind and turns the user's choices
 * into a report's headings, sort order, selection formula and file name. The constructor lays out
 * the frames and hands this object to a ReportForm as its rules, and Form_Load then sets the
 * defaults. The Selective buttons fill Parties and Items, which ValidateReport checks, SetFormulas
 * writes into the selection and RunDone empties. Order() ties the parts together: captions,
 * sorting and report file all follow the number it returns.
 */
#include "finreports/salepurchase/BillSummaryReport.h"

#include "platform/ui/DTPicker.h"
#include "platform/ui/Form.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/frmMultipleSelection.h"
#include "shell/reporting/FormulaText.h"
#include "shell/reporting/ReportControls.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The kind is kept by reference, so it must outlive this object; the form is the QObject parent
// and deletes it.
BillSummaryReport::BillSummaryReport(Form& form, QVBoxLayout* layout, const BillSummaryKind& kind)
    : QObject(&form), form_(form), kind_(kind)
{
    auto* frames = new QHBoxLayout;
    layout->addLayout(frames);
    // Controls the kind does not ask for stay null, and the later methods test those pointers
    // before using them.
    if (kind.BillTypes) {
        QGroupBox* types = Frame(&form, frames, QStringLiteral("Select Bill Type"));
        OptTAX = Option(types, QStringLiteral("OptTAX"), QStringLiteral("&TAX Invoice"));
        OptReatils =
            Option(types, QStringLiteral("OptReatils"), QStringLiteral("&Retails Invoice"));
        OptAll = Option(types, QStringLiteral("OptAll"), QStringLiteral("&All"));
    }
    QGroupBox* dates = Frame(&form, frames, QStringLiteral("Select Invoice Date"));
    dtFrom = DatePicker(dates, QStringLiteral("dtFrom"), QStringLiteral("From :"));
    dtTo = DatePicker(dates, QStringLiteral("dtTo"), QStringLiteral("To :"));

    auto* choices = new QHBoxLayout;
    layout->addLayout(choices);
    QGroupBox* parties = Frame(&form, choices,
                               kind.ItemKey ? QStringLiteral("Selective Parties")
                                            : QStringLiteral("Select Sorting By"));
    optAllParty = Option(parties, QStringLiteral("optAllParty"), QStringLiteral("All Parties"));
    cmdSelectiveParty = new QPushButton(QStringLiteral("&Selective Parties"), parties);
    cmdSelectiveParty->setObjectName(QStringLiteral("cmdSelectiveParty"));
    parties->layout()->addWidget(cmdSelectiveParty);
    if (kind.ItemKey) {
        QGroupBox* items = Frame(&form, choices, QStringLiteral("Selective Items"));
        optAllItem = Option(items, QStringLiteral("optAllItem"), QStringLiteral("All Items"));
        cmdSelectiveItem = new QPushButton(QStringLiteral("&Selective Items"), items);
        cmdSelectiveItem->setObjectName(QStringLiteral("cmdSelectiveItem"));
        items->layout()->addWidget(cmdSelectiveItem);
    }
    QGroupBox* sort = Frame(&form, choices, QStringLiteral("Select Sorting"));
    optInvoiceDateWise = Option(sort, QStringLiteral("optInvoiceDateWise"),
                                QStringLiteral("&Invoice Date Wise Report"));
    optInvoiceNoWise = Option(sort, QStringLiteral("optInvoiceNoWise"),
                              QStringLiteral("&Invoice No. Wise Report"));
    optPartyWise =
        Option(sort, QStringLiteral("optPartyWise"), QStringLiteral("&Party Wise Report"));
    // Only a form with items gets this button, so Order() can return 3 only there.
    if (kind.ItemKey)
        optItemWise =
            Option(sort, QStringLiteral("optItemWise"), QStringLiteral("&Item Wise Report"));

    ReportFormOptions options;
    options.OnlineCaption = QString::fromLatin1(kind.OnlineCaption);
    Report = new ReportForm(form, options, *this);
    layout->addWidget(Report->ButtonPanel());

    form.On(cmdSelectiveParty).Click([this] { cmdSelectiveParty_Click(); });
    if (cmdSelectiveItem) {
        form.On(cmdSelectiveItem).Click([this] { cmdSelectiveItem_Click(); });
    }
}

void BillSummaryReport::Form_Load()
{
    dtFrom->setDate(YearStartDate);
    dtTo->setDate(YearEndDate);
    optInvoiceDateWise->setChecked(true);
    // Every choice starts at "all", so that the first run prints the whole period.
    optAllParty->setChecked(true);
    if (optAllItem)
        optAllItem->setChecked(true);
    // Null unless the kind has bill types.
    if (OptAll)
        OptAll->setChecked(true);
    Report->cmdOnline()->setEnabled(false);
    // ValidateReport ends its messages with this, so it has to be set before the first run.
    MsgLineBreak = QStringLiteral("\r\n\r");
    SelectivePicked.clear();
    Parties = {};
    Items = {};
}

void BillSummaryReport::cmdSelectiveParty_Click()
{
    // "All Parties" is the only radio button in its frame, so no other choice would uncheck it. It
    // stays cleared even if nothing is picked, and ValidateReport then reports the missing
    // parties.
    ClearOption(optAllParty);
    // The key says which selection is wanted, so it is set before the dialog opens.
    ReportKey = QString::fromLatin1(kind_.PartyKey);
    SelectivePicked = QStringLiteral("YES");
    frmMultipleSelection::ShowDialog();
    // Read once the dialog has returned; a second click replaces the earlier picks instead of
    // adding to them.
    Parties = NamePicks::FromSelection(false);
}

void BillSummaryReport::cmdSelectiveItem_Click()
{
    ClearOption(optAllItem);
    ReportKey = QString::fromLatin1(kind_.ItemKey);
    SelectivePicked = QStringLiteral("YES");
    frmMultipleSelection::ShowDialog();
    // Passes true where the party selection passes false, which keeps the two lists of picks
    // apart.
    Items = NamePicks::FromSelection(true);
}

// Problems are appended to the message, so one attempt can report wrong dates, missing parties and
// missing items together.
void BillSummaryReport::ValidateReport(QString& message)
{
    CheckDateOrder(message, dtFrom->date(), dtTo->date(), false);
    // RunDone empties the picks but leaves this option unchecked, so a second selective run needs
    // a new selection first.
    if (!optAllParty->isChecked() && Parties.IsEmpty())
        message += QStringLiteral("No Parties Selected...") + MsgLineBreak;
    if (optAllItem && !optAllItem->isChecked() && Items.IsEmpty())
        message += QStringLiteral("No Items Selected...") + MsgLineBreak;
}

int BillSummaryReport::Order() const
{
    if (optInvoiceNoWise->isChecked())
        return 1;
    if (optPartyWise->isChecked())
        return 2;
    if (optItemWise && optItemWise->isChecked())
        return 3;
    return 0;
}

// Makes a field reference for the report formulas: a Query of "Bills" and the column "Date" give
// {Bills.Date}.
QString BillSummaryReport::Field(const char* column) const
{
    return QStringLiteral("{%1.%2}").arg(QString::fromLatin1(kind_.Query),
                                         QString::fromLatin1(column));
}

void BillSummaryReport::SetFormulas(ReportForm& report)
{
    const QString type =
        kind_.TypeValue ? QString::fromLatin1(kind_.TypeValue) : PurchaseSummaryKey;
    // Only a kind without a fixed type sets this heading, because its title depends on
    // PurchaseSummaryKey at the run.
    if (!kind_.TypeValue)
        report.Formula(2, QStringLiteral("SubHeaderMain"),
                       type == QLatin1String("GPR")
                           ? QStringLiteral("General Purchase Summary Report")
                           : QStringLiteral("Purchase Summary Report"));

    const bool pickedParties = !optAllParty->isChecked();
    // Without item controls this is false, so no item condition is added further down.
    const bool pickedItems = optAllItem && !optAllItem->isChecked();
    QString choice;
    if (optAllItem)
        choice = QStringLiteral("%1 Parties & %2 Items   ")
                     .arg(pickedParties ? QStringLiteral("Selective") : QStringLiteral("All"),
                          pickedItems ? QStringLiteral("Selective") : QStringLiteral("All"));
    else
        choice = pickedParties ? QStringLiteral("Selective Parties   ")
                               : QStringLiteral("All Parties   ");

    const int order = Order();
    QString orderText;
    // Stays empty for "All", which leaves the bill type out of the selection.
    QString billType; // the bill-type term of the sale summary
    if (kind_.BillTypes) {
        static const char* const kinds[] = {"Date Wise", "No. Wise", "Party Wise"};
        QString typeName = QStringLiteral("All");
        if (OptTAX->isChecked()) {
            typeName = QStringLiteral("TAX");
            billType = QStringLiteral(" and (%1 = 'Invoice')").arg(Field("BillType"));
        } else if (OptReatils->isChecked()) {
            typeName = QStringLiteral("Retail");
            billType = QStringLiteral(" and (%1 = 'Retail')").arg(Field("BillType"));
        }
        // This table has three captions, so the index is held at 2. TAX with party order gives
        // "(TAX-Invoice Party Wise)   ".
        orderText = QStringLiteral("(%1-Invoice %2)   ")
                        .arg(typeName, QString::fromLatin1(kinds[std::min(order, 2)]));
    } else {
        static const char* const kinds[] = {"Invoice Date Wise", "Invoice No. Wise", "Party Wise",
                                            "Item Wise"};
        orderText = QStringLiteral("(%1)   ").arg(QString::fromLatin1(kinds[order]));
    }
    report.Formula(1, QStringLiteral("SubHeader"),
                   choice + orderText + QStringLiteral("(") +
                       PeriodText(dtFrom->date(), dtTo->date()) + QStringLiteral(")"));

    const QString date = QStringLiteral("+") + Field("Date");
    const QString number = QStringLiteral("+") + Field("EffectiveBillNo");
    const QString party = QStringLiteral("+") + Field("AccName");
    // The chosen order leads and the other two fields break ties. Item order, and party order on a
    // form with items, set no sort here.
    if (order == 0)
        report.Sort({date, number, party});
    else if (order == 1)
        report.Sort({number, date, party});
    else if (order == 2 && !optAllItem)
        report.Sort({party, date, number});

    // Each picked list ends in " and ", which is sound only because the type condition always
    // follows. billType brings its own leading " and ", so it can be empty. Retail bills with all
    // parties give: type, then BillType = 'Retail', then the date range.
    QString selection;
    if (pickedParties && SelectivePicked == QLatin1String("YES"))
        selection += QStringLiteral("(") + Parties.FormulaCondition(Field("AccName") + u' ') +
                     QStringLiteral(") and ");
    if (pickedItems && SelectivePicked == QLatin1String("YES"))
        selection += QStringLiteral("(") + Items.FormulaCondition(Field("ItemName") + u' ') +
                     QStringLiteral(") and ");
    selection += QStringLiteral("(%1 = '%2')").arg(Field("Type"), FormulaQuote(type)) + billType +
                 QStringLiteral(" and ") +
                 FormulaDateRange(Field("Date"), dtFrom->date(), dtTo->date());
    report.Selection(selection);
}

// The picks serve one run.
void BillSummaryReport::RunDone()
{
    // The option buttons and dates are left as they are; only the picks and their counts are
    // reset.
    SelectedCount = 0;
    SelectedCount2 = 0;
    SelectivePicked.clear();
    Parties = {};
    Items = {};
}

QString BillSummaryReport::ReportFile()
{
    // Reads the buttons again through Order(), so they must not change after SetFormulas, or file
    // and sorting would disagree. Party order takes Files[2].
    return QStringLiteral("\\RPTFILES\\") + QString::fromLatin1(kind_.Files[Order()]);
}
