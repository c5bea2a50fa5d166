// The multiple-selection dialog: picks come back in the key's result set, in list order, with the
// mode; picks survive typing in the search box; Escape writes nothing.
#include "LookupFixture.h"
#include <QLabel>

#include "shell/lookup/frmMultipleSelection.h"
#include "support/BoxScript.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>

namespace {

// Drives the dialog against five accounts and two items with a code, plus one of each with code 0
// that the lists leave out. The first result set starts with an earlier pick, so a test can tell a
// set left alone from one written empty.
class frmMultipleSelectionTest : public LookupFixture
{
protected:
    void SetUp() override
    {
        LookupFixture::SetUp();
        AddAccounts({{1, "ASHOK MILLS", ""},
                     {2, "AMIT SILK", ""},
                     {3, "BHARAT FABRICS", ""},
                     {4, "BALAJI TEXTILES", ""},
                     {5, "CHETAN & CO.", ""},
                     {0, "ACCOUNT ZERO", ""}});
        CompanyConnection->Execute("insert into tbl_ItemMaster (Code, Name) values "
                                   "(1, 'GREY'), (2, 'YARN'), (0, 'ITEM ZERO')");
        // Result sets count from 1; slot 0 holds no pick.
        SelectedNames[1] = "EARLIER PARTY";
        SelectedCount = 1;
        SelectionMode = "Selected";
        SelectedCount2 = 0;
    }

    // The helpers are static so that the capture-free lambdas of the modal test can call them too.
    static QListWidget& List(frmMultipleSelection& dialog)
    {
        return Control<QListWidget>(dialog, "List1");
    }
    static QStringList Shown(frmMultipleSelection& dialog)
    {
        QStringList names;
        for (int i = 0; i < List(dialog).count(); ++i)
            names << List(dialog).item(i)->text();
        return names;
    }
    // Selects through the item and not by a click, and insists on exactly one match. A failed
    // ASSERT returns from this helper alone, and the calling test goes on.
    static void Pick(frmMultipleSelection& dialog, const QString& name)
    {
        const auto items = List(dialog).findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << qPrintable(name);
        items.front()->setSelected(true);
    }
    // Reads slots 1 up to the set's count, so entries left over beyond the count do not show up.
    static QStringList Results(bool second)
    {
        const auto& names = second ? SelectedNames2 : SelectedNames;
        const int count = second ? SelectedCount2 : SelectedCount;
        QStringList picked;
        for (int i = 1; i <= count; ++i)
            picked << names[i];
        return picked;
    }
};

// The picks are made as CHETAN, AMIT, BALAJI but come back as AMIT, BALAJI, CHETAN, because the
// results follow the list and not the order of picking.
TEST_F(frmMultipleSelectionTest, ExitHandsBackThePicksInListOrderWithTheMode)
{
    ReportKey = "LedgerReport";
    frmMultipleSelection dialog;
    // Shown without exec, so the test keeps control and can read result() after the dialog has
    // closed.
    dialog.show();
    EXPECT_EQ(Control<QLabel>(dialog, "lblTitle").text(), "Account List");
    EXPECT_EQ(Shown(dialog), (QStringList{"AMIT SILK", "ASHOK MILLS", "BALAJI TEXTILES",
                                          "BHARAT FABRICS", "CHETAN & CO."}));
    EXPECT_TRUE(Control<QRadioButton>(dialog, "optSelected").isChecked());
    Pick(dialog, "CHETAN & CO.");
    Pick(dialog, "AMIT SILK");
    Pick(dialog, "BALAJI TEXTILES");
    Click(dialog, "optNotSelected");
    Click(dialog, "cmdExit");

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(SelectedCount, 3);
    EXPECT_EQ(SelectedNames[0], "");
    EXPECT_EQ(Results(false), (QStringList{"AMIT SILK", "BALAJI TEXTILES", "CHETAN & CO."}));
    EXPECT_EQ(SelectionMode, "NotSelected");
}

TEST_F(frmMultipleSelectionTest, PicksSurviveTypingInTheSearchBox)
{
    ReportKey = "SaleBookReport";
    frmMultipleSelection dialog;
    dialog.show();
    Type(dialog, "txt1", "b");
    EXPECT_EQ(Shown(dialog), (QStringList{"BALAJI TEXTILES", "BHARAT FABRICS"}));
    // This pick is hidden once the filter becomes A, so the dialog has to remember it apart from
    // the rows on show.
    Pick(dialog, "BHARAT FABRICS");
    Press(Qt::Key_Backspace);
    TypeKeys("a");
    EXPECT_EQ(Shown(dialog), (QStringList{"AMIT SILK", "ASHOK MILLS"}));
    Pick(dialog, "ASHOK MILLS");
    Press(Qt::Key_Backspace);
    // With the box empty the list is whole again, and the earlier pick has to be selected in it
    // once more.
    EXPECT_TRUE(List(dialog).findItems("BHARAT FABRICS", Qt::MatchExactly)[0]->isSelected());
    Click(dialog, "cmdExit");
    EXPECT_EQ(Results(false), (QStringList{"ASHOK MILLS", "BHARAT FABRICS"}));
}

TEST_F(frmMultipleSelectionTest, TheSecondSetKeysLeaveTheFirstSetAlone)
{
    ReportKey = "SaleSummaryWithItemReportSelItem";
    frmMultipleSelection dialog;
    dialog.show();
    EXPECT_EQ(Control<QLabel>(dialog, "lblTitle").text(), "Item List");
    EXPECT_EQ(Shown(dialog), (QStringList{"GREY", "YARN"})); // code 0 left out
    Pick(dialog, "YARN");
    Click(dialog, "cmdExit");
    EXPECT_EQ(Results(true), QStringList{"YARN"});
    EXPECT_EQ(SelectionMode2, "Selected");
    // Both the names and the mode of the first set keep what SetUp put there, although the dialog
    // was accepted.
    EXPECT_EQ(Results(false), QStringList{"EARLIER PARTY"});
    EXPECT_EQ(SelectionMode, "Selected");
}

TEST_F(frmMultipleSelectionTest, EscapeWritesNothing)
{
    ReportKey = "LedgerReport";
    frmMultipleSelection dialog;
    dialog.show();
    // A pick and a typed filter are both pending when Escape comes, so the test shows that neither
    // reaches the result set.
    Pick(dialog, "AMIT SILK");
    Type(dialog, "txt1", "A");
    Press(Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(Results(false), QStringList{"EARLIER PARTY"});
}

TEST_F(frmMultipleSelectionTest, DisplaySelectedOnlyShowsThePicksAndRestoresTheList)
{
    ReportKey = "AccountFigMonthlySelAccounts";
    frmMultipleSelection dialog;
    dialog.show();
    Pick(dialog, "BALAJI TEXTILES");
    Pick(dialog, "AMIT SILK");
    Click(dialog, "Check1");
    EXPECT_EQ(Shown(dialog), (QStringList{"AMIT SILK", "BALAJI TEXTILES"}));
    EXPECT_EQ(List(dialog).selectedItems().size(), 2);
    // The second set already holds the picks while the dialog is still open: ticking the box
    // writes them, without waiting for Exit.
    EXPECT_EQ(Results(true), (QStringList{"AMIT SILK", "BALAJI TEXTILES"}));

    Click(dialog, "Check1");
    // Unticking brings back the five accounts, with the two picks still selected among them.
    EXPECT_EQ(Shown(dialog).size(), 5);
    EXPECT_EQ(List(dialog).selectedItems().size(), 2);
}

TEST_F(frmMultipleSelectionTest, ShowDialogIsModalAndLoadedAfresh)
{
    ReportKey = "LedgerReport";
    DialogScript dialogs;
    // ShowDialog blocks until the dialog closes, so what to do inside it is queued beforehand. The
    // first script serves the first dialog and the second the next.
    dialogs.Act([](QDialog& d) {
        auto& dialog = static_cast<frmMultipleSelection&>(d);
        Pick(dialog, "CHETAN & CO.");
        Click(dialog, "cmdExit");
    });
    dialogs.Act([](QDialog& d) {
        auto& dialog = static_cast<frmMultipleSelection&>(d);
        // The first dialog's pick must not carry over into the second.
        EXPECT_TRUE(List(dialog).selectedItems().isEmpty());
        dialog.reject();
    });
    EXPECT_EQ(frmMultipleSelection::ShowDialog(), QDialog::Accepted);
    EXPECT_EQ(Results(false), QStringList{"CHETAN & CO."});
    EXPECT_EQ(frmMultipleSelection::ShowDialog(), QDialog::Rejected);
    // Cancelling the second dialog leaves the result of the first in place.
    EXPECT_EQ(Results(false), QStringList{"CHETAN & CO."});
}

TEST_F(frmMultipleSelectionTest, EnterOnTheEmptyTakaSearchClosesAndCallsBack)
{
    CreateListedTables();
    CompanyConnection->Execute("insert into qry_LoomsTakaStockReport (TakaNo, Mtrs) values "
                               "('101', 98.5), ('102', 101)");
    int skipped = 0, exited = 0;
    // The form is loaded before the dialogs open because the callback's target is the loaded
    // caller form.
    frmLookupCaller& challan = frmLookupCaller::Get();
    // Pick and Skip hold references to the two local counters, so this registration must be
    // removed before the test returns.
    SelectionCallback::Register("LoomsChallanEntrySelectTakas",
                                {.Target = LoadedForm<frmLookupCaller>(),
                                 .Pick = [&](QWidget&, const LookupPick&) { ++exited; },
                                 .Skip = [&](QWidget&) { ++skipped; },
                                 .ListParameters = {}});
    ReportKey = "LoomsChallanEntrySelectTakas";
    {
        frmMultipleSelection dialog;
        dialog.show();
        EXPECT_EQ(Shown(dialog), (QStringList{"101", "102"}));
        Focus(dialog, "txt1");
        Press(Qt::Key_Return);
        // Enter on the empty search box counts as a cancel, so the result is Rejected while Skip
        // is called once.
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(skipped, 1);
    }
    {
        frmMultipleSelection dialog;
        dialog.show();
        Pick(dialog, "102");
        Click(dialog, "cmdExit");
        // Leaving through Exit calls Pick once, and the picked taka is in the first result set.
        EXPECT_EQ(exited, 1);
        EXPECT_EQ(Results(false), QStringList{"102"});
    }
    // The fixture does not restore SelectionCallback entries by itself, so the test removes its
    // own.
    SelectionCallback::Unregister("LoomsChallanEntrySelectTakas");
    challan.Unload();
}

// With "&Display Taka Mtrs" ticked, the taka the user stands on shows its metres, reached by the
// keys as by a click.
TEST_F(frmMultipleSelectionTest, TheTakaReachedByTheKeysShowsItsMetres)
{
    CreateListedTables();
    CompanyConnection->Execute("insert into qry_LoomsTakaStockReport (TakaNo, Mtrs) values "
                               "('101', 98.5), ('102', 101), ('103', 87.25)");
    ReportKey = "LoomsChallanEntrySelectTakas";
    frmMultipleSelection dialog;
    dialog.show();
    Click(dialog, "Check2");
    auto& metres = Control<QLabel>(dialog, "lblMtrs");
    Focus(dialog, "List1");
    // Focus alone puts the user on no row, so the first Down lands on 101 and not on 102.
    Press(Qt::Key_Down); // onto the first taka
    EXPECT_EQ(metres.text(), "98.5");
    // End jumps to 103, and Up from there reaches 102, whose 101 is its metres and not the number
    // of the first taka.
    Press(Qt::Key_End);
    EXPECT_EQ(metres.text(), "87.25");
    Press(Qt::Key_Up);
    EXPECT_EQ(metres.text(), "101");
}

// The metres shown are always those of the taka stood on: a taka without metres shows none, and a
// list filled again for the search typed shows none until a taka of it is reached.
TEST_F(frmMultipleSelectionTest, TheMetresShownAreNeverThoseOfATakaStoodOnBefore)
{
    CreateListedTables();
    // The NULL row tests a taka without metres, and 201 is the one number that starts with 2, so
    // the search below leaves it alone in the list.
    CompanyConnection->Execute("insert into qry_LoomsTakaStockReport (TakaNo, Mtrs) values "
                               "('101', 98.5), ('102', NULL), ('201', 87.25)");
    ReportKey = "LoomsChallanEntrySelectTakas";
    frmMultipleSelection dialog;
    dialog.show();
    Click(dialog, "Check2");
    auto& metres = Control<QLabel>(dialog, "lblMtrs");
    Focus(dialog, "List1");
    Press(Qt::Key_Down);
    EXPECT_EQ(metres.text(), "98.5");
    Press(Qt::Key_Down); // 102 has no metres
    EXPECT_EQ(metres.text(), "");
    // Going back shows that the blank belonged to 102 and did not switch the label off.
    Press(Qt::Key_Up);
    EXPECT_EQ(metres.text(), "98.5");
    Type(dialog, "txt1", "2");
    EXPECT_EQ(Shown(dialog), QStringList{"201"});
    // Taka 201 has 87.25 metres stored, but refilling the list leaves the user on no row, so
    // neither that nor the earlier 98.5 may show.
    EXPECT_EQ(metres.text(), "");
}

// The metres are shown as stored, in plain digits however large or round.
TEST_F(frmMultipleSelectionTest, TheTakasMetresShowInPlainDigits)
{
    CreateListedTables();
    // Qt's default number format keeps six significant digits and would give 1e+05 and 1.23457e+06
    // for these two values.
    CompanyConnection->Execute("insert into qry_LoomsTakaStockReport (TakaNo, Mtrs) values "
                               "('101', 100000), ('102', 1234567.5)");
    ReportKey = "LoomsChallanEntrySelectTakas";
    frmMultipleSelection dialog;
    dialog.show();
    Click(dialog, "Check2");
    auto& metres = Control<QLabel>(dialog, "lblMtrs");
    Focus(dialog, "List1");
    Press(Qt::Key_Down);
    EXPECT_EQ(metres.text(), "100000");
    Press(Qt::Key_Down);
    EXPECT_EQ(metres.text(), "1234567.5");
}

// Parties of the longest name a master takes, told apart only by their last letters: the list
// shows each whole, its last letter inside the list's edge, beside the list's scroll bar.
TEST_F(frmMultipleSelectionTest, NamesOfTheLongestLengthShowWhole)
{
    QList<std::tuple<int, QString, QString>> parties;
    // Single-digit numbers are padded with W, so 3 becomes W3 and 12 stays 12. Every name is then
    // 49 characters long, the same as the one added after the loop.
    for (int i = 0; i < 40; ++i)
        parties.append({100 + i,
                        QStringLiteral("SHREE GANESHAM SAREES AND DRESS MATERIALS UNIT %1")
                            .arg(i, 2, 10, QChar(u'W')),
                        QString()});
    parties.append(
        {200, QStringLiteral("OMKAR POLYFAB INDUSTRIES LLP SACHIN PLOT 12A WXYZ"), QString()});
    AddAccounts(parties);
    ReportKey = "LedgerReport";
    frmMultipleSelection dialog;
    dialog.show();
    // Lets the layout settle before anything is measured, since the scroll bar narrows the space
    // the names have.
    QApplication::processEvents();
    QListWidget& list = List(dialog);
    // Forty numbered parties, one more long name and the five accounts from SetUp that have a
    // code.
    ASSERT_EQ(list.count(), 46);
    ASSERT_TRUE(list.verticalScrollBar()->isVisible());
    // Qt's item views keep the style's focus margin plus one pixel free on either side of the
    // text.
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    for (int i = 0; i < list.count(); ++i) {
        const QString name = list.item(i)->text();
        const QRect rect = list.visualItemRect(list.item(i));
        // The visible width of the row is its rectangle cut off at the viewport's edge.
        // QRect::right() is the last pixel inside, hence the + 1: a row from 0 to 399 in a
        // viewport 380 wide shows 380 pixels.
        const int shown = std::min(rect.right() + 1, list.viewport()->width()) - rect.left();
        // The full text and both margins have to fit, otherwise the last letters, which tell these
        // parties apart, would be cut.
        EXPECT_GE(shown, list.fontMetrics().horizontalAdvance(name) + 2 * margin)
            << name.toStdString();
    }
}

} // namespace
