// The words a form shows beside its boxes and on its frames, form by form: the tax master's
// percentage labels, the jobwork registers' frames and the lot-wise opening master's note.
#include "support/MastersFixture.h"

#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "shell/mainwindow/FormDirectory.h"
#include "support/FormDriver.h"

#include <QGroupBox>
#include <QLabel>
#include <QStringList>

namespace {

// Opens one form after another and compares the captions it displays with a table of texts that
// must and must not appear. The helper gathers label texts and frame titles into one list, so a
// case need not say which kind of widget carries a text. Texts are compared whole and counted, and
// the forms are destroyed after each case before the next one opens.
class FormCaptions : public MastersFixture
{
protected:
    // Every label's text and frame's title the form shows.
    static QStringList Shown(Form& form)
    {
        QStringList texts;
        // Searches nested children too. isVisibleTo leaves out labels hidden inside the form
        // without depending on the form itself being on screen.
        for (const QLabel* label : form.findChildren<QLabel*>())
            if (label->isVisibleTo(&form) && !label->text().isEmpty())
                texts << label->text();
        for (const QGroupBox* frame : form.findChildren<QGroupBox*>())
            if (frame->isVisibleTo(&form))
                texts << frame->title();
        return texts;
    }
};

TEST_F(FormCaptions, EachFormShowsItsOwnLabelsAndFrames)
{
    const QString dated = QStringLiteral("Select Challan Date");
    const QString particular = QStringLiteral("Select Particular");
    const QString sortingOn = QStringLiteral("Select Sorting On");
    struct Case
    {
        const char* form;
        // A text listed twice must be displayed twice: the tax master needs two separate "%"
        // labels.
        QStringList shown;
        // Matched as whole texts, so "Select Sorting On" on a form does not count as the unwanted
        // "Select Sorting".
        QStringList notShown;
    } cases[] = {
        {"frmSalePurchaseTaxMaster",
         {"Tax / Form Code :", "Tax / Form Name :", "Sales :", "Purchase :", "%", "%"},
         {"Sales : (%)", "Purchase : (%)"}},
        {"frmLoomsJobworkYarnIssueEntryReport", {dated, sortingOn, particular}, {"Select Sorting"}},
        {"frmLoomsJobworkTakaRecdEntryReport",
         {dated, sortingOn, particular, "Select Report Type"},
         {"Select Sorting"}},
        {"frmLoomsJobworkBeamIssueEntryReport", {dated, sortingOn, particular}, {"Select Sorting"}},
        {"frmLoomsJobworkRollsIssueEntryReport",
         {dated, "Select  Sorting On", particular},
         {"Select Sorting"}},
        {"frmLoomsJobworkBeamRecdEntryReport", {dated, sortingOn, particular}, {"Select Sorting"}},
        {"frmLoomsJobworkTwistedYarnRecdEntryReport",
         {dated, sortingOn, particular},
         {"Select Sorting"}},
        {"frmLoomsJobworkEmptyMaterialIssueEntryReport",
         {dated, sortingOn, particular},
         {"Select Sorting"}},
        {"frmLoomsJobworkEmptyMaterialRecdEntryReport",
         {"Challan Date", "Sorting On", "Select Particular Party"},
         {dated, "Select Sorting", particular}},
        {"frmLoomsJobworkPartyLotWiseOpStkMstReport", {sortingOn, particular}, {dated}},
        // A despatch register keeps the frames the jobwork registers differ from.
        {"frmLoomsBeamDespatchChallanEntryReport",
         {dated, "Select Sorting", particular},
         {sortingOn}},
        {"frmLoomsJobworkPartyLotWiseOpStkMst",
         {"Serial Number :", "Party Name :", "Remarks :", "Lot Details", "Totals :",
          "This Is Only For Lot Wise Yarn Stock For Each Party. It Has No Effect On Total Stk Of "
          "Party."},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        const FormHooks* hooks = FindForm(QString::fromLatin1(c.form));
        // Ends the whole test, not just this case, because hooks is dereferenced next.
        ASSERT_NE(hooks, nullptr);
        Form& form = hooks->get();
        form.Show();
        QStringList shown = Shown(form);
        for (const QString& text : c.shown) {
            // Taking each match out of the list is what makes repeats count: the second "%" needs
            // a second label. The message gathers the captions afresh, since this list has already
            // lost its earlier matches.
            EXPECT_TRUE(shown.removeOne(text))
                << text.toStdString() << " in " << Shown(form).join(" | ").toStdString();
        }
        for (const QString& text : c.notShown)
            EXPECT_FALSE(shown.contains(text)) << text.toStdString();
        // The form reference is dead from here on, so nothing after this may use it; the next case
        // gets its form anew through its own hooks.
        FormHost::DestroyAll();
        ProcessEvents();
    }
}

} // namespace
