/*
 * Builds the controls of a beam card report form and supplies the rules by which a ReportForm runs
 * it. The chosen option decides both which names FillParticularList offers and which work table
 * column SelectionFormula compares. For a run, FillWorkTable loads the period's rows, SetFormulas
 * passes on the heading and the selection, and ReportFile names the layout; all of them read the
 * controls as they stand at that moment.
 */
#include "jobwork/JobworkBeamCardReport.h"

#include "jobwork/modLoomsJobworkBeamCard.h"
#include "platform/db/Recordset.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NameBox.h"
#include "shell/reporting/FormulaText.h"
#include "shell/reporting/ReportControls.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString CardTable = QStringLiteral("tbl_TempLoomsJobworkBeamCard");

// Gives a column the braces and table name the selection formula needs: BeamNo becomes
// {tbl_TempLoomsJobworkBeamCard.BeamNo}.
QString CardField(const char* column)
{
    return QStringLiteral("{%1.%2}").arg(CardTable, QString::fromLatin1(column));
}

} // namespace

JobworkBeamCardReport::JobworkBeamCardReport(Form& form, JobworkBeamCardLayout layout)
    : QObject(&form), form_(form), layout_(std::move(layout))
{
    form.SetCaption(layout_.Caption);
    auto* vbox = new QVBoxLayout(&form);
    TitleLabel(&form, vbox, layout_.Caption)->setAlignment(Qt::AlignCenter);
    DateFrame(&form, vbox, layout_.DateCaption, &dtFrom, &dtTo);

    auto* row = new QHBoxLayout;
    QGroupBox* particular = Frame(&form, row, QStringLiteral("Select Particular"),
                                  QStringLiteral("FrameAllParticular"));
    optAllParticularParty =
        Option(particular, QStringLiteral("optAllParticularParty"), QStringLiteral("&Jobworker"));
    optAllParticularBeamNo =
        Option(particular, QStringLiteral("optAllParticularBeamNo"), QStringLiteral("&Beam No."));
    optAllParticularLoomNo =
        Option(particular, QStringLiteral("optAllParticularLoomNo"), QStringLiteral("&Loom No."));
    optAllParticularGrey =
        Option(particular, QStringLiteral("optAllParticularGrey"), QStringLiteral("&Grey Name"));
    auto* group = new QButtonGroup(particular);
    dbcCombo1 = Named<DataCombo>(particular, QStringLiteral("dbcCombo1"));
    dbcCombo1->setEditable(true);
    ShowWholeNames(dbcCombo1);
    particular->layout()->addWidget(dbcCombo1);
    vbox->addLayout(row);

    ReportFormOptions options;
    options.Period = ReportPeriod(dtFrom, dtTo, PeriodCheck::OrderOnly);
    options.WorkTableFlag = QString::fromLatin1(JobworkBeamCardFlag);
    options.ToBeforeFrom = QStringLiteral("(To Date) cannot be Lesser than (From Date)...");
    // The form passes itself as the rules object, so the report reaches the private overrides
    // below through ReportFormRules. The date pickers must exist by now because the options refer
    // to them.
    report_ = new ReportForm(form, options, *this);
    report_->cmdOnline()->setText(QStringLiteral("&Online Editing"));
    vbox->addWidget(report_->ButtonPanel());

    for (QRadioButton* option : {optAllParticularParty, optAllParticularBeamNo,
                                 optAllParticularLoomNo, optAllParticularGrey}) {
        group->addButton(option);
        form.On(option).Click([this] { FillParticularList(); });
    }
    // An empty box is accepted because it means no narrowing. Text that matches no list entry is
    // reported and the focus returns to the box.
    form.On(dbcCombo1).LostFocus([this] {
        if (dbcCombo1->Text().isEmpty() || dbcCombo1->MatchedWithList())
            return;
        MsgBox(QStringLiteral("Invalid Entry..."), vbInformation, QStringLiteral("Report"));
        dbcCombo1->setFocus(Qt::OtherFocusReason);
    });
}

void JobworkBeamCardReport::Form_Load()
{
    // This is a shared global, not a setting of this form: the refusal messages in
    // JobworkBeams.cpp, for one, end their lines with it.
    MsgLineBreak = QStringLiteral("\r\n\r");
    report_->Form_Load();
    // Both dates open at today.
    dtFrom->setDate(QDate::currentDate());
    dtTo->setDate(QDate::currentDate());
    // The option has to be set before FillParticularList runs, since that method reads the options
    // to choose its query.
    optAllParticularParty->setChecked(true);
    report_->cmdOnline()->setEnabled(false);
    FillParticularList();
}

void JobworkBeamCardReport::FillParticularList()
{
    QString sql;
    QString field;
    // Each branch sets a query and the column it yields; jobworker is the fallback when none of
    // the other three is checked. Loom and grey names leave out blanks, which could not be told
    // from an empty box.
    if (optAllParticularBeamNo->isChecked()) {
        sql = QStringLiteral("SELECT DISTINCT BeamNo, EffectiveBeamNo FROM qry_LoomsJbwkBeamCard "
                             "ORDER BY EffectiveBeamNo");
        field = QStringLiteral("BeamNo");
    } else if (optAllParticularLoomNo->isChecked()) {
        sql = QStringLiteral("SELECT DISTINCT LoomName FROM qry_LoomsJbwkBeamCard WHERE "
                             "LoomName <> '' ORDER BY LoomName");
        field = QStringLiteral("LoomName");
    } else if (optAllParticularGrey->isChecked()) {
        sql = QStringLiteral("SELECT DISTINCT TakaGreyName FROM qry_LoomsJbwkBeamCard WHERE "
                             "TakaGreyName <> '' ORDER BY TakaGreyName");
        field = QStringLiteral("TakaGreyName");
    } else {
        sql = QStringLiteral("SELECT DISTINCT PartyName FROM qry_LoomsJbwkBeamCard ORDER BY "
                             "PartyName");
        field = QStringLiteral("PartyName");
    }
    // The row source takes column names and rows of cells, so the names must match the query's
    // columns in number and order.
    QStringList names{field};
    QList<QVariantList> records;
    Recordset rs;
    rs.Open(sql, *CompanyConnection);
    for (; !rs.Eof(); rs.MoveNext()) {
        QVariantList record;
        for (int i = 0; i < rs.FieldCount(); ++i)
            record << rs.Fields(i).Value();
        records << record;
    }
    // The beam query returns a second column, there for sorting, and it needs its name too. The
    // list still shows and returns BeamNo.
    if (field == QLatin1String("BeamNo"))
        names << QStringLiteral("EffectiveBeamNo");
    dbcCombo1->SetListField(field);
    dbcCombo1->SetBoundColumn(field);
    dbcCombo1->SetRowSource(names, records);
    // A name kept from the previous particular would be compared with the wrong column, for
    // example a jobworker's name with LoomName.
    dbcCombo1->SetText(QString());
}

bool JobworkBeamCardReport::FillWorkTable(Connection& connection)
{
    FillJobworkBeamCard(connection, dtFrom->date(), dtTo->date());
    return true; // a period without challans prints an empty card
}

QString JobworkBeamCardReport::SelectionFormula() const
{
    // The date range applies in every case, and a chosen name is put before it with "and". With
    // Beam No. checked and B12 in the box, the formula asks for BeamNo equal to B12 and
    // ChallanDate within the period. The test order of the options matches FillParticularList, so
    // the column is the one the list was made from.
    const QString period = FormulaDateRange(CardField("ChallanDate"), dtFrom->date(), dtTo->date());
    const QString value = dbcCombo1->Text().trimmed();
    if (value.isEmpty())
        return period;
    const char* column = optAllParticularBeamNo->isChecked()   ? "BeamNo"
                         : optAllParticularLoomNo->isChecked() ? "LoomName"
                         : optAllParticularGrey->isChecked()   ? "TakaGreyName"
                                                               : "PartyName";
    return FormulaEquals(CardField(column), value) + QStringLiteral(" and ") + period;
}

void JobworkBeamCardReport::SetFormulas(ReportForm& report)
{
    // With no name chosen the heading is just the bracketed period.
    report.SubHeader(dbcCombo1->Text().trimmed() + QStringLiteral(" (From ") +
                     FormatDate(dtFrom->date()) + QStringLiteral(" to ") +
                     FormatDate(dtTo->date()) + QStringLiteral(")"));
    report.Selection(SelectionFormula());
}

QString JobworkBeamCardReport::ReportFile()
{
    return layout_.ReportFile;
}
