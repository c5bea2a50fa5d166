/*
 * Prints the item rate report, narrowed by an optional party and an optional item. The pick lists
 * write a code and a name into the boxes and the Clear buttons empty them, so an empty code box
 * stands for all. SetFormulas and the on-line list both read the codes through CodeOf, so print
 * and screen narrow by the same values. The form hands itself to ReportForm as the rules object
 * that supplies the formulas and the report file.
 */
#include "finreports/masterlists/frmAccItemRateMasterReport.h"

#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/ReportControls.h"

#include "masters/frmAccItemRateMaster.h"
#include "platform/report/ReportControl.h"
#include "platform/system/ProgramFolder.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/globals/Company.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/CenterInMainWindow.h"
#include "shell/mainwindow/mdimain.h"
#include "shell/reporting/FormulaText.h"
#include "shell/reporting/ReportRunSequence.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Both field references in SetFormulas are built on this name, so it must match the source name
// inside the report files.
const QString Source = QStringLiteral("qry_AccountItemRateMasterReport");

// A blank box gives a null QVariant, meaning no restriction, while " 12 " gives 12. Text that is
// no whole number converts to 0, which is not null and so counts as a code.
QVariant CodeOf(const QLineEdit* box)
{
    const QString text = box->text().trimmed();
    return text.isEmpty() ? QVariant() : QVariant(text.toLongLong());
}

} // namespace

// The party and item pick lists fill the form's boxes; the editing list opens the picked rate in
// the rate master.
static const LookupHandBackTable rateReportHandBacks{
    {"AccountItemRateMasterReportsParty",
     FillBoxes<frmAccItemRateMasterReport>({{1, "txtPartyCode"}, {0, "txtPartyName"}})},
    {"AccountItemRateMasterReportsItem",
     FillBoxes<frmAccItemRateMasterReport>({{1, "txtItemCode"}, {0, "txtItemName"}})},
    {"AccountItemMasterReportOnLine",
     {.Target = LoadedForm<frmAccItemRateMasterReport>(),
      .Pick =
          [](QWidget&, const LookupPick& pick) {
              frmAccItemRateMaster& rates = frmAccItemRateMaster::Get();
              rates.Show();
              CenterInMainWindow(rates);
              rates.FindRecord(pick.Key);
          },
      .Skip = {},
      .ListParameters =
          [](QWidget& form) {
              // The cast relies on Target above naming this same form class. An empty box goes out
              // as a null parameter.
              auto& report = static_cast<frmAccItemRateMasterReport&>(form);
              return QVariantMap{{QStringLiteral("PartyCode"), CodeOf(report.txtPartyCode)},
                                 {QStringLiteral("ItemCode"), CodeOf(report.txtItemCode)}};
          }}},
};

frmAccItemRateMasterReport::frmAccItemRateMasterReport()
{
    SetCaption(QStringLiteral("Account-Item Rate Master Report"));
    auto* outer = new QVBoxLayout(this);
    TitleLabel(this, outer, QStringLiteral("Item Rate Master(Party Wise) Report"));

    PickRows(RowsFrame(this, outer, QStringLiteral("Select Party")),
             {&txtPartyCode, "txtPartyCode", &txtPartyName, "txtPartyName", &cmdSelectParty,
              "cmdSelectParty", &cmdClearParty, "cmdClearParty"});
    PickRows(RowsFrame(this, outer, QStringLiteral("Select Item")),
             {&txtItemCode, "txtItemCode", &txtItemName, "txtItemName", &cmdSelectItem,
              "cmdSelectItem", &cmdClearItem, "cmdClearItem"});
    // The codes are the picks' only: not even a caret goes into them.
    txtPartyCode->setEnabled(false);
    txtItemCode->setEnabled(false);

    OptionsFrame(this, outer, QStringLiteral("Mini Paper / Full Paper"),
                 {{&optFull, "optFull", "&Full Paper"}, {&optMini, "optMini", "&Mini Paper"}});

    ReportFormOptions options;
    // Must equal the third key of rateReportHandBacks, or a row picked in the on-line list finds
    // no handler.
    options.OnlineHelpKey = QStringLiteral("AccountItemMasterReportOnLine");
    report_ = new ReportForm(*this, std::move(options), *this);
    outer->addWidget(report_->ButtonPanel());
    cmdOnline = report_->cmdOnline();
    cmdReport = report_->cmdReport();
    cmdExit = report_->cmdExit();
    CrystalReport1 = &report_->CrystalReport1();

    connect(cmdSelectParty, &QPushButton::clicked, this,
            [this] { OpenHelp(QStringLiteral("AccountItemRateMasterReportsParty")); });
    connect(cmdSelectItem, &QPushButton::clicked, this,
            [this] { OpenHelp(QStringLiteral("AccountItemRateMasterReportsItem")); });
    // Code and name are emptied together: the code alone decides the selection, so a name left
    // behind would show a party that no longer restricts the report.
    connect(cmdClearParty, &QPushButton::clicked, this, [this] {
        txtPartyCode->clear();
        txtPartyName->clear();
    });
    connect(cmdClearItem, &QPushButton::clicked, this, [this] {
        txtItemCode->clear();
        txtItemName->clear();
    });
}

void frmAccItemRateMasterReport::Form_Load()
{
    report_->Form_Load();
    optFull->setChecked(true);
}

void frmAccItemRateMasterReport::OpenHelp(const QString& listKey)
{
    // The help hook takes no arguments and learns the list from HelpListKey, so the key is set
    // before the call. With no hook installed the click opens nothing.
    HelpListKey = listKey;
    if (RecordEntryForm::ShowHelp())
        RecordEntryForm::ShowHelp()();
}

// Two optional codes give four cases. Party 12 with item 7 compares AccCode with 12 and ItemCode
// with 7, joined by "and"; party 12 alone drops the item part. Codes pass through double, which is
// exact for whole numbers up to 2^53.
void frmAccItemRateMasterReport::SetFormulas(ReportForm& report)
{
    const QVariant party = CodeOf(txtPartyCode);
    const QVariant item = CodeOf(txtItemCode);
    const QString accField = QStringLiteral("{%1.AccCode} = ").arg(Source);
    const QString itemField = QStringLiteral("{%1.ItemCode} = ").arg(Source);
    QString subHeader;
    QString selection;
    if (!party.isNull() && item.isNull()) {
        subHeader = QStringLiteral("(Particular Account and All Items)");
        selection = accField + FormulaNumber(party.toDouble());
    } else if (!party.isNull()) {
        subHeader = QStringLiteral("(Particular Account and Paticular Item)");
        selection = accField + FormulaNumber(party.toDouble()) + QStringLiteral(" and ") +
                    itemField + FormulaNumber(item.toDouble());
    } else if (item.isNull()) {
        subHeader = QStringLiteral("(All Accounts and All Items)");
    } else {
        subHeader = QStringLiteral("(All Accounts and Particular Item)");
        selection = itemField + FormulaNumber(item.toDouble());
    }
    report.Formula(1, QStringLiteral("SubHeader"), subHeader);
    // With neither code given there is no condition to set, and the report runs over its whole
    // source.
    if (!selection.isEmpty())
        report.Selection(selection);
}

QString frmAccItemRateMasterReport::ReportFile()
{
    // Only Mini Paper is tested, so any other state prints 42.rpt, the full-paper file.
    return QStringLiteral("\\RPTFILES\\") +
           (optMini->isChecked() ? QStringLiteral("43.rpt") : QStringLiteral("42.rpt"));
}

static const FormRegistration registration{"frmAccItemRateMasterReport",
                                           HooksOf<frmAccItemRateMasterReport>()};
