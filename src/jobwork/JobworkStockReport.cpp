/*
 * Prepares a stock statement per jobworker, or per jobworker and lot, and runs the form that
 * prints it. A JobworkStockSource names the query, work table and columns, and a
 * JobworkStockFilter carries the user's choices. FillJobworkStock reads the balances before the
 * period, then the movements in order, lets WalkStock turn both into rows, and writes those to the
 * work table. The form builds its filter from the controls whenever it is needed, for the fill and
 * again for the headings. Quantities are held as whole thousandths between reading and writing.
 */
#include "jobwork/JobworkStockReport.h"

#include "jobwork/JobworkStockWalk.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/PlainNumber.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NameBox.h"
#include "shell/reporting/ReportControls.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

const std::vector<EmptyMaterialKind>& EmptyMaterialKinds()
{
    // The position in this list is the kind's number: the constructor adds the option buttons in
    // this order and Kind() returns the index of the checked one. The first text is also the
    // column name put into the queries.
    static const std::vector<EmptyMaterialKind> kinds = {
        {"BeamPipes", "optEmpMatBeamPipes", "&Beam Pipes", "Beam Pipes Stock With Jobworker"},
        {"Poothas", "optEmpMatPoothas", "&Poothas", "Poothas Stock With Jobworker"},
        {"Cages", "optEmpMatCages", "&Cages", "Cages Stock With Jobworker"},
        {"Rolls", "optEmpMatRolls", "&Rolls", "Rolls Stock With Jobworker"},
        {"Cartons", "optEmpMatCartons", "&Cartons", "Cartons Stock With Jobworker"},
    };
    return kinds;
}

namespace {

std::optional<qint64> Thousandths(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    // Whole thousandths keep long sums free of floating-point drift: 12.3456 becomes 12346 and
    // Kilos turns it back into 12.346. Piece counts take the same path, 5 as 5000. NULL stays
    // empty and does not become 0.
    return std::llround(value.toDouble() * 1000.0);
}

QVariant Kilos(const std::optional<qint64>& value)
{
    // An empty value is written as NULL, so the work table can tell "no figure" from a figure of
    // 0.
    return value ? QVariant(double(*value) / 1000.0) : QVariant();
}

// The query's conditions beyond the date, with their parameters appended.
QString Conditions(const JobworkStockFilter& filter, bool byLot, QVariantList& params)
{
    // Parameters are appended behind those the caller has already listed, so this text must stand
    // after the caller's own placeholders in the statement. An empty party or lot adds no
    // condition.
    QString where;
    if (!filter.Party.isEmpty()) {
        where += QStringLiteral(" AND PartyName = ?");
        params << filter.Party;
    }
    if (byLot && !filter.Lot.isEmpty()) {
        where += QStringLiteral(" AND LotNo = ?");
        params << filter.Lot;
    }
    // The quantity is a column name, which a placeholder cannot stand for, so it is written into
    // the text.
    if (filter.NonZeroOnly)
        where += QStringLiteral(" AND %1 <> 0").arg(filter.Quantity);
    return where;
}

} // namespace

JobworkStockSource YarnKgsStockSource()
{
    // Only the query and the work table are set here; the column names stay at the defaults of
    // JobworkStockSource.
    JobworkStockSource source;
    source.Query = QStringLiteral("qry_LoomsJbwkStockInKgs");
    source.WorkTable = QStringLiteral("tbl_TempLoomsJobworkStkInKgs");
    return source;
}

JobworkStockSource LotWiseStockSource()
{
    JobworkStockSource source;
    source.Query = QStringLiteral("qry_LoomsJbwkPartyLotWiseStock");
    source.WorkTable = QStringLiteral("tbl_TempLoomsJobworkPartyLotWiseStk");
    // This switch adds the lot to the key, the filter, the sort order and the extra columns, and
    // gives the form its lot box.
    source.ByLot = true;
    source.Closing = QStringLiteral("TotPartyLotWiseBalanceKgs");
    return source;
}

JobworkStockSource EmptyMaterialStockSource()
{
    JobworkStockSource source;
    source.Query = QStringLiteral("qry_LoomsJbwkEmptyMaterialStk");
    source.WorkTable = QStringLiteral("tbl_TempLoomsJobworkEmptyMatStk");
    source.In = QStringLiteral("In");
    source.Out = QStringLiteral("Out");
    source.Op = QStringLiteral("Op");
    source.Balance = QStringLiteral("Balance");
    source.Closing = QStringLiteral("TotPartyBalance");
    return source;
}

void FillJobworkStock(Connection& connection, const JobworkStockSource& source,
                      const JobworkStockFilter& filter)
{
    connection.Execute(QStringLiteral("DELETE FROM %1").arg(source.WorkTable));
    // Dates are compared as ISO text, whose alphabetical order is also the order of the days.
    const QString yearStart = filter.YearStart.toString(Qt::ISODate);
    const QString from = filter.From.toString(Qt::ISODate);
    const QString to = filter.To.toString(Qt::ISODate);
    const QString q = filter.Quantity;
    const QString lotColumns =
        source.ByLot ? QStringLiteral(", EffectiveChallanNo, ItemName, LotNo, "
                                      "upper(EffectiveLotNo) AS EffectiveLotNo, Denier")
                     : QString();

    // Each key's balance before the period, from one grouped read.
    QHash<QString, qint64> broughtForward;
    {
        // An undated row counts as dated on the first day of the year. With a period that starts
        // that day it is not before the period and is read as a movement; with a later start it
        // belongs to the balance brought forward.
        QVariantList params{yearStart, from};
        const QString where = Conditions(filter, source.ByLot, params);
        Recordset rs;
        // Without lots an empty literal takes the lot's place, so the sum is field 2 in both forms
        // of the query.
        rs.Open(QStringLiteral("SELECT PartyName, %1, sum(%2) FROM %3 WHERE coalesce(Dated, ?) < ?"
                               "%4 GROUP BY PartyName%5")
                    .arg(source.ByLot ? QStringLiteral("upper(LotNo)") : QStringLiteral("''"), q,
                         source.Query, where,
                         source.ByLot ? QStringLiteral(", upper(LotNo)") : QString()),
                connection, params);
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString party = PlainText(rs.Fields(0).Value());
            const QString key =
                source.ByLot ? PartyLotKey(party, PlainText(rs.Fields(1).Value())) : party;
            // Adding instead of assigning keeps the total right if two groups yield the same key.
            // A NULL sum counts as 0.
            broughtForward[key] += Thousandths(rs.Fields(2).Value()).value_or(0);
        }
    }

    struct Carried
    {
        QVariantList Cells; // ChallanNo, PartyName, ComingFrom[, EffectiveChallanNo, ItemName,
                            // LotNo, EffectiveLotNo, Denier]
    };
    // The two lists grow together, one entry each per record, because a row from WalkStock refers
    // to both by a single index.
    std::vector<StockMovement> movements;
    std::vector<Carried> carried;
    {
        // The year start is bound twice, once for the selected date and once for the condition,
        // before the end date and the parameters from Conditions.
        QVariantList params{yearStart, yearStart, to};
        const QString where = Conditions(filter, source.ByLot, params);
        Recordset rs;
        // The rows of one key must come together and in date order for a running balance. Within a
        // day the larger quantity comes first, so positive movements are taken before negative
        // ones. There is no lower date limit: rows before the period are read as well.
        rs.Open(QStringLiteral("SELECT coalesce(Dated, ?) AS Dated, ChallanNo, PartyName, "
                               "ComingFrom, %1 AS Quantity%2 FROM %3 WHERE coalesce(Dated, ?) <= ?"
                               "%4 ORDER BY PartyName, %5Dated, Quantity DESC, ComingFrom, "
                               "ChallanNo")
                    .arg(q, lotColumns, source.Query, where,
                         source.ByLot ? QStringLiteral("upper(EffectiveLotNo), upper(LotNo), ")
                                      : QString()),
                connection, params);
        const int fields = rs.FieldCount();
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString party = PlainText(rs.Fields(2).Value());
            StockMovement m;
            // Keeps the yyyy-mm-dd part and drops a time, so the value compares properly with the
            // ISO start date passed to WalkStock.
            m.Dated = PlainText(rs.Fields(0).Value()).left(10);
            m.Quantity = Thousandths(rs.Fields(4).Value());
            Carried c;
            c.Cells << rs.Fields(1).Value() << party << rs.Fields(3).Value();
            // Fields 0 to 4 are the same for each source; from 5 on come the lot columns, which
            // land in cells 3 to 7.
            for (int f = 5; f < fields; ++f)
                c.Cells << rs.Fields(f).Value();
            // Field 7 is LotNo, the third of the lot columns. The key must be built just as in the
            // grouped read above, or the walk would not find the balance brought forward.
            m.Key = source.ByLot ? PartyLotKey(party, PlainText(rs.Fields(7).Value())) : party;
            movements.push_back(std::move(m));
            carried.push_back(std::move(c));
        }
    }

    // The walk gets the start date and the earlier balances along with the movements, so that rows
    // from before the period can be told from those within it.
    const std::vector<StockWalkRow> rows = WalkStock(movements, from, broughtForward);
    // The order here must match the values bound in the loop below. In and Out are quoted because
    // IN is a reserved word in SQL.
    QStringList columns{QStringLiteral("TempTableRowNo"),
                        QStringLiteral("Dated"),
                        QStringLiteral("ChallanNo"),
                        QStringLiteral("PartyName"),
                        QStringLiteral("ComingFrom"),
                        QLatin1Char('"') + source.In + QLatin1Char('"'),
                        QLatin1Char('"') + source.Out + QLatin1Char('"'),
                        source.Op,
                        source.Balance,
                        QStringLiteral("BalanceBroughtForward"),
                        source.Closing};
    if (source.ByLot)
        columns << QStringLiteral("EffectiveChallanNo") << QStringLiteral("ItemName")
                << QStringLiteral("LotNo") << QStringLiteral("EffectiveLotNo")
                << QStringLiteral("Denier");
    // One placeholder per column, counted after the lot columns were added: 11 without lots, 16
    // with them.
    const QString insert =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(source.WorkTable, columns.join(QStringLiteral(", ")),
                 QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    for (const StockWalkRow& row : rows) {
        const StockMovement& m = movements[std::size_t(row.Movement)];
        const QVariantList& cells = carried[std::size_t(row.Movement)].Cells;
        // A row that only brings a balance forward borrows a movement for its party and lot. Date,
        // challan number and origin would be misleading there, so they are written as NULL.
        const bool detail = !row.BroughtForwardOnly;
        QVariantList values{row.RowNo,
                            detail ? QVariant(m.Dated) : QVariant(),
                            detail ? cells[0] : QVariant(),
                            cells[1],
                            detail ? cells[2] : QVariant(),
                            Kilos(row.In),
                            Kilos(row.Out),
                            Kilos(row.Op),
                            Kilos(row.Balance),
                            Kilos(row.BroughtForward),
                            Kilos(row.Closing)};
        if (source.ByLot) {
            // The lot and its key stay on a brought-forward row; the rest is the movement's.
            values << (detail ? cells[3] : QVariant()) << (detail ? cells[4] : QVariant())
                   << cells[5] << cells[6] << (detail ? cells[7] : QVariant());
        }
        connection.Execute(insert, values);
    }
}

JobworkStockReport::JobworkStockReport(Form& form, JobworkStockReportOptions options)
    : QObject(&form), m_form(form), m_options(std::move(options))
{
    form.SetCaption(m_options.Caption);
    auto* layout = new QVBoxLayout(&form);
    TitleLabel(&form, layout, m_options.Caption)->setAlignment(Qt::AlignCenter);
    DateFrame(&form, layout,
              m_options.Source.ByLot ? QStringLiteral("Select  Date")
                                     : QStringLiteral("Select Date"),
              &dtFrom, &dtTo);
    QGroupBox* party = Frame(&form, layout, QStringLiteral("Select Particular Party Name"));
    dbcCombo1 = Named<DataCombo>(party, QStringLiteral("dbcCombo1"));
    dbcCombo1->setEditable(true);
    ShowWholeNames(dbcCombo1);
    party->layout()->addWidget(dbcCombo1);
    std::vector<DataCombo*> combos{dbcCombo1};
    // The lot box is created only for a source by lot; elsewhere the form tests dbcCombo2 before
    // using it.
    if (m_options.Source.ByLot) {
        QGroupBox* lot = Frame(&form, layout, QStringLiteral("Select Particular Lot No."));
        dbcCombo2 = Named<DataCombo>(lot, QStringLiteral("dbcCombo2"));
        dbcCombo2->setEditable(true);
        ShowWholeNames(dbcCombo2);
        lot->layout()->addWidget(dbcCombo2);
        combos.push_back(dbcCombo2);
    }
    if (m_options.Kinds) {
        QGroupBox* kinds = RowFrame(&form, layout, QStringLiteral("Select Empty Material Type"));
        auto* group = new QButtonGroup(kinds);
        // The buttons are stored in the order of EmptyMaterialKinds(), which lets Kind() return a
        // plain index.
        for (const EmptyMaterialKind& kind : EmptyMaterialKinds()) {
            QRadioButton* option = Option(kinds, kind.Option, kind.Caption);
            group->addButton(option);
            KindOptions.push_back(option);
            // Another kind: the party box emptied and its list made of that kind's jobworkers.
            form.On(option).Click([this] {
                dbcCombo1->SetText(QString());
                FillPartyList();
            });
        }
    }
    QGroupBox* type = RowFrame(&form, layout, QStringLiteral("Select Report Type"));
    optSummary = Option(type, QStringLiteral("optSummary"), QStringLiteral("&Summary"));
    optDetailed = Option(type, QStringLiteral("optDetailed"), QStringLiteral("&Detailed"));

    ReportFormOptions report;
    report.Title = QStringLiteral("Reports");
    report.WorkTableFlag = m_options.WorkTableFlag;
    report.OnlineCaption = QStringLiteral("&Online Editing");
    report.Period = ReportPeriod(dtFrom, dtTo, PeriodCheck::OrderOnly);
    report.ToBeforeFrom = QStringLiteral("(To Date) cannot be Lesser than (From Date)...");
    m_report = new ReportForm(form, report, *this);
    layout->addWidget(m_report->ButtonPanel());

    // Each handler captures its own copy of the box pointer, since the local list is gone when the
    // event arrives. An empty box passes; unknown text brings the focus back.
    for (DataCombo* combo : combos)
        form.On(combo).LostFocus([combo] {
            if (combo->Text().isEmpty() || combo->MatchedWithList())
                return;
            MsgBox(QStringLiteral("Invalid Entry..."), vbInformation, QStringLiteral("Report"));
            combo->setFocus(Qt::OtherFocusReason);
        });
}

void JobworkStockReport::Form_Load()
{
    m_report->Form_Load();
    dtFrom->setDate(YearStartDate);
    dtTo->setDate(TodayNotBeforeTheYear());
    optSummary->setChecked(true);
    // The first kind must be checked before FillPartyList, whose query depends on the chosen kind.
    if (!KindOptions.empty())
        KindOptions.front()->setChecked(true);
    FillPartyList();
    if (dbcCombo2) {
        Recordset rs;
        // The upper-case sort key is selected beside LotNo because the query sorts distinct rows
        // by it; the box lists LotNo.
        rs.Open(QStringLiteral("SELECT DISTINCT LotNo, upper(EffectiveLotNo) FROM %1 ORDER BY "
                               "upper(EffectiveLotNo)")
                    .arg(m_options.Source.Query),
                *CompanyConnection);
        dbcCombo2->SetListField(QStringLiteral("LotNo"));
        dbcCombo2->SetRowSource(rs);
    }
    MsgLineBreak = QStringLiteral("\r\n\r");
}

int JobworkStockReport::Kind() const
{
    for (std::size_t i = 0; i < KindOptions.size(); ++i)
        if (KindOptions[i]->isChecked())
            return int(i);
    // Falls back to the first kind when no button is checked, so the result remains a valid index
    // into EmptyMaterialKinds().
    return 0;
}

QString JobworkStockReport::Quantity() const
{
    return m_options.Kinds ? EmptyMaterialKinds()[std::size_t(Kind())].Column
                           : QStringLiteral("Kgs");
}

void JobworkStockReport::FillPartyList()
{
    Recordset rs;
    // For empty material only jobworkers with a non-zero quantity of the chosen kind are offered,
    // the same test that NonZeroOnly applies to the report's rows. The other sources list each
    // jobworker of the query.
    rs.Open(QStringLiteral("SELECT DISTINCT PartyName FROM %1%2 ORDER BY PartyName")
                .arg(m_options.Source.Query, m_options.Kinds
                                                 ? QStringLiteral(" WHERE %1 <> 0").arg(Quantity())
                                                 : QString()),
            *CompanyConnection);
    dbcCombo1->SetListField(QStringLiteral("PartyName"));
    dbcCombo1->SetRowSource(rs);
}

JobworkStockFilter JobworkStockReport::Filter() const
{
    JobworkStockFilter filter;
    filter.From = dtFrom->date();
    filter.To = dtTo->date();
    filter.YearStart = YearStartDate;
    filter.Quantity = Quantity();
    // One query serves all kinds of empty material, so a record may hold 0 for the chosen one;
    // such records are left out.
    filter.NonZeroOnly = m_options.Kinds;
    filter.Party = dbcCombo1->Text().trimmed();
    if (dbcCombo2)
        filter.Lot = dbcCombo2->Text().trimmed();
    return filter;
}

bool JobworkStockReport::FillWorkTable(Connection& connection)
{
    FillJobworkStock(connection, m_options.Source, Filter());
    return true; // no movement prints an empty report
}

void JobworkStockReport::SetFormulas(ReportForm& report)
{
    if (m_options.Kinds)
        report.SubHeaderMain(EmptyMaterialKinds()[std::size_t(Kind())].Heading);
    const JobworkStockFilter filter = Filter();
    // Without a lot box the heading starts with the bare party name. With one, the parts are
    // labelled and joined, as in "Party = X And Lot No. = Y", and whichever is empty is left out.
    QString words = filter.Party;
    if (dbcCombo2) {
        QStringList parts;
        if (!filter.Party.isEmpty())
            parts << QStringLiteral("Party = ") + filter.Party;
        if (!filter.Lot.isEmpty())
            parts << QStringLiteral("Lot No. = ") + filter.Lot;
        words = parts.join(QStringLiteral(" And "));
    }
    const QString text = words + QStringLiteral(" (From ") + FormatDate(filter.From) +
                         QStringLiteral(" to ") + FormatDate(filter.To) + QStringLiteral(")");
    if (m_options.Kinds)
        report.SubHeader(text);
    else
        report.Formula(1, QStringLiteral("SubHeader"), text);
}

QString JobworkStockReport::ReportFile()
{
    // The summary layout is used whenever Detailed is not checked. Both layouts print from the
    // same work table, as the fill does not look at this option.
    return QStringLiteral("\\RPTFILES\\") +
           (optDetailed->isChecked() ? m_options.DetailedFile : m_options.SummaryFile);
}
