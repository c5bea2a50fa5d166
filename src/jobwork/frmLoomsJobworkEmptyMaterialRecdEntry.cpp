/*
 * Enters the empty material that comes back from a jobworker, one record per challan. The form
 * joins two helpers: ChallanFlat holds the number, date, party and remarks, EmptyCountBoxes the
 * counts, and the record frame calls the overrides here to clear, load, check and save both. The
 * constructor builds the helpers first, then the record, then attaches them to it. Picks from the
 * party list and from the on-screen register come back through the static tables at the end.
 */
#include "jobwork/frmLoomsJobworkEmptyMaterialRecdEntry.h"

#include "jobwork/EmptyCountBoxes.h"
#include "jobwork/frmLoomsJobworkEmptyMaterialRecdEntryReport.h"
#include "platform/ui/DTPicker.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/lookup/OnLineEditCallback.h"
#include "shell/mainwindow/CenterInMainWindow.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/ChallanFlat.h"
#include "weaving/despatch/common/ChallanPrinting.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmLoomsJobworkEmptyMaterialRecdEntry::frmLoomsJobworkEmptyMaterialRecdEntry()
{
    ChallanFlatOptions options;
    options.Caption = QStringLiteral("Empty Material Received from Jobwork Entry");
    options.Title = QStringLiteral("Empty Material Received Entry (Jobwork)");
    options.Table = QStringLiteral("tbl_LoomsJbwkEmptyMaterialRecdEntry");
    // The same key stands in emptyMaterialRecdHandBacks; if the two differ, a picked party has no
    // way back to this form.
    options.PartyList = QStringLiteral("LoomsJbwkEmpMatRecdPartyName");
    options.ShowRegister = [] {
        auto& report = frmLoomsJobworkEmptyMaterialRecdEntryReport::Get();
        report.Show();
        CenterInMainWindow(report);
    };
    flat_ = new ChallanFlat(*this, options);
    // The count boxes are built on the flat challan, so flat_ has to exist first.
    counts_ = new EmptyCountBoxes(*this, *flat_, false);
    // This form's own words for the serial number's label.
    if (auto* label = qobject_cast<QLabel*>(flat_->Fields->itemAtPosition(0, 0)->widget()))
        label->setText(QStringLiteral("Serial Number :"));

    // The record takes its settings and its key box from flat_, and both helpers need the finished
    // record to attach to, which fixes the order of these three steps.
    RecordEntryForm& record = MakeRecord(flat_->RecordOptions(), flat_->txtSrNo);
    flat_->Attach(record);
    counts_->Attach(record);
    // Given before the frame's Enter order, so that these take Enter first.
    // Enter on the date goes to the party.
    On(flat_->dtChallanDt).KeyDown([this](int& KeyCode, int) {
        // 13 is the Enter key. It is set to 0 once handled, so that the same key press does not
        // move the focus a second time.
        if (KeyCode == 13) {
            KeyCode = 0;
            RecordEntryForm::FocusIfUsable(flat_->cmdGetPartyName);
        }
    });
    flat_->EnterOrder({flat_->txtChallanNo, flat_->dtChallanDt});
    flat_->EnterOrder(counts_->Order());
}

void frmLoomsJobworkEmptyMaterialRecdEntry::Form_QueryUnload(int& Cancel)
{
    // The record frame has its say on Cancel first; the challan part is told afterwards, whatever
    // Cancel then holds.
    RecordEntryFormOf::Form_QueryUnload(Cancel);
    flat_->Form_QueryUnloaded();
}

void frmLoomsJobworkEmptyMaterialRecdEntry::ClearFields()
{
    flat_->ClearChallanFields();
    flat_->txtChallanNo->clear(); // no number is proposed
    counts_->Clear();
}

void frmLoomsJobworkEmptyMaterialRecdEntry::LoadFields(const QVariantMap& row)
{
    flat_->LoadChallanFields(row);
    counts_->Load(row);
}

void frmLoomsJobworkEmptyMaterialRecdEntry::ValidateFields(const QVariant& key, QString& message)
{
    Q_UNUSED(key);
    // The checks add to one message instead of stopping at the first, so a missing party and empty
    // counts are reported together. The key is not needed, because nothing here is compared with
    // other records.
    flat_->CheckParty(message);
    if (counts_->AllZero())
        message += QStringLiteral("Numeric Data(s) Not Entered...") + MsgLineBreak;
}

ColumnValues frmLoomsJobworkEmptyMaterialRecdEntry::SaveColumns()
{
    // A count column added to EmptyCountBoxes reaches the table through Columns() without a change
    // here, as long as its Load reads the same column back.
    ColumnValues columns = flat_->ChallanColumns();
    columns << counts_->Columns();
    columns.push_back({QStringLiteral("Remarks"), flat_->txtRemarks->text().trimmed()});
    return columns;
}

QWidget* frmLoomsJobworkEmptyMaterialRecdEntry::FirstField()
{
    return flat_->txtChallanNo;
}

void frmLoomsJobworkEmptyMaterialRecdEntry::PartyPicked(const QString& code, const QString& name)
{
    flat_->txtPartyCode->setText(code);
    flat_->txtPartyName->setText(name);
    RecordEntryForm::FocusIfUsable(counts_->txtBeamPipes);
}

static const LookupHandBackTable emptyMaterialRecdHandBacks{
    {"LoomsJbwkEmpMatRecdPartyName",
     {.Target = LoadedForm<frmLoomsJobworkEmptyMaterialRecdEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              // The list row holds the name in cell 0 and the code in cell 1, while PartyPicked
              // takes the code first, hence the crossed order.
              static_cast<frmLoomsJobworkEmptyMaterialRecdEntry&>(form).PartyPicked(pick.Cell(1),
                                                                                    pick.Cell(0));
          },
      .Skip = {},
      .ListParameters = {}}},
};

// The key equals the OnlineEditKey of the received register, so a row chosen there opens this form
// and goes to FindRecord.
static const OnLineEditTable emptyMaterialRecdOnLine{
    {"LoomsJbwkEmpMatRecdEntryReport", OpenThen<frmLoomsJobworkEmptyMaterialRecdEntry>(
                                           &frmLoomsJobworkEmptyMaterialRecdEntry::FindRecord)},
};

static const FormRegistration registration{"frmLoomsJobworkEmptyMaterialRecdEntry",
                                           HooksOf<frmLoomsJobworkEmptyMaterialRecdEntry>()};
