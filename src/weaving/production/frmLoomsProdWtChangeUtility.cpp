/*
 * Raises, lowers or restores the weights of the takas in a range of dates chosen on the form. Both
 * actions follow the same path: RangeChecked vets the dates, the user confirms, a function from
 * TakaWeights.h does the work over CompanyConnection and returns a count, and a message reports
 * it. A DbError ends either path with its text in a box. Form_Load has to run first, since it sets
 * the dates and the line break that the messages use.
 */
#include "weaving/production/frmLoomsProdWtChangeUtility.h"

#include "platform/db/DbError.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"
#include "shell/helpers/modmaster_func.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/production/TakaWeights.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString WeightUtilityTitle = QStringLiteral("Production Wt. Change Utility");

} // namespace

frmLoomsProdWtChangeUtility::frmLoomsProdWtChangeUtility()
{
    SetCaption(QStringLiteral("Prod. Wt. Change Utility"));
    auto* column = new QVBoxLayout(this);
    auto* title = Named<QLabel>(this, QStringLiteral("lblTitle"));
    title->setText(QStringLiteral("Prod. Wt. Change Utility"));
    column->addWidget(title);

    auto* dates = new QGroupBox(QStringLiteral("Folding Date Selection"), this);
    auto* dateRow = new QHBoxLayout(dates);
    dtFrom = Named<DTPicker>(dates, QStringLiteral("dtFrom"));
    dtTo = Named<DTPicker>(dates, QStringLiteral("dtTo"));
    dateRow->addWidget(new QLabel(QStringLiteral("From :"), dates));
    dateRow->addWidget(dtFrom);
    dateRow->addWidget(new QLabel(QStringLiteral("To :"), dates));
    dateRow->addWidget(dtTo);
    column->addWidget(dates);

    auto* change = new QGroupBox(QStringLiteral("Change Production Taka Wt."), this);
    auto* changeRow = new QHBoxLayout(change);
    txtChangeWtPer = Named<QLineEdit>(change, QStringLiteral("txtChangeWtPer"));
    cmdChangeOriginalWt = Named<QPushButton>(change, QStringLiteral("cmdChangeOriginalWt"));
    cmdChangeOriginalWt->setText(QStringLiteral("&Change Original Wt."));
    changeRow->addWidget(new QLabel(QStringLiteral("Change Wt. By :"), change));
    changeRow->addWidget(txtChangeWtPer);
    changeRow->addWidget(new QLabel(QStringLiteral("%"), change));
    changeRow->addWidget(new QLabel(QStringLiteral("(-ve Value For Reducing Wt.)"), change));
    changeRow->addWidget(cmdChangeOriginalWt);
    column->addWidget(change);

    auto* restore = new QGroupBox(QStringLiteral("Restore Original Production Taka Wt."), this);
    auto* restoreRow = new QHBoxLayout(restore);
    cmdRestoreOriginalWt = Named<QPushButton>(restore, QStringLiteral("cmdRestoreOriginalWt"));
    cmdRestoreOriginalWt->setText(QStringLiteral("&Restore Original Wt."));
    restoreRow->addWidget(cmdRestoreOriginalWt);
    column->addWidget(restore);

    auto* exitFrame = new QGroupBox(QStringLiteral("Exit"), this);
    auto* exitRow = new QHBoxLayout(exitFrame);
    cmdExit = Named<QPushButton>(exitFrame, QStringLiteral("cmdExit"));
    cmdExit->setText(QStringLiteral("E&xit"));
    exitRow->addWidget(cmdExit);
    column->addWidget(exitFrame);

    // A key that NumericKeyOnly refuses is replaced with 0. On entry a zero value is emptied, so
    // that typing does not run on from an old 0.00. ChangeWeights tests the value and not the
    // text, so a box showing 0.00 counts as not filled in.
    On(txtChangeWtPer)
        .KeyPress([](int& KeyAscii) {
            if (!NumericKeyOnly(KeyAscii))
                KeyAscii = 0;
        })
        .GotFocus([this] {
            HighlightCurrentControl(*this, QStringLiteral("txtChangeWtPer"), 0);
            if (ValueOfText(txtChangeWtPer->text()) == 0)
                txtChangeWtPer->clear();
        })
        .LostFocus([this] { txtChangeWtPer->setText(FormatTwoDecimals(txtChangeWtPer->text())); });
    On(cmdChangeOriginalWt).Click([this] { ChangeWeights(); });
    On(cmdRestoreOriginalWt).Click([this] { RestoreWeights(); });
    ClosesOnClick(*cmdExit);
}

void frmLoomsProdWtChangeUtility::Form_Load()
{
    // The range opens on the whole year, so a change or restore confirmed without narrowing the
    // dates is asked for all of it.
    dtFrom->SetValue(YearStartDate);
    dtTo->SetValue(YearEndDate);
    MsgLineBreak = QStringLiteral("\r\n\r");
}

// Shows its own message on failure, so the callers only have to return. Equal dates pass, which
// allows a single day; from 5 May to 4 May is refused.
bool frmLoomsProdWtChangeUtility::RangeChecked()
{
    if (dtTo->date() >= dtFrom->date())
        return true;
    MsgBox(QStringLiteral("(To Date) cannot be Lesser than (From Date)..."), vbInformation,
           WeightUtilityTitle);
    return false;
}

void frmLoomsProdWtChangeUtility::ChangeWeights()
{
    if (!RangeChecked())
        return;
    const double percent = ValueOfText(txtChangeWtPer->text());
    // A negative percentage goes on to ChangeTakaWeights with its sign: -2 passes, and only 0 is
    // turned away.
    if (percent == 0) {
        MsgBox(QStringLiteral("(Change Wt. By) Percentage Not Entered..."), vbInformation,
               WeightUtilityTitle);
        return;
    }
    // vbDefaultButton2 makes No the default, so pressing Enter by habit leaves the weights alone.
    if (MsgBox(QStringLiteral("Change Original Production Wt. For This Entire Date Range. Are you "
                              "sure..?"),
               vbYesNo + vbDefaultButton2 + vbQuestion, WeightUtilityTitle) != vbYes)
        return;
    // Declared outside the try block because the closing message needs it. After a DbError the
    // method returns before the percentage is cleared, so the user can try again without retyping
    // it.
    int count = 0;
    try {
        count = ChangeTakaWeights(*CompanyConnection, dtFrom->date(), dtTo->date(), percent);
    } catch (const DbError& error) {
        MsgBox(error.Text(), vbCritical, WeightUtilityTitle);
        return;
    }
    MsgBox(QStringLiteral("Sucessfully Changed The Original Wt. By ") + txtChangeWtPer->text() +
               QStringLiteral("% From ") + FormatDate(dtFrom->date()) + QStringLiteral(" To ") +
               FormatDate(dtTo->date()) + QStringLiteral("...") + MsgLineBreak +
               QStringLiteral("Totally ") + QString::number(count) +
               QStringLiteral(" Takas Were Updated..."),
           vbInformation, WeightUtilityTitle);
    // With the box emptied, a second click stops at the zero check instead of running the same
    // percentage again.
    txtChangeWtPer->clear();
}

// Needs no percentage, only the two dates. The percentage box is still emptied after success, so a
// figure left in it is not applied by a later click on the change button.
void frmLoomsProdWtChangeUtility::RestoreWeights()
{
    if (!RangeChecked())
        return;
    if (MsgBox(QStringLiteral("Restore Original Production Taka Wt. For This Entire Date Range. "
                              "Are you sure..?"),
               vbYesNo + vbDefaultButton2 + vbQuestion, WeightUtilityTitle) != vbYes)
        return;
    int count = 0;
    try {
        count = RestoreTakaWeights(*CompanyConnection, dtFrom->date(), dtTo->date());
    } catch (const DbError& error) {
        MsgBox(error.Text(), vbCritical, WeightUtilityTitle);
        return;
    }
    MsgBox(QStringLiteral("Sucessfully Restored The Original Wt. From ") +
               FormatDate(dtFrom->date()) + QStringLiteral(" To ") + FormatDate(dtTo->date()) +
               QStringLiteral("...") + MsgLineBreak + QStringLiteral("Totally ") +
               QString::number(count) + QStringLiteral(" Takas Were Updated..."),
           vbInformation, WeightUtilityTitle);
    txtChangeWtPer->clear();
}

// Constructed during static initialisation, which registers the form under this name without a
// call from elsewhere.
static const FormRegistration prodWtChangeRegistration{"frmLoomsProdWtChangeUtility",
                                                       HooksOf<frmLoomsProdWtChangeUtility>()};
