#include "finreports/onscreen/LedgerGrid.h"

#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Twips.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/LedgerVoucher.h"

#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace {

const QStringList kFields{
    QStringLiteral("Type"),        QStringLiteral("SrNo"),        QStringLiteral("TrnDate"),
    QStringLiteral("AccCode"),     QStringLiteral("Name"),        QStringLiteral("Code"),
    QStringLiteral("Party"),       QStringLiteral("Debit"),       QStringLiteral("Credit"),
    QStringLiteral("Description"), QStringLiteral("Bill Vou No"), QStringLiteral("Chq DD No")};

// The journal's rows carry the contra account -1, which no account is: they read "JOURNAL
// ENTRY" from the query itself, so no pseudo account is ever written to the account master.
const char* const kRows =
    "SELECT t.Type, t.SrNo, t.Date, t.AccCode, a.Name, t.RefAccCode, "
    "CASE WHEN t.RefAccCode = -1 THEN 'JOURNAL ENTRY' ELSE r.Name END, t.Damt, t.Camt, t.Discr, "
    "t.BVno, t.ChqDdNo "
    "FROM tbl_TrnMan t JOIN tbl_AccountMaster a ON a.Code = t.AccCode "
    "LEFT JOIN tbl_AccountMaster r ON r.Code = t.RefAccCode "
    "WHERE t.AccCode = :Code AND t.Type <> 'ZZZ' %1 ORDER BY t.Date, t.rowid";

// The grid's two columns of text: the contra account's name and the row's description.
constexpr int kPartyCol = 7;
constexpr int kDescriptionCol = 10;

// The widths of the columns; the two columns of text wrap their long texts and share what room
// the grid's other columns leave it (the name first, as far as its longest needs, then the
// description), so that the figures and numbers after them stay in view.
void SetWidths(FlexGrid& grid, const LedgerGridWidths& widths)
{
    grid.SetColWordWrap(kPartyCol, true);
    grid.SetColWordWrap(kDescriptionCol, true);
    int others = 0;
    for (int c = 0; c < int(widths.size()) && c < grid.Cols(); ++c) {
        grid.SetColWidth(c, widths[c]);
        if (c != kPartyCol && c != kDescriptionCol && grid.ColWidth(c) > 0)
            others += ToPixels(grid.ColWidth(c));
    }
    if (grid.Cols() <= kDescriptionCol || widths[kPartyCol] == 0 || widths[kDescriptionCol] == 0)
        return;
    const QScrollBar* bar = grid.verticalScrollBar();
    const int room =
        grid.viewport()->width() - (bar->isVisible() ? 0 : bar->sizeHint().width()) - others - 1;
    const int party = ToPixels(grid.ColWidth(kPartyCol));
    const int description = ToPixels(grid.ColWidth(kDescriptionCol));
    if (room <= party + description)
        return;
    const QFontMetrics metrics = grid.fontMetrics();
    const int margins =
        2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 2;
    int longest = 0;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        longest = std::max(longest, metrics.horizontalAdvance(grid.TextMatrix(r, kPartyCol)));
    const int partyWidth = std::clamp(longest + margins, party, room - description);
    grid.SetColWidth(kPartyCol, ToTwips(partyWidth));
    grid.SetColWidth(kDescriptionCol, ToTwips(room - partyWidth));
}

// The row the grid stands on, to stand on again once the same account is read afresh: the same
// row of the same voucher (a voucher has a row for its payment and one for each add/less line).
struct StoodOn
{
    int row = 0;
    int col = 0;
    QString type;
    QString srNo;
    QString account;
    int nth = 0; // the voucher's rows above it

    explicit StoodOn(const FlexGrid& grid) : row(grid.Row()), col(grid.Col())
    {
        if (row < 1 || row >= grid.Rows() || grid.Cols() < 5)
            return;
        type = grid.TextMatrix(row, 1);
        srNo = grid.TextMatrix(row, 2);
        account = grid.TextMatrix(row, 4);
        for (int r = 1; r < row; ++r)
            nth += IsVoucher(grid, r) ? 1 : 0;
    }

    bool IsVoucher(const FlexGrid& grid, int r) const
    {
        return grid.TextMatrix(r, 1) == type && grid.TextMatrix(r, 2) == srNo;
    }

    void Restore(FlexGrid& grid, qlonglong shown) const
    {
        if (type.isEmpty() || account != QString::number(shown) || grid.Rows() < 2)
            return;
        int back = std::min(row, grid.Rows() - 1); // the voucher is gone: the row at its place
        for (int r = 1, seen = 0; r < grid.Rows() && seen <= nth; ++r)
            if (IsVoucher(grid, r)) {
                back = r;
                ++seen;
            }
        grid.SetRow(back);
        grid.SetCol(col);
    }
};

} // namespace

int FillLedgerGrid(FlexGrid& grid, Connection& connection, qlonglong account, const QDate& from,
                   const QDate& to, const LedgerGridWidths& widths)
{
    QVariantMap params{{QStringLiteral("Code"), account}};
    QString period;
    if (from.isValid()) {
        period = QStringLiteral("AND t.Date >= :FromDate AND t.Date <= :ToDate");
        params.insert(QStringLiteral("FromDate"), from);
        params.insert(QStringLiteral("ToDate"), to);
    }
    const StoodOn stoodOn(grid);
    Recordset rs;
    rs.Open(QString::fromLatin1(kRows).arg(period), connection, params);
    if (rs.Eof()) {
        ClearLedgerGrid(grid, widths);
        return 0;
    }
    const QString dateFormat = QtShortDateFormat();
    QList<QVariantList> records;
    for (; !rs.Eof(); rs.MoveNext()) {
        QVariantList record;
        for (int f = 0; f < 12; ++f)
            record << rs.Fields(f).Value();
        record[2] = ToDate(record[2]).toString(dateFormat);
        record[7] = FormatNumber(record[7].toDouble(), 2);
        record[8] = FormatNumber(record[8].toDouble(), 2);
        records << record;
    }
    grid.SetDataSource(kFields, records);
    SetWidths(grid, widths);
    stoodOn.Restore(grid, account);
    return int(records.size());
}

void ClearLedgerGrid(FlexGrid& grid, const LedgerGridWidths& widths)
{
    grid.SetDataSource(kFields, {});
    grid.ResetLines(1);
    SetWidths(grid, widths);
}

LedgerFigures ReadLedgerFigures(Connection& connection, qlonglong account, const QDate& from,
                                const QDate& to)
{
    LedgerFigures figures;
    const QVariantMap params{{QStringLiteral("Code"), account},
                             {QStringLiteral("FromDate"), from},
                             {QStringLiteral("ToDate"), to}};
    Recordset rs;
    rs.Open(QStringLiteral(
                "SELECT coalesce((SELECT OpBal FROM tbl_AccountMaster WHERE Code = :Code), 0) + "
                "coalesce(Sum(CASE WHEN Date < :FromDate THEN Damt - Camt END), 0), "
                "coalesce(Sum(CASE WHEN Date >= :FromDate THEN Damt END), 0), "
                "coalesce(Sum(CASE WHEN Date >= :FromDate THEN Camt END), 0) "
                "FROM tbl_TrnMan WHERE AccCode = :Code AND Date <= :ToDate AND Type <> 'ZZZ'"),
            connection, params);
    if (!rs.Eof()) {
        figures.broughtForward = rs.Fields(0).Value().toDouble();
        figures.debit = rs.Fields(1).Value().toDouble();
        figures.credit = rs.Fields(2).Value().toDouble();
    }
    return figures;
}

void OpenVoucherOfCurrentRow(FlexGrid& grid, LedgerOpener opener)
{
    const int row = grid.Row();
    if (row < 1 || row >= grid.Rows())
        return;
    const QString type = grid.TextMatrix(row, 1);
    if (type.trimmed().isEmpty())
        return;
    OpenLedgerVoucher(opener, type, grid.TextMatrix(row, 2));
}

void WireListGrid(Form& form, FlexGrid& grid, std::function<void()> pick, bool escapeCloses)
{
    form.On(&grid).DblClick(pick).KeyUp([&form, pick, escapeCloses](int& KeyCode, int) {
        if (KeyCode == vbKeyReturn)
            pick();
        else if (KeyCode == vbKeyEscape && escapeCloses)
            form.Unload();
    });
}
