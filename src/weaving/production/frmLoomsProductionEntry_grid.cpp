// The taka entry's weaver grid as the form drives it: typing metres through the floating box, the
// day rows from the date pickers, adding a weaver and the totals under the grid.
#include "weaving/production/frmLoomsProductionEntry.h"

#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberFormat.h"
#include "weaving/production/WorkerGrid.h"

#include <QLineEdit>
#include <QPushButton>

void frmLoomsProductionEntry::WireGrid()
{
    workers_->TotalsChanged = [this](double metres) {
        txtWorkerMtrsTot->setText(FormatNumber(metres, 2));
        txtWorkerAmtTot->setText(TakaWages().ToText(2));
    };
    workers_->LastCellDone = [this] { Record().FocusSaveElseUpdate(); };
    On(txtGridTextBox).KeyDown([this](int& KeyCode, int) {
        if (KeyCode == 13) {
            KeyCode = 0;
            workers_->EnterInBox();
        } else if (KeyCode == 27) {
            KeyCode = 0;
            MSHFlexGrid1->setFocus(Qt::OtherFocusReason);
        }
    });
    On(MSHFlexGrid1).KeyDown([this](int& KeyCode, int) {
        if (KeyCode == 27) {
            KeyCode = 0;
            RecordEntryForm::FocusIfUsable(txtGridTextBox);
        } else if (KeyCode == 46 && MSHFlexGrid1->Col() == 1) {
            // Delete on the date column removes the day.
            KeyCode = 0;
            workers_->DeleteRow(MSHFlexGrid1->Row());
        }
    });
    // The day's number, its date and its total are read, not typed into: a click or the keys
    // stand on them as on any cell and say nothing (the box shows over a weaver's cell only,
    // WorkerGrid); a character typed there is refused aloud, the grid staying where it stands.
    const auto onReadOnlyCell = [this] {
        return MSHFlexGrid1->Row() >= 1 && !workers_->Workers().isEmpty() &&
               !workers_->IsWorkerCol(MSHFlexGrid1->Col());
    };
    On(MSHFlexGrid1)
        .Click([this] {
            const int col = MSHFlexGrid1->Col();
            if (MSHFlexGrid1->Row() >= 1 && workers_->IsWorkerCol(col))
                workers_->ShowBoxAt(MSHFlexGrid1->Row(), col);
            else
                txtGridTextBox->hide();
        })
        .KeyPress([onReadOnlyCell](int& KeyAscii) {
            if (KeyAscii < 32 || KeyAscii == 127 || !onReadOnlyCell())
                return;
            KeyAscii = 0;
            MsgBox(QStringLiteral("Cannot Modify This"), vbCritical,
                   QStringLiteral("Production Entry"));
        });
    On(cmdAddWorker).KeyDown([this](int& KeyCode, int) {
        if (KeyCode != 27)
            return;
        KeyCode = 0;
        FocusFirstCell();
    });
}

double frmLoomsProductionEntry::RateOfLine(const WorkerMetres& line) const
{
    const double rate = ValueOfText(CurrentWorkerRate);
    if (rate == storedRate_) {
        const auto stored = storedRates_.constFind({line.Day, line.WorkerCode});
        if (stored != storedRates_.constEnd())
            return *stored;
    }
    return rate;
}

Money frmLoomsProductionEntry::TakaWages() const
{
    WorkerWageTotal wages;
    for (const WorkerMetres& line : workers_->Lines())
        wages.Add(line.Mtrs, RateOfLine(line));
    return wages.Amount();
}

void frmLoomsProductionEntry::AddWorkerColumn(qlonglong code, const QString& name)
{
    workers_->AddWorker({code, name});
    GetWorkerRate();
}

void frmLoomsProductionEntry::FocusFirstCell()
{
    if (workers_->Workers().isEmpty()) {
        RecordEntryForm::FocusIfUsable(cmdAddWorker);
        return;
    }
    workers_->ShowBoxAt(1, workers_->FirstWorkerCol());
    // A saved taka's metres show, selected: Enter keeps them and typing replaces them. A day
    // with none starts empty.
    if (ValueOfText(txtGridTextBox->text()) == 0)
        txtGridTextBox->clear();
}

// Leaving a date picker rebuilds the day rows when its date changed, and always on a new taka;
// leaving the folding date of a new taka dates the salary the same day.
void frmLoomsProductionEntry::DateRowsIfChanged(bool starting)
{
    const bool newTaka = txtSrNo->text().isEmpty();
    if (!starting && newTaka)
        DTSalaryDt->SetValue(DTFoldingDt->date());
    const QDate was = starting ? startingOnFocus_ : foldingOnFocus_;
    const QDate now = starting ? DTStartingDt->date() : DTFoldingDt->date();
    if (TakaEntryGridStyle == QLatin1String("Columns") && (newTaka || was != now))
        workers_->BuildDateRows(DTStartingDt->date(), DTFoldingDt->date());
}

void frmLoomsProductionEntry::TakaNumberEntered()
{
    if (!txtTakaNo->text().trimmed().isEmpty() && !CheckTakaNo())
        return;
    FocusFirstCell();
}
