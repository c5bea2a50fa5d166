#include "finreports/finalaccounts/frmProfitAndLossReport.h"

#include "finreports/finalaccounts/ProfitLossDistribution.h"
#include "finreports/trialbalance/modUptoTrialBalance.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/data/RunRows.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/Money.h"
#include "shell/helpers/NumberBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/ReportControls.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

const QString Title = QStringLiteral("Profit & Loss Account Report");

double ValueOf(const QLineEdit* box)
{
    return box->text().trimmed().toDouble();
}

// "#.00": two decimals without a leading zero before the point (".50").
// Halves of a paisa go away from zero on the decimal figure (1.005 shows ".01").
QString HashTwoDecimals(Money value)
{
    QString text = value.ToText(2);
    if (text.startsWith(QStringLiteral("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QStringLiteral("-0.")))
        text.remove(1, 1);
    return text;
}

// A computed share or total as plain text without trailing zeros, to fifteen significant digits so
// that the noise of adding decimals does not show: 1234.5, 25, 33.33.
QString ShareFigure(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

// The account pick-list writes the picked account into the distribution boxes.
static const LookupHandBackTable profitLossHandBacks{
    {"ProfitLoss", FillBoxes<frmProfitAndLossReport>({{1, "txtCode"}, {0, "txtName"}})},
};

frmProfitAndLossReport::frmProfitAndLossReport()
{
    SetCaption(QStringLiteral("Profit & Loss Account"));
    auto* layout = new QVBoxLayout(this);
    lblTitle = TitleLabel(this, layout, QStringLiteral("Profit & Loss Account"));

    QGroupBox* detailed = OptionsFrame(
        this, layout, QStringLiteral("Detailed"),
        {{&optDetailedYes, "optDetailedYes", "Yes"}, {&optDetailedNo, "optDetailedNo", "No"}});
    dtTo = Named<DTPicker>(detailed, QStringLiteral("dtTo"));
    detailed->layout()->addWidget(new QLabel(QStringLiteral("As On :"), detailed));
    detailed->layout()->addWidget(dtTo);

    QGroupBox* distribution = RowsFrame(this, layout, QStringLiteral("Profit / Loss Distribution"));
    auto* form = static_cast<QFormLayout*>(distribution->layout());
    PickRows(distribution,
             {&txtCode, "txtCode", &txtName, "txtName", &cmdSelectParty, "cmdSelectParty"});
    txtSharePer = Named<QLineEdit>(distribution, QStringLiteral("txtSharePer"));
    auto* shareRow = new QHBoxLayout;
    shareRow->addWidget(txtSharePer);
    shareRow->addWidget(new QLabel(QStringLiteral("%"), distribution));
    txtLessShareAmt = Named<QLineEdit>(distribution, QStringLiteral("txtLessShareAmt"));
    txtLessShareAmt->setReadOnly(true);
    shareRow->addWidget(txtLessShareAmt);
    cmdAcceptShare = Named<QPushButton>(distribution, QStringLiteral("cmdAcceptShare"));
    cmdAcceptShare->setText(QStringLiteral("Accept Share"));
    cmdAcceptShare->setAutoDefault(false);
    shareRow->addWidget(cmdAcceptShare);
    form->addRow(QStringLiteral("Share :"), shareRow);
    lblProfitLossAmt = Named<QLabel>(distribution, QStringLiteral("lblProfitLossAmt"));
    lblProfitLossAmt->setText(QStringLiteral("Net Profit :"));
    txtNetProfitLoss = Named<QLineEdit>(distribution, QStringLiteral("txtNetProfitLoss"));
    txtNetProfitLoss->setReadOnly(true);
    form->addRow(lblProfitLossAmt, txtNetProfitLoss);

    auto* shares = new QGroupBox(QStringLiteral("Distribution Of Profit && Loss"), this);
    auto* sharesLayout = new QVBoxLayout(shares);
    MSHFlexGrid1 = Named<FlexGrid>(shares, QStringLiteral("MSHFlexGrid1"));
    sharesLayout->addWidget(MSHFlexGrid1);
    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("Total :"), shares));
    txtTotPer = Named<QLineEdit>(shares, QStringLiteral("txtTotPer"));
    txtTotPer->setReadOnly(true);
    txtTotAmt = Named<QLineEdit>(shares, QStringLiteral("txtTotAmt"));
    txtTotAmt->setReadOnly(true);
    totals->addWidget(txtTotPer);
    totals->addWidget(txtTotAmt);
    sharesLayout->addLayout(totals);
    layout->addWidget(shares);

    ReportFormOptions options;
    options.Title = Title;
    options.WorkTableFlag = TrialBalanceUptoFlag();
    options.OnlineCaption = QStringLiteral("&Online Editing");
    Report = new ReportForm(*this, options, *this);
    layout->addWidget(Report->ButtonPanel());

    AmountBox(*this, txtSharePer, 2);
    On(cmdSelectParty).Click([] {
        HelpListKey = QStringLiteral("ProfitLoss");
        if (RecordEntryForm::ShowHelp())
            RecordEntryForm::ShowHelp()();
    });
    On(cmdAcceptShare).Click([this] { cmdAcceptShare_Click(); });
    connect(dtTo, &DTPicker::dateChanged, this, [this] { dtTo_Change(); });
}

void frmProfitAndLossReport::Form_Load()
{
    Report->Form_Load();
    ShowYearsNetProfitLoss();
    GridDimAndTitle();
    {
        const QSignalBlocker loading(dtTo);
        dtTo->setDate(YearEndDate);
    }
    txtSharePer->setText(QStringLiteral("0"));
    txtTotPer->setText(QStringLiteral("0"));
    txtTotAmt->setText(QStringLiteral("0"));
    optDetailedYes->setChecked(true);
    MsgLineBreak = QStringLiteral("\r\n\n");
}

void frmProfitAndLossReport::GridDimAndTitle()
{
    MSHFlexGrid1->SetCols(4);
    MSHFlexGrid1->SetRows(2);
    MSHFlexGrid1->SetFixedRows(1);
    MSHFlexGrid1->SetFixedCols(1);
    const int widths[] = {0, 3500, 1000, 1800};
    const char* titles[] = {"", "Name", "Per", "Share Amt."};
    for (int col = 0; col < 4; ++col) {
        MSHFlexGrid1->SetColWidth(col, widths[col]);
        MSHFlexGrid1->SetTextMatrix(0, col, QString::fromLatin1(titles[col]));
    }
}

// The shares already accepted follow the result of the new date, so that the distribution shown is
// the one the report prints.
void frmProfitAndLossReport::dtTo_Change()
{
    if (const auto held = FillTrialBalanceUpto(dtTo->date())) {
        GetNetProfitLoss();
        ShowShares(NetProfitLoss());
    }
}

// The year's result as the trial balance to the year's end gives it, worked from the balances the
// ledger keeps per account, so that opening the form costs what the accounts cost, not what the
// year's rows cost. The work table is not filled: the opening neither waits for another user's run
// nor holds the trial balance's flag.
void frmProfitAndLossReport::ShowYearsNetProfitLoss()
{
    Connection& connection = *CompanyConnection;
    if (!connection
             .Scalar(
                 QStringLiteral("SELECT EXISTS (SELECT 1 FROM tbl_AccountMaster WHERE Code > 0)"))
             .toBool()) {
        MsgBox(QStringLiteral("No Records Found..."));
        return;
    }
    ShowNetProfitLoss(connection.Scalar(
        Command(connection, QStringLiteral("qry_SumNetProfitLossKept")).CommandText(),
        QVariantMap{{QStringLiteral("AsOnDate"), YearEndDate}}));
}

void frmProfitAndLossReport::GetNetProfitLoss()
{
    ShowNetProfitLoss(FirstValue(*CompanyConnection,
                                 QStringLiteral("SELECT NetProfitLoss FROM qry_SumNetProfitLoss")));
}

void frmProfitAndLossReport::ShowNetProfitLoss(const QVariant& result)
{
    const double net = result.toDouble();
    lblProfitLossAmt->setText(net > 0 ? QStringLiteral("Net Loss :")
                                      : QStringLiteral("Net Profit :"));
    if (!result.isNull())
        txtNetProfitLoss->setText(MoneyText(Money::FromDouble(net).Abs().Paise()));
}

Money frmProfitAndLossReport::NetProfitLoss() const
{
    return Money::FromText(txtNetProfitLoss->text().trimmed());
}

std::vector<Money> frmProfitAndLossReport::AcceptedPercents() const
{
    std::vector<Money> percents;
    for (int row = 1; row < MSHFlexGrid1->Rows(); ++row)
        if (!MSHFlexGrid1->TextMatrix(row, 1).isEmpty())
            percents.push_back(Money::FromText(MSHFlexGrid1->TextMatrix(row, 2)));
    return percents;
}

void frmProfitAndLossReport::ShowShares(Money net)
{
    const std::vector<Money> shares = SharesOfResult(net, AcceptedPercents());
    if (shares.empty())
        return;
    Money total;
    std::size_t share = 0;
    for (int row = 1; row < MSHFlexGrid1->Rows(); ++row)
        if (!MSHFlexGrid1->TextMatrix(row, 1).isEmpty()) {
            MSHFlexGrid1->SetTextMatrix(row, 3, HashTwoDecimals(shares[share]));
            total += shares[share++];
        }
    txtTotAmt->setText(HashTwoDecimals(total));
}

// The share typed is worked with those accepted before it: when it completes 100 % it takes what
// they leave of the result.
void frmProfitAndLossReport::GridTotals()
{
    std::vector<Money> percents = AcceptedPercents();
    percents.push_back(Money::FromText(txtSharePer->text().trimmed()));
    const std::vector<Money> shares = SharesOfResult(NetProfitLoss(), percents);
    Money total;
    for (const Money share : shares)
        total += share;
    txtTotPer->setText(ShareFigure(ValueOf(txtTotPer) + ValueOf(txtSharePer)));
    txtTotAmt->setText(HashTwoDecimals(total));
    txtLessShareAmt->setText(HashTwoDecimals(shares.back()));
}

bool frmProfitAndLossReport::ValidateGrid()
{
    GridValidationMessage.clear();
    // Percentages are compared in hundredths, so that 33.33 + 33.33 + 33.34 makes 100 exactly.
    if (std::llround(ValueOf(txtTotPer) * 100) > 10000)
        GridValidationMessage += QStringLiteral("Percentage Exceeds 100%...") + MsgLineBreak;
    if (txtName->text().isEmpty())
        GridValidationMessage += QStringLiteral("Party Not Selected...") + MsgLineBreak;
    if (ValueOf(txtSharePer) == 0)
        GridValidationMessage += QStringLiteral("Percentage Cannot be Zero %...") + MsgLineBreak;
    for (int row = 1; row < MSHFlexGrid1->Rows(); ++row) {
        const QString name = MSHFlexGrid1->TextMatrix(row, 1);
        if (!name.isEmpty() && name == txtName->text()) {
            GridValidationMessage += QStringLiteral("Party Already Selected...") + MsgLineBreak;
            break;
        }
    }
    return GridValidationMessage.isEmpty();
}

void frmProfitAndLossReport::cmdAcceptShare_Click()
{
    const QString totalPer = txtTotPer->text();
    const QString totalAmt = txtTotAmt->text();
    GridTotals();
    if (!ValidateGrid()) {
        txtTotPer->setText(totalPer);
        txtTotAmt->setText(totalAmt);
        MsgBox(GridValidationMessage, vbCritical, Title);
        return;
    }
    if (!MSHFlexGrid1->TextMatrix(1, 1).isEmpty())
        MSHFlexGrid1->SetRows(MSHFlexGrid1->Rows() + 1);
    const int row = MSHFlexGrid1->Rows() - 1;
    MSHFlexGrid1->SetTextMatrix(row, 0, txtCode->text());
    MSHFlexGrid1->SetTextMatrix(row, 1, txtName->text());
    MSHFlexGrid1->SetTextMatrix(row, 2, ShareFigure(ValueOf(txtSharePer)));
    MSHFlexGrid1->SetTextMatrix(row, 3, txtLessShareAmt->text());
    txtCode->clear();
    txtName->clear();
    txtSharePer->setText(QStringLiteral("0"));
}

void frmProfitAndLossReport::ValidateReport(QString& message)
{
    if (dtTo->date() < YearStartDate || dtTo->date() > YearEndDate)
        message += QStringLiteral("Date Out Of Range...") + MsgLineBreak;
    if (std::llround(ValueOf(txtTotPer) * 100) != 10000)
        message += QStringLiteral("Total Share Percentage is Not 100 %...") + MsgLineBreak;
}

// The trial balance as on the date, under its flag, which the run holds until the report is out;
// then the shares of the result it prints. The shares go into rows of this run, not into the shared
// account master: two users printing at once each print their own partners' shares, and a "Read"
// login can print them too.
bool frmProfitAndLossReport::FillWorkTable(Connection& connection)
{
    const bool found = CopyTrialBalanceUpto(connection, dtTo->date());
    // The form shows the result printed and its shares as they print.
    GetNetProfitLoss();
    ShowShares(NetProfitLoss());
    m_runId = NewRunId();
    DeleteStaleRunRows(connection, QStringLiteral("tbl_TempProfitLossShare"));
    // The distribution printed last is kept (without a stamp, so it never goes stale) for year
    // end to divide the year's result by.
    DeleteRunRows(connection, QStringLiteral("tbl_TempProfitLossShare"),
                  ProfitLossDistributionRunId());
    const QString stamp = RunRowStamp();
    for (int row = 1; row < MSHFlexGrid1->Rows(); ++row) {
        if (MSHFlexGrid1->TextMatrix(row, 1).isEmpty())
            continue;
        for (const auto& [runId, created] : {std::pair{m_runId, QVariant(stamp)},
                                             std::pair{ProfitLossDistributionRunId(), QVariant()}})
            connection.Execute(
                QStringLiteral("INSERT INTO tbl_TempProfitLossShare (RunId, RowNo, AccCode, "
                               "AccName, SharePer, ShareAmt, CreatedAt) VALUES (?, ?, ?, ?, ?, "
                               "?, ?)"),
                {runId, row, MSHFlexGrid1->TextMatrix(row, 0).toLongLong(),
                 MSHFlexGrid1->TextMatrix(row, 1),
                 Money::FromText(MSHFlexGrid1->TextMatrix(row, 2)).ToDouble(),
                 Money::FromText(MSHFlexGrid1->TextMatrix(row, 3)).ToDouble(), created});
    }
    return found;
}

void frmProfitAndLossReport::RunEnded(Connection& connection)
{
    if (!m_runId.isEmpty())
        DeleteRunRows(connection, QStringLiteral("tbl_TempProfitLossShare"), m_runId);
    m_runId.clear();
}

void frmProfitAndLossReport::SetFormulas(ReportForm& report)
{
    Connection& connection = *CompanyConnection;
    report.SubHeaderMain(QStringLiteral("Profit & Loss Account"));
    report.SubHeader(QStringLiteral("As On ") + FormatDate(dtTo->date()));
    const auto sides = FirstRow(
        connection, QStringLiteral("SELECT SumDebit, SumCredit FROM qry_SumTradingAccountGP"));
    const double gp = sides ? sides->value(QStringLiteral("SumDebit")).toDouble() -
                                  sides->value(QStringLiteral("SumCredit")).toDouble()
                            : 0;
    report.Formula(3, QStringLiteral("GP"), QString::number(gp, 'f', 2));
    const double sales =
        FirstValue(
            connection,
            QStringLiteral("SELECT CuBal FROM qry_ProfitAndLossReport WHERE GrpCode = 'SALE'"))
            .toDouble();
    // The sales stand on the credit side (a negative balance); the percentage takes the sign of
    // the gross profit, so that a gross loss prints below zero.
    report.Formula(4, QStringLiteral("GPPercentage"),
                   sales == 0
                       ? QStringLiteral("0.00")
                       : FormatNumber(gp / std::fabs(sales) * 100.0, 2) + QStringLiteral(" % "));
    // The run's shares: the statement's stored query selects them by this parameter.
    report.Formula(5, QStringLiteral("RunId"), m_runId);
}

QString frmProfitAndLossReport::ReportFile()
{
    return optDetailedNo->isChecked() ? QStringLiteral("\\RPTFILES\\61.rpt")
                                      : QStringLiteral("\\RPTFILES\\60.rpt");
}

static const FormRegistration registration{"frmProfitAndLossReport",
                                           HooksOf<frmProfitAndLossReport>()};
