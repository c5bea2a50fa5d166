/*
 * Prints the yarn consumed in a period of production dates, grey-wise or yarn-wise, for one firm,
 * grey or yarn or for all. Firm and grey narrow the fill, while a yarn is applied later as a
 * selection on the filled table. The fill also returns the greys that have no ratios; they are
 * kept in m_unrated and reported by SetFormulas, which therefore has to run after it.
 */
#include "weaving/reports/frmLoomsYarnConRatioReport.h"

#include "platform/ui/DTPicker.h"
#include "platform/ui/MsgBox.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/FormulaText.h"
#include "weaving/reports/YarnConsumption.h"

#include <QRadioButton>
#include <utility>

static const FormRegistration registration{"frmLoomsYarnConRatioReport",
                                           HooksOf<frmLoomsYarnConRatioReport>()};

frmLoomsYarnConRatioReport::frmLoomsYarnConRatioReport()
{
    MillReportSetup setup;
    setup.Title = QStringLiteral("Yarn Consumption Ratio Reports");
    setup.DateCaption = QStringLiteral("Select Production Date");
    setup.WorkTableFlag = QStringLiteral("TempLoomsYarnConRatio");
    setup.OnlineCaption = QStringLiteral("&Online Editing");
    Frame = new MillReportFrame(*this, *this, setup);
    // Greys and yarns are both picked from the item master, so the two options share one source.
    const PickSource items{QStringLiteral("SELECT Name from tbl_ItemMaster order by Name"),
                           QStringLiteral("Name")};
    dbcCombo1 = Frame->AddParticular(
        {{"optAllParticularFirm",
          "&Firm Name",
          {QStringLiteral("select Name from tbl_LoomsFirmMaster order by Name"),
           QStringLiteral("Name")}},
         {"optAllParticularGrey", "&Grey Name", items},
         {"optAllParticularYarn", "&Yarn Name", items}});
    GreyYarnWise =
        Frame->AddOptions(QStringLiteral("Grey / Yarn Wise"),
                          {{"optGreyWise", "&Grey Wise"}, {"optYarnWise", "&Yarn Wise"}});
    Frame->Finish();
}

void frmLoomsYarnConRatioReport::Form_Load()
{
    Frame->Form_Load();
    // Both ends start at today, set after the frame's loading so that they replace its dates.
    Frame->dtFrom->setDate(QDate::currentDate());
    Frame->dtTo->setDate(QDate::currentDate());
}

bool frmLoomsYarnConRatioReport::FillWorkTable(Connection& connection)
{
    // Cleared before the fill, so that a fill ending in an exception leaves no names from an
    // earlier run to be reported.
    m_unrated.clear();
    YarnConsumptionFilter filter;
    // The yarn option matches neither branch and leaves the filter empty. The fill then covers all
    // firms and greys, and the greys it finds without ratios are reported whichever yarn is
    // picked.
    if (dbcCombo1->Chosen() == Firm)
        filter.Firm = dbcCombo1->Name();
    else if (dbcCombo1->Chosen() == Grey)
        filter.Grey = dbcCombo1->Name();
    m_unrated = FillYarnConsumption(connection, Frame->dtFrom->date(), Frame->dtTo->date(), filter);
    return true; // no production prints an empty report
}

void frmLoomsYarnConRatioReport::SetFormulas(ReportForm& report)
{
    // The first step after the fill has committed: each grey without ratios is named once, with
    // no transaction open while the user reads it.
    const QStringList unrated = std::exchange(m_unrated, {});
    // The exchange has already emptied the member, so setting the formulas again without a new
    // fill does not repeat the messages.
    for (const QString& grey : unrated)
        MsgBox(NoRatioMessage(grey), vbCritical, QStringLiteral("Yarn Consumption Ratio Report"));

    MillSubHeader(report,
                  PeriodHeading(dbcCombo1->Name(), Frame->dtFrom->date(), Frame->dtTo->date()));
    // The yarn is filtered here because the fill was not given it. With no yarn named there is no
    // selection, and the whole work table is printed.
    if (dbcCombo1->Chosen() == Yarn && !dbcCombo1->Name().isEmpty())
        report.Selection(QStringLiteral("(") +
                         FormulaEquals(FormulaField(QStringLiteral("tbl_TempLoomsYarnConRatio"),
                                                    QStringLiteral("YarnName")),
                                       dbcCombo1->Name()) +
                         QStringLiteral(")"));
}

QString frmLoomsYarnConRatioReport::ReportFile()
{
    // The grey or yarn choice affects only the layout; the table behind both files is filled in
    // the same way.
    return MillReportFrame::Checked(GreyYarnWise) == YarnWise
               ? QStringLiteral("\\RPTFILES\\235.rpt")
               : QStringLiteral("\\RPTFILES\\233.rpt");
}
