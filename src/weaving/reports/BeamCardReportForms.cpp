// The beam card forms: the beams received in a period, of one beam, loom or quality or all, as
// the card alone (112) or with the takas woven from each beam (116).
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/reports/ProductionReports.h"

namespace {

// Gives both forms the same query, date column and choices; just the caption, heading and report
// file vary, so a change here reaches both.
ProductionReportLayout BeamCardLayout(const char* caption, const char* heading, const char* file)
{
    const QString q = QStringLiteral("qry_LoomsBeamCard");
    ProductionReportLayout s;
    s.Caption = QString::fromLatin1(caption);
    s.Heading = QString::fromLatin1(heading);
    s.Query = q;
    s.DateColumn = QStringLiteral("BeamRecdDate");
    s.DateCaption = QStringLiteral("Select Beam Date");
    s.InvalidMessage = QStringLiteral("Invalid Entry...");
    // An entry names the option button and its caption, the query that fills the pick list, the
    // column listed, and the column of the beam card query to match. The last two differ where a
    // master is listed: Name from tbl_LoomsMaster is matched against LoomName.
    s.Particulars = {{"optAllParticularBeamNo", "&Beam No.",
                      QStringLiteral("select BeamNo from tbl_LoomsBeamEntry order by BeamNo"),
                      QStringLiteral("BeamNo"), QStringLiteral("BeamNo")},
                     {"optAllParticularGrey", "&Grey Name",
                      QStringLiteral("SELECT Name from tbl_ItemMaster order by Name"),
                      QStringLiteral("Name"), QStringLiteral("BeamGreyName")},
                     {"optAllParticularLoomNo", "&Loom No.",
                      QStringLiteral("select Name from tbl_LoomsMaster order by Name"),
                      QStringLiteral("Name"), QStringLiteral("LoomName")}};
    s.FixedFile = QString::fromLatin1(file);
    return s;
}

} // namespace

frmLoomsBeamCardReport::frmLoomsBeamCardReport()
    : ProductionReportForm(BeamCardLayout("Beam Card Report", "Beam Card Report", "112"))
{
}

// Differs from the plain card in its texts and report file, not in which beams are selected.
frmLoomsBeamWithTakaDetailsReport::frmLoomsBeamWithTakaDetailsReport()
    : ProductionReportForm(
          BeamCardLayout("Beam With Taka Details Report", "Beam Details(With Taka) Report", "116"))
{
}

// The two registrations make the forms available by name from program start.
static const FormRegistration beamCard{"frmLoomsBeamCardReport", HooksOf<frmLoomsBeamCardReport>()};
static const FormRegistration beamWithTakas{"frmLoomsBeamWithTakaDetailsReport",
                                            HooksOf<frmLoomsBeamWithTakaDetailsReport>()};
