/*
 * Finds the gaps in the sale bill numbers and writes one work-table row for each number missing.
 * FillWorkTable is the report form's way in and calls the static FillMissingBillNos, which needs
 * only a connection and no form. That method empties the table, collects and sorts the numeric
 * bill numbers, then compares each with the one before it.
 */
#include "finreports/salepurchase/frmMissingSalesBillNo.h"

#include "shell/reporting/ReportControls.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "shell/globals/Results.h"
#include "shell/mainwindow/FormDirectory.h"

#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

frmMissingSalesBillNo::frmMissingSalesBillNo()
{
    SetCaption(QStringLiteral("Missing Sales Bill No."));
    auto* outer = new QVBoxLayout(this);
    lblTitle = TitleLabel(this, outer, QStringLiteral("Missing Sales Bill No."));
    QGroupBox* note = Frame(this, outer, QStringLiteral("Important Note"));
    auto* noteText =
        new QLabel(QStringLiteral("This Report Will Be Displayed For Numeric Bill Nos "
                                  "Only. It Will Not Consider Alpha Numeric Bill Nos."),
                   note);
    noteText->setWordWrap(true);
    note->layout()->addWidget(noteText);
    ReportFormOptions options;
    options.WorkTableFlag = QStringLiteral("TempMissingBillNo");
    options.OnlineCaption = QStringLiteral("&Online Editing");
    Report = new ReportForm(*this, options, *this);
    outer->addWidget(Report->ButtonPanel());
}

void frmMissingSalesBillNo::Form_Load()
{
    Report->Form_Load();
    MsgLineBreak = QStringLiteral("\r\n\r");
}

bool frmMissingSalesBillNo::FillWorkTable(Connection& connection)
{
    FillMissingBillNos(connection);
    return true; // no gap prints an empty list
}

// Only whole-number bill numbers of credit and cash sales count; return sales and numbers with
// letters are not part of the series.
int frmMissingSalesBillNo::FillMissingBillNos(Connection& connection)
{
    connection.Execute(QStringLiteral("DELETE FROM tbl_TempMissingBillNo"));
    Recordset bills;
    bills.Open(QStringLiteral("SELECT BVno, Date FROM tbl_SalMan WHERE Type = 'SAL'"), connection);
    // Fifteen digits fit easily in a qlonglong, so the conversion below cannot overflow. Spaces
    // around the number are allowed and trimmed off, and leading zeros vanish: 007 counts as 7.
    static const QRegularExpression whole(QStringLiteral("^\\s*\\d{1,15}\\s*$"));
    std::vector<std::pair<qlonglong, QVariant>> numbers;
    for (; !bills.Eof(); bills.MoveNext()) {
        const QString number = bills.Fields(QStringLiteral("BVno")).toString();
        if (whole.match(number).hasMatch())
            numbers.emplace_back(number.trimmed().toLongLong(),
                                 bills.Fields(QStringLiteral("Date")).Value());
    }
    // The gap search needs ascending order by value; as text, 10 would sort before 9. Bills with
    // equal numbers keep the order in which they were read.
    std::stable_sort(numbers.begin(), numbers.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    int missing = 0;
    // Starting at 1 means that no bill or a single bill gives no pair and no gap. Numbers below
    // the first bill or above the last are not reported.
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        const auto& [before, fromDate] = numbers[i - 1];
        const auto& [after, toDate] = numbers[i];
        // Bills 5, 5 and 8 give nothing for the first pair, then rows 6 and 7 with the dates of
        // the second 5 and the 8, and a result of 2. A number lies in one gap at most, so n can
        // also serve as the row number without repeating.
        for (qlonglong n = before + 1; n < after; ++n, ++missing)
            connection.Execute(QStringLiteral("INSERT INTO tbl_TempMissingBillNo (TempTableRowNo, "
                                              "MissingBillNo, ShouldBeFromDate, ShouldBeToDate) "
                                              "VALUES (?, ?, ?, ?)"),
                               {n, n, fromDate, toDate});
    }
    return missing;
}

static const FormRegistration registration{"frmMissingSalesBillNo",
                                           HooksOf<frmMissingSalesBillNo>()};
