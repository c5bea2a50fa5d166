/*
 * Entry form for twisting doffs, which works out the period, net weight and variation while the
 * user types. Figures pass between the methods as text in the boxes, hidden ones included, so
 * order matters: the machine code must stand before ReadMachineConstants runs, and the constants,
 * hours, rolls and net weight before variationCount. Picking a machine, leaving the rolls box or
 * changing a weight ends in variationCount; the four period pickers lead to GettxtUnProductiveHrs.
 * The record form made by MakeRecord handles the table row, and the overrides clear, load, check
 * and collect the fields for it.
 */
#include "weaving/production/frmLoomsTwistingDoffEntry.h"

#include "masters/MasterFields.h"
#include "masters/MasterLayout.h"
#include "masters/PickBoxes.h"
#include "platform/db/DbValue.h"
#include "platform/system/PlainNumber.h"
#include "platform/ui/ComboText.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/lookup/OnLineEditCallback.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/common/StockFormKit.h"
#include "weaving/production/DoffFigures.h"

#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Heads the message boxes and goes into the record options; the window caption is a different
// text, set in the constructor.
const QString Title = QStringLiteral("Twisting Doff Entry");

RecordEntryOptions DoffOptions()
{
    RecordEntryOptions options;
    options.Title = Title;
    options.Table = QStringLiteral("tbl_LoomsTwistingDoffEntry");
    options.KeyColumn = QStringLiteral("SrNo");
    options.Nav = Navigation::KeyList;
    options.Question = QStringLiteral("Are you sure..?");
    options.Declined = DeclinedDelete::Message;
    return options;
}

// The time of day as the Windows long time format shows it ("h:mm:ss tt").
QString LongTime(const QTime& time)
{
    // AP switches Qt to the 12-hour clock: 14:05:09 becomes "2:05:09 PM" and midnight "12:00:00
    // AM".
    return time.toString(QStringLiteral("h:mm:ss AP"));
}

// Takes the time of day out of a stored date and time and drops its date. A value that gives no
// valid date and time becomes midnight, so the picker still gets a usable time.
QTime TimeOf(const QVariant& stored)
{
    const QDateTime dateTime = ToDateTime(stored);
    return dateTime.isValid() ? dateTime.time() : QTime(0, 0);
}

DTPicker* Picker(QWidget* parent, const char* name, int format)
{
    auto* picker = new DTPicker(parent);
    picker->setObjectName(QString::fromLatin1(name));
    picker->SetFormat(format);
    return picker;
}

// Makes a hidden line edit that serves as a variable: one method writes its text and another
// parses it back, so a figure carries just the decimals it was written with.
QLineEdit* Working(QWidget* parent, const char* name, const QString& value)
{
    auto* box = new QLineEdit(value, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->hide();
    return box;
}

} // namespace

// The key must equal the lookup name given to AddPickBoxes in the constructor, or a picked machine
// finds no entry here.
static const LookupHandBackTable doffHandBacks{
    {"LoomsTwistingDoffEntryTwistingName",
     {.Target = LoadedForm<frmLoomsTwistingDoffEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              auto& doff = static_cast<frmLoomsTwistingDoffEntry&>(form);
              // Cell 1 is the code and cell 0 the name. The code has to be in its box first,
              // because ReadMachineConstants queries by that text, and variationCount then needs
              // the constants just read.
              doff.txtTwistingMcCode->setText(pick.Cell(1));
              doff.txtTwistingMcName->setText(pick.Cell(0));
              doff.ReadMachineConstants();
              doff.variationCount();
              RecordEntryForm::FocusIfUsable(doff.cboSZ);
          },
      .Skip = {},
      .ListParameters = {}}},
};

// The key is the one under which OnLineLists.cpp files the doff list; it ties that list to
// FindRecord on this form.
static const OnLineEditTable doffOnLineEdits{
    {"LoomsTwistingDoffEntryReport", OpenThen(&frmLoomsTwistingDoffEntry::FindRecord)},
};

frmLoomsTwistingDoffEntry::frmLoomsTwistingDoffEntry()
{
    SetCaption(QStringLiteral("T.F.O Production Entry"));
    MasterLayout layout(this);
    txtSrNo = Working(this, "txtSrNo", QString());
    dtDoffDt = Picker(this, "dtDoffDt", dtpShortDate);
    layout.AddRow(QStringLiteral("Doff Date :"), dtDoffDt);
    // The lookup name passed here is the key of doffHandBacks.
    PickBoxes machine = AddPickBoxes(
        *this, layout, QStringLiteral("M/C No. :"), "txtTwistingMcCode", "txtTwistingMcName",
        "cmdGetTwistingMcName", QStringLiteral("LoomsTwistingDoffEntryTwistingName"));
    txtTwistingMcCode = machine.Code;
    txtTwistingMcName = Tinted(machine.Name);
    cmdGetTwistingMcName = machine.Button;
    cboSZ = new QComboBox(this);
    cboSZ->setObjectName(QStringLiteral("cboSZ"));
    cboSZ->setEditable(true);
    cboSZ->addItems({QStringLiteral("S"), QStringLiteral("Z")});
    layout.AddRow(QStringLiteral("S/Z :"), cboSZ);
    DTdate1 = Picker(this, "DTdate1", dtpShortDate);
    DTtime1 = Picker(this, "DTtime1", dtpTime);
    DTdate2 = Picker(this, "DTdate2", dtpShortDate);
    DTtime2 = Picker(this, "DTtime2", dtpTime);
    layout.AddRow(QStringLiteral("Start Date :"), DTdate1);
    layout.AddRow(QStringLiteral("Start Time :"), DTtime1);
    layout.AddRow(QStringLiteral("End Date :"), DTdate2);
    layout.AddRow(QStringLiteral("End Time :"), DTtime2);
    txtUnProductiveHrs = Tinted(
        layout.AddLineEdit(QStringLiteral("txtUnProductiveHrs"), QStringLiteral("Prod Times :")));
    txtNoOfRolls =
        layout.AddLineEdit(QStringLiteral("txtNoOfRolls"), QStringLiteral("No. Of Rolls :"));
    txtGrossWt = layout.AddLineEdit(QStringLiteral("txtGrossWt"), QStringLiteral("Gross Wt. :"));
    txtTareWt = layout.AddLineEdit(QStringLiteral("txtTareWt"), QStringLiteral("Tare Wt. :"));
    auto* analysis = new QGroupBox(QStringLiteral("Production Analysis"), this);
    analysis->setObjectName(QStringLiteral("fraProductionAnalysis"));
    auto* analysisRow = new QHBoxLayout(analysis);
    // Captures by reference, which holds because it is called just within this constructor. The
    // boxes belong to the group box and sit side by side in its row.
    auto analysisBox = [&](const char* name, const QString& caption) {
        auto* label = new QLabel(caption, analysis);
        auto* box = new QLineEdit(analysis);
        box->setObjectName(QString::fromLatin1(name));
        analysisRow->addWidget(label);
        analysisRow->addWidget(box);
        return box;
    };
    txtShouldbeprod = Tinted(analysisBox("txtShouldbeprod", QStringLiteral("Should Be Prod :")));
    // Comes after Tinted so that the box ends up open to typing. A typed figure lasts until the
    // next variationCount, and SaveColumns does not store it.
    txtShouldbeprod->setReadOnly(false);
    txtNetWt = Tinted(analysisBox("txtNetWt", QStringLiteral("Net Wt. :")));
    txtProdvariation = Tinted(analysisBox("txtProdvariation", QStringLiteral("Prod. Variation :")));
    // Open to typing as well, but here the text in the box is what SaveColumns stores, unless
    // variationCount has replaced it first.
    txtProdvariation->setReadOnly(false);
    layout.AddRow({}, analysis);
    txtRemarks = layout.AddLineEdit(QStringLiteral("txtRemarks"), QStringLiteral("Remarks :"));
    // The four constants start at 1, and variationCount works with these ones until a machine
    // found in the master has been read.
    txtrpm = Working(this, "txtrpm", QStringLiteral("1"));
    txtdenier = Working(this, "txtdenier", QStringLiteral("1"));
    txttpm = Working(this, "txttpm", QStringLiteral("1"));
    txtSpindlewaredia = Working(this, "txtSpindlewaredia", QStringLiteral("1"));
    txtmins = Working(this, "txtmins", QStringLiteral("0"));
    txtSTDPRD = Working(this, "txtSTDPRD", QString());

    // Needs txtSrNo to exist already, and must come before the buttons, the focus highlighting and
    // the handlers below that go through the record.
    RecordEntryForm& record = MakeRecord(DoffOptions(), txtSrNo);
    layout.AddButtons(&record);
    record.HighlightOnFocus({dtDoffDt, cmdGetTwistingMcName, cboSZ, txtRemarks});

    // The rolls count is worked in when the box is left; the two weights react to each change of
    // text, since the net weight follows them.
    AmountBox(*this, txtNoOfRolls, 0, AmountRule::ZeroClears,
              {.Left = [this] { variationCount(); }});
    AmountBox(*this, txtGrossWt, 3, AmountRule::ZeroClears,
              {.Changed = [this] { WorkOutNetWt(); }});
    AmountBox(*this, txtTareWt, 3, AmountRule::ZeroClears, {.Changed = [this] { WorkOutNetWt(); }});

    // A changed date or time refreshes the elapsed text and hours. The analysis takes up the new
    // hours when variationCount next runs.
    for (DTPicker* picker : {DTdate1, DTtime1, DTdate2, DTtime2})
        connect(picker, &QDateTimeEdit::dateTimeChanged, this, [this] { GettxtUnProductiveHrs(); });

    // Enter goes from the doff date to the lookup button, not the code box. The pick itself moves
    // on to cboSZ, and from there the chain runs through the period, rolls and weights to the
    // remarks, passing over the analysis boxes.
    EnterMovesTo(*this, dtDoffDt, cmdGetTwistingMcName);
    On(cboSZ)
        .KeyPress([this](int& KeyAscii) {
            if (KeyAscii == 13) {
                KeyAscii = 0;
                RecordEntryForm::FocusIfUsable(DTdate1);
            }
        })
        .LostFocus([this] {
            // The combo is editable, so its text can be something other than the two items.
            // Anything but exactly S or Z, an empty box included, brings the message and returns
            // the focus here.
            const QString text = cboSZ->currentText();
            if (text == QStringLiteral("S") || text == QStringLiteral("Z"))
                return;
            MsgBox(QStringLiteral("Invalid Entry..."), vbInformation, Title);
            cboSZ->setFocus(Qt::OtherFocusReason);
        });
    EnterMovesTo(*this, DTdate1, DTtime1);
    EnterMovesTo(*this, DTtime1, DTdate2);
    EnterMovesTo(*this, DTdate2, DTtime2);
    EnterMovesTo(*this, DTtime2, txtNoOfRolls);
    EnterMovesTo(*this, txtNoOfRolls, txtGrossWt, true);
    EnterMovesTo(*this, txtGrossWt, txtTareWt, true);
    EnterMovesTo(*this, txtTareWt, txtRemarks, true);
    OnEnter(*this, txtRemarks, [this] { RecordEntryForm::FocusIfUsable(Record().cmd(1)); });
    OnEnter(*this, txtUnProductiveHrs, [this] { Record().FocusSaveElseUpdate(); });

    // Reports and Search open the same report form.
    const auto showReport = [] {
        ShowReportForm(QStringLiteral("frmLoomsTwistingDoffEntryReport"));
    };
    connect(record.cmd(RecordEntryForm::cmdReports), &QPushButton::clicked, this, showReport);
    connect(record.cmd(RecordEntryForm::cmdSearch), &QPushButton::clicked, this, showReport);

    // Start and end get the same day and midnight, so a new form opens on a period of no length.
    const QDate today = QDate::currentDate();
    DTdate1->SetValue(today);
    DTdate2->SetValue(today);
    DTtime1->SetValue(QTime(0, 0));
    DTtime2->SetValue(QTime(0, 0));
    // Qt signals a change just when a value differs, so this call fills the elapsed boxes even if
    // the pickers already held these values.
    GettxtUnProductiveHrs();
}

// Writes the period twice: as text for the user and as a decimal number for the analysis.
void frmLoomsTwistingDoffEntry::GettxtUnProductiveHrs()
{
    const DoffElapsed elapsed =
        DoffElapsedTime(DTdate1->date(), DTtime1->time(), DTdate2->date(), DTtime2->time());
    // Despite its name the box holds hours, rounded to two decimals: 7 hours 20 minutes is stored
    // as 7.33, and the analysis calculates with 7.33.
    txtmins->setText(FormatNumber(elapsed.Hours, 2));
    txtUnProductiveHrs->setText(elapsed.Text);
}

void frmLoomsTwistingDoffEntry::variationCount()
{
    const TwistingConstants constants{ValueOfText(txtrpm->text()), ValueOfText(txtdenier->text()),
                                      ValueOfText(txttpm->text()),
                                      ValueOfText(txtSpindlewaredia->text())};
    // Must be written before AnalyseDoff, which reads the hourly standard back from this box along
    // with the hours and the net weight.
    txtSTDPRD->setText(StandardProductionPerHour(constants, ValueOfText(txtNoOfRolls->text())));
    const DoffAnalysis analysis =
        AnalyseDoff(txtSTDPRD->text(), ValueOfText(txtmins->text()), txtNetWt->text());
    txtShouldbeprod->setText(analysis.ShouldBe);
    txtProdvariation->setText(analysis.Variation);
}

void frmLoomsTwistingDoffEntry::ReadMachineConstants()
{
    // Without a code, or with a code that has no master row, the method leaves the constants as
    // they are. A caller that must not keep old ones clears them first, as LoadFields does.
    if (txtTwistingMcCode->text().isEmpty())
        return;
    const std::optional<QVariantMap> machine =
        FirstRow(*CompanyConnection,
                 QStringLiteral("select RPM, Denier, TPM, SpindleWaredia from "
                                "tbl_LoomsTwistingMcMaster where Code = ?"),
                 {txtTwistingMcCode->text()});
    if (!machine)
        return;
    txtrpm->setText(PlainText(machine->value(QStringLiteral("RPM"))));
    txtdenier->setText(PlainText(machine->value(QStringLiteral("Denier"))));
    txttpm->setText(PlainText(machine->value(QStringLiteral("TPM"))));
    txtSpindlewaredia->setText(PlainText(machine->value(QStringLiteral("SpindleWaredia"))));
}

void frmLoomsTwistingDoffEntry::WorkOutNetWt()
{
    // Gross 25.5 less tare 1.25 gives 24.250. The net weight has to be in its box before
    // variationCount compares it with the standard.
    txtNetWt->setText(
        FormatNumber(ValueOfText(txtGrossWt->text()) - ValueOfText(txtTareWt->text()), 3));
    variationCount();
}

// A new doff keeps the period, the analysis and the machine's constants of the one before.
void frmLoomsTwistingDoffEntry::ClearFields()
{
    dtDoffDt->SetValue(QDate::currentDate());
    // Signals are off while clearing, because emptying a weight would run WorkOutNetWt, which
    // would put a figure into the net weight and rework the analysis that is meant to stay.
    for (QLineEdit* box : {txtTwistingMcCode, txtTwistingMcName, txtNoOfRolls, txtGrossWt,
                           txtTareWt, txtNetWt, txtUnProductiveHrs, txtRemarks})
        box->blockSignals(true), box->clear(), box->blockSignals(false);
    ShowComboText(*cboSZ, QStringLiteral("S"));
}

void frmLoomsTwistingDoffEntry::LoadFields(const QVariantMap& row)
{
    auto value = [&row](const char* column) { return row.value(QLatin1String(column)); };
    dtDoffDt->SetValue(ToDate(value("DoffDt")));
    txtTwistingMcCode->setText(PlainText(value("TwistingMcCode")));
    txtTwistingMcName->setText(PlainText(
        FirstValue(*CompanyConnection,
                   QStringLiteral("select Name from tbl_LoomsTwistingMcMaster where Code = ?"),
                   {value("TwistingMcCode")})));
    // A machine no longer in the master shows no constants, not those of the doff shown before.
    for (QLineEdit* constant : {txtrpm, txtdenier, txttpm, txtSpindlewaredia})
        constant->clear();
    // Reads by the code set above and fills the emptied constants again.
    ReadMachineConstants();
    ShowComboText(*cboSZ, PlainText(value("SZ")));
    txtNoOfRolls->setText(PlainText(value("NoOfRolls")));
    // The pickers are silenced so that the elapsed time is not worked out from a mix of the old
    // and new period; one call follows once the four values are in.
    for (DTPicker* picker : {DTdate1, DTtime1, DTdate2, DTtime2})
        picker->blockSignals(true);
    DTdate1->SetValue(ToDate(value("StartDate")));
    DTtime1->SetValue(TimeOf(value("Starttime")));
    DTdate2->SetValue(ToDate(value("EndDate")));
    DTtime2->SetValue(TimeOf(value("Endtime")));
    for (DTPicker* picker : {DTdate1, DTtime1, DTdate2, DTtime2})
        picker->blockSignals(false);
    GettxtUnProductiveHrs();
    // Silenced so that WorkOutNetWt does not run with one new and one old weight. The net weight
    // comes from the row instead of being subtracted again.
    for (QLineEdit* box : {txtGrossWt, txtTareWt})
        box->blockSignals(true);
    txtGrossWt->setText(FormatNumber(value("GrossWt").toDouble(), 3));
    txtTareWt->setText(FormatNumber(value("TareWt").toDouble(), 3));
    for (QLineEdit* box : {txtGrossWt, txtTareWt})
        box->blockSignals(false);
    txtNetWt->setText(FormatNumber(value("NetWt").toDouble(), 3));
    // Should Be Prod is not a stored column, so it is calculated here from the constants the
    // master holds now. The constants, hours, rolls and net weight must all be loaded by this
    // point.
    variationCount();
    // The stored figures stand: the time text and the variation as saved.
    txtUnProductiveHrs->setText(PlainText(value("UnProductiveHrs")));
    txtProdvariation->setText(PlainNumber(value("Prodvariation").toDouble()));
    txtRemarks->setText(PlainText(value("Remarks")));
}

void frmLoomsTwistingDoffEntry::ValidateFields(const QVariant& key, QString& message)
{
    Q_UNUSED(key);
    // Tests the name, which the lookup or the master fills, not the code. Messages are appended,
    // so two missing entries are reported together.
    if (txtTwistingMcName->text().isEmpty())
        message += QStringLiteral("Twisting M/C No. Not Entered...") + MsgLineBreak;
    if (cboSZ->currentText().trimmed().isEmpty())
        message += QStringLiteral("S/Z No. Not Entered...") + MsgLineBreak;
}

ColumnValues frmLoomsTwistingDoffEntry::SaveColumns()
{
    // Numeric columns are parsed from the trimmed text of their boxes.
    auto number = [](QLineEdit* box) { return LeadingValue(box->text().trimmed()); };
    // Each end of the period is stored three ways: as a date, as a date with time, and as time
    // text. LoadFields uses the first for the date and takes just the time from the second. The
    // key SrNo and Should Be Prod are not among the columns.
    return {{QStringLiteral("DoffDt"), dtDoffDt->date()},
            {QStringLiteral("TwistingMcCode"), number(txtTwistingMcCode)},
            {QStringLiteral("SZ"), cboSZ->currentText().trimmed()},
            {QStringLiteral("StartDate"), DTdate1->date()},
            {QStringLiteral("Starttime"), QDateTime(DTdate1->date(), DTtime1->time())},
            {QStringLiteral("StarttimeStr"), LongTime(DTtime1->time())},
            {QStringLiteral("EndDate"), DTdate2->date()},
            {QStringLiteral("Endtime"), QDateTime(DTdate2->date(), DTtime2->time())},
            {QStringLiteral("EndtimeStr"), LongTime(DTtime2->time())},
            {QStringLiteral("NoOfRolls"), number(txtNoOfRolls)},
            {QStringLiteral("GrossWt"), number(txtGrossWt)},
            {QStringLiteral("TareWt"), number(txtTareWt)},
            {QStringLiteral("NetWt"), number(txtNetWt)},
            {QStringLiteral("UnProductiveHrs"), txtUnProductiveHrs->text().trimmed()},
            {QStringLiteral("Prodvariation"), number(txtProdvariation)},
            {QStringLiteral("Remarks"), txtRemarks->text().trimmed()}};
}

QWidget* frmLoomsTwistingDoffEntry::FirstField()
{
    return dtDoffDt;
}

// Built at program start, it registers the form under the name by which it can be opened.
static const FormRegistration registration{"frmLoomsTwistingDoffEntry",
                                           HooksOf<frmLoomsTwistingDoffEntry>()};
