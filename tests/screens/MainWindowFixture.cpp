/*
 * Runs the program's main window inside a test: starts it, logs in to a company made through the
 * forms, opens forms as the menu does, and walks their reports, option layouts, Enter order and
 * tab pages. Much of the state is global (the company type, the connections, the main window, the
 * box handler), so TearDown undoes it in a set order and each walk that swaps the handler puts the
 * former one back. Forms may move or close themselves while events run, so openings go through
 * Settle and pointers held across events are guarded or checked again before use.
 */
#include "MainWindowFixture.h"

#include "bills/sale/SaleAmounts.h"
#include "bills/sale/SaleBillStore.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/MsgBox.h"
#include "shell/company/CompanyPassword.h"
#include "shell/company/frmcompanysetting.h"
#include "shell/company/modStartUp.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/lookup/frmHelp.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuCatalogue.h"
#include "shell/mainwindow/MenuGating.h"
#include "shell/mainwindow/MenuLeaves.h"
#include "shell/mainwindow/mdimain.h"
#include "support/CompanySession.h"
#include "support/FormDriver.h"
#include "vouchers/CashBankVoucher.h"
#include "vouchers/VoucherStore.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// What a window manager's title bar takes of a 768-pixel screen.
constexpr int kTitleBar = 20;
} // namespace

void MainWindowFixture::SetUp()
{
    ProgramFolderFixture::SetUp();
    // Set before LogIn makes a company with a password.
    CompanyPassword::SetCost(CompanyPassword::Cost::Minimal);
    SetRegionalSettingsFolder(Home());
    // A form that ends the program must not stop the test's own application; TearDown puts the
    // real exit back.
    mdimain::EndProgram() = [] {};
    // Made before StartUp, so that a box shown during the start already meets the script.
    boxes = std::make_unique<BoxScript>();
    StartUp();
    mdimain& main = mdimain::Get();
    main.showNormal();
    // Leaves 1024 by 748 for the window, 768 less the 20 of the title bar.
    main.resize(1024, 768 - kTitleBar);
    // With no form both rectangles compared are empty, so this is a single wait of 40 ms.
    Settle(nullptr);
}

void MainWindowFixture::TearDown()
{
    // Set only when OpenInACompanyOf changed the type.
    if (ownCompanyType_) {
        CompanyType = *ownCompanyType_;
        ownCompanyType_.reset();
    }
    // Forms go first, then the main window, and the events they leave are run while the box script
    // is still there to answer. The connections are dropped last, when no form is left to read
    // through them.
    FormHost::DestroyAll();
    mdimain::Unload();
    ProcessEvents();
    boxes.reset();
    CompanyConnection.reset();
    CompanyListConnection.reset();
    mdimain::EndProgram() = [] { QCoreApplication::exit(0); };
    ProgramFolderFixture::TearDown();
}

void MainWindowFixture::LogIn(const QDate& from)
{
    CreateCompanyByForm(QStringLiteral("SHREE WEAVERS"), QStringLiteral("SHREE"),
                        QStringLiteral("adm"), from);
    ASSERT_TRUE(LoginByForm(QStringLiteral("adm")));
}

void MainWindowFixture::Settle(Form* form)
{
    // A form may close itself meanwhile (one that prints what its opener hands it and goes).
    const QPointer<Form> watched = form;
    QRect last;
    QElapsedTimer clock;
    clock.start();
    do {
        // Ends when two readings 40 ms apart agree, or after about 3 seconds. The first reading is
        // compared with an empty rectangle, so a form with a window gets at least two waits. One
        // that closes itself meanwhile reads as empty and ends the loop on a later round.
        QTest::qWait(40);
        const QRect now =
            watched && watched->SubWindow() ? watched->SubWindow()->geometry() : QRect();
        if (now == last)
            break;
        last = now;
    } while (clock.elapsed() < 3000);
}

Form* MainWindowFixture::OpenAsAUserDoes(const QString& name)
{
    for (const MenuEntry& entry : MenuCatalogue()) {
        // The first leaf that gives this form for the present company type is run; the same leaf
        // may open another form for another type.
        if (entry.kind == MenuKind::Leaf && entry.leaf.FormFor(CompanyType) == name) {
            RunLeaf(entry.leaf);
            const FormHooks* hooks = FindForm(name);
            // Null when the leaf ran but the form is not loaded, as when it closed itself at once.
            return hooks && hooks->isLoaded() ? &hooks->get() : nullptr;
        }
    }
    // A form that no leaf opens is shown directly. The name must be a registered one, as the
    // result of FindForm is used unchecked.
    Form& form = FindForm(name)->get();
    form.Show();
    return &form;
}

// Finds the leaf by its own name and asks it which form it opens for the present company type.
// Null when there is no such leaf or its form did not stay loaded.
Form* MainWindowFixture::OpenByLeaf(const QString& leafName)
{
    for (const MenuEntry& entry : MenuCatalogue()) {
        if (entry.kind != MenuKind::Leaf || entry.name != leafName)
            continue;
        RunLeaf(entry.leaf);
        const FormHooks* hooks = FindForm(entry.leaf.FormFor(CompanyType));
        if (!hooks || !hooks->isLoaded())
            return nullptr;
        Form& form = hooks->get();
        Settle(&form);
        Activate(form);
        return &form;
    }
    return nullptr;
}

Form* MainWindowFixture::OpenInACompanyOf(const char* companyType, const char* form,
                                          const char* leaf)
{
    // Kept only the first time, so that a test opening forms in several company types still gets
    // back the type it began with. TearDown restores it.
    if (!ownCompanyType_)
        ownCompanyType_ = CompanyType;
    CompanyType = QString::fromLatin1(companyType);
    // The menus depend on the company type, so they are set again after it changes and before a
    // leaf is run.
    GateMenusForOpenCompany();
    const QString name = QString::fromLatin1(form);
    if (leaf) {
        for (const MenuEntry& menu : MenuCatalogue())
            if (menu.kind == MenuKind::Leaf && menu.name == QLatin1String(leaf) &&
                menu.leaf.FormFor(CompanyType) == name)
                RunLeaf(menu.leaf);
    } else {
        OpenAsAUserDoes(name);
    }
    // Asked of the form and not of the leaf: a leaf that is missing, or that opens another form
    // for this type, runs nothing and ends here as null.
    const FormHooks* hooks = FindForm(name);
    if (!hooks || !hooks->isLoaded())
        return nullptr;
    Form* opened = &hooks->get();
    Settle(opened);
    Activate(*opened);
    return opened;
}

// Puts in the party and the item the bill names, then saves the bill through the program's own
// store, so that the rows a saved bill brings with it are made as the program makes them.
void MainWindowFixture::SaveASaleBill()
{
    CompanyConnection->Execute(
        QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode) values "
                       "(101, 'RAMA TEXTILES', 6500)"));
    // The bill's line names an item the file holds, as every saved bill does.
    CompanyConnection->Execute(
        QStringLiteral("insert or ignore into tbl_ItemMaster (Code, Name) values (1, 'GREY')"));
    SaleBill bill;
    bill.Date = YearStartDate;
    bill.BVno = QStringLiteral("A-1");
    bill.AccCode = 101;
    bill.BookCode = 2;
    SaleLine line;
    line.ItemCode = 1;
    line.Quantity = 10;
    line.Rate = 100;
    line.Amount = 1000;
    bill.Lines = {line};
    // Only the line's own figures are set above (10 at 100 is 1000), so the bill is worked out
    // from them before it is saved.
    RecomputeSaleBill(bill, SaleSettings::FromCompany());
    QString message;
    ASSERT_TRUE(SaveSaleBill(*CompanyConnection, bill, message)) << message.toStdString();
}

Form* MainWindowFixture::OpenCompanySetting()
{
    mdimain::Get().ChooseMenu(QStringLiteral("mnuCompanySetting"));
    ProcessEvents();
    if (!FindForm(QStringLiteral("frmHelp"))->isLoaded())
        return nullptr;
    // The menu shows a pick list before the form. Down goes from the search box to the first row
    // and Return picks it. Null is returned when either the list or the form does not come up.
    Focus(FindForm(QStringLiteral("frmHelp"))->get(), QStringLiteral("txt1"));
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    ProcessEvents();
    if (!frmcompanysetting::IsLoaded())
        return nullptr;
    Form* form = &frmcompanysetting::Get();
    Settle(form);
    return form;
}

Form* MainWindowFixture::OpenSaleOverASavedBill()
{
    SaveASaleBill();
    Form* form = OpenAsAUserDoes("frmSaleEntry");
    if (form)
        Settle(form);
    return form;
}

// Party 101 is the account that SaveASaleBill inserts, so that is called first.
void MainWindowFixture::SaveACashReceipt()
{
    CashBankVoucher receipt;
    receipt.Type = QStringLiteral("CIR");
    receipt.Date = YearStartDate;
    receipt.PartyCode = 101;
    receipt.CashBankCode = 1;
    receipt.Amount = 500;
    receipt.Discr = QStringLiteral("ON ACCOUNT");
    receipt.BVno = QStringLiteral("R-1");
    Voucher ledger = CashBankLedger(receipt);
    SaveVoucher(*CompanyConnection, ledger);
}

void MainWindowFixture::ShareTheProfitWithTheParty(Form& form)
{
    // Hands the party straight to the callback behind the list, without the list being shown: its
    // row of name and code, and the code as the value picked.
    LookupCallback::Find("ProfitLoss")
        ->Pick(form, LookupPick{{QStringLiteral("RAMA TEXTILES"), QStringLiteral("101")},
                                {},
                                QStringLiteral("101")});
    // Cleared first, or the typed 100 would join what the box already shows. The share is accepted
    // last, once both party and percentage are there.
    Control<QLineEdit>(form, QStringLiteral("txtSharePer")).clear();
    Type(form, QStringLiteral("txtSharePer"), QStringLiteral("100"));
    Click(form, QStringLiteral("cmdAcceptShare"));
}

// Gives back the handler it replaces, and the caller must set that again when done. `seen` is told
// of each box before the answer goes out. It is moved into the handler because the handler
// outlives this call, but what `seen` itself refers to must live as long.
BoxHandler MainWindowFixture::AnswerEveryBoxAsOffered(std::function<void(const ShownBox&)> seen)
{
    return SetBoxHandler([seen = std::move(seen)](const ShownBox& box) {
        if (seen)
            seen(box);
        // An input box keeps the text it offers; any other box gets the first result that its
        // buttons allow.
        if (box.isInput)
            return BoxAnswer{vbOK, box.defaultText, false};
        return BoxAnswer{BoxResults(box.buttons).first, {}, false};
    });
}

void MainWindowFixture::PressReports(Form& form)
{
    Focus(form, QStringLiteral("cmdReport"));
    // Space presses the focused button. The events are run three times because handling one round
    // may post the next.
    Press(Qt::Key_Space);
    for (int i = 0; i < 3; ++i)
        ProcessEvents();
}

void MainWindowFixture::ClosePreviews()
{
    // The list is a copy, so closing windows while going through it does no harm to the loop.
    for (QMdiSubWindow* sub : FormHost::MdiArea()->subWindowList())
        if (qobject_cast<ReportPreview*>(sub->widget()))
            sub->close();
    ProcessEvents();
}

bool MainWindowFixture::CanRunReport(const Form& form)
{
    auto* run = form.findChild<QPushButton*>(QStringLiteral("cmdReport"));
    // Visible and enabled as things stand now, so the answer can change after an option is chosen
    // or a report is run; the walks ask again before each press.
    return run && run->isVisible() && run->isEnabled();
}

void MainWindowFixture::CloseForm(Form* form, const QString& name)
{
    // The form may have closed itself, so the directory is asked by name before the pointer is
    // touched. Form1 is left open.
    if (name != QLatin1String("Form1") && FindForm(name)->isLoaded())
        form->UnloadWithoutAsking();
    ProcessEvents();
}

namespace {

// The form's groups of option buttons (the buttons of one frame), in the order they were made,
// each with the button checked as the form opened (null when none is).
struct OptionGroup
{
    std::vector<QRadioButton*> buttons;
    QRadioButton* opened = nullptr;
};

std::vector<OptionGroup> OptionGroups(Form& form)
{
    std::vector<OptionGroup> groups;
    std::vector<QObject*> frames; // each group's frame
    for (QRadioButton* button : form.findChildren<QRadioButton*>()) {
        if (!button->isVisible())
            continue;
        // `frames` and `groups` grow together, so a frame's place in one is its group's place in
        // the other. Hidden buttons are passed over and make no group.
        auto frame = std::find(frames.begin(), frames.end(), button->parent());
        if (frame == frames.end()) {
            frames.push_back(button->parent());
            groups.emplace_back();
            frame = frames.end() - 1;
        }
        // Taken only after the group is added, since adding may move the whole vector.
        OptionGroup& group = groups[std::size_t(frame - frames.begin())];
        group.buttons.push_back(button);
        if (button->isChecked())
            group.opened = button;
    }
    return groups;
}

// The group that chooses the report's type: detailed, summary, simple.
bool ChoosesTheType(const OptionGroup& group)
{
    // Looks for the words anywhere in a button's name, in either case; one such button marks its
    // whole group.
    static const QRegularExpression type(QStringLiteral("summary|detail|simple"),
                                         QRegularExpression::CaseInsensitiveOption);
    return std::any_of(group.buttons.begin(), group.buttons.end(), [](const QRadioButton* b) {
        return type.match(b->objectName()).hasMatch();
    });
}

// The option chosen as a user clicks it; false when it cannot be (hidden or disabled now).
bool Choose(Form& form, QRadioButton* button)
{
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    // A button already checked is left alone and counts as chosen. After a click its state is read
    // again, so a form that refuses the option gives false.
    if (!button->isChecked())
        Click(form, button->objectName());
    return button->isChecked();
}

} // namespace

QStringList MainWindowFixture::RunEveryReport(
    const std::function<void(const QString& name, ReportPreview& preview)>& shown)
{
    // No presses and no listener for boxes: each form gets one plain press, and only the previews
    // are told.
    return RunEveryReport(ReportPresses{{}, {}, shown});
}

QStringList MainWindowFixture::RunEveryReport(const ReportPresses& walk)
{
    QString current; // the form being walked
    int press = 0;
    // The handler refers to `current` and `press` in this function, so it must be replaced before
    // the function returns, as the last lines do.
    const BoxHandler strict = AnswerEveryBoxAsOffered([&](const ShownBox& box) {
        if (walk.box)
            walk.box(current, press, box);
    });
    // One press as the form opened when the walk names none.
    using Press = std::function<void(const QString&, Form&)>;
    const std::vector<Press> presses =
        walk.presses.empty() ? std::vector<Press>{[](const QString&, Form&) {}} : walk.presses;
    QStringList previewed;
    for (const QString& name : FormsToWalk()) {
        current = name;
        // Boxes shown while the form opens are reported with -1; those of the presses count from
        // 0.
        press = -1; // boxes of the opening
        Form* form = OpenAndSettle(name);
        if (!form)
            continue;
        if (CanRunReport(*form)) {
            if (name == QLatin1String("frmProfitAndLossReport"))
                ShareTheProfitWithTheParty(*form);
            // A press may close the form (one that prints what it was handed and goes).
            const QPointer<Form> open = form;
            // Asked afresh before each press: the form may have closed itself after the last one,
            // or its button may have been disabled.
            for (press = 0; press < int(presses.size()) && open && CanRunReport(*open); ++press) {
                presses[std::size_t(press)](name, *form);
                PressReports(*form);
                if (ReportPreview* preview = ShownPreview()) {
                    // A form is named once however many of its presses give a preview, while
                    // `shown` is called for each preview.
                    if (!previewed.contains(name))
                        previewed << name;
                    if (walk.shown)
                        walk.shown(name, *preview);
                }
                // Closed before the next press, or ShownPreview would find the old preview again.
                ClosePreviews();
            }
        }
        CloseForm(form, name);
    }
    SetBoxHandler(strict);
    return previewed;
}

Form* MainWindowFixture::OpenAndSettle(const QString& name)
{
    Form* form = OpenAsAUserDoes(name);
    if (!form)
        return nullptr;
    const QPointer<Form> open = form;
    Settle(form);
    // The guarded pointer is null by now if the form closed itself while settling, so the caller
    // gets null and not a dead form.
    return open;
}

// Runs each report type as the form opened, then with one other option changed at a time, not in
// every combination. With two types and two further groups of three and two options, each with one
// checked, that is 1 + 2 + 1 = 4 runs a type and 8 in all, where all combinations would be 12.
// Gives back the number of previews shown, not of runs.
int MainWindowFixture::RunEveryLayout(const QStringList& forms, const LayoutShown& shown)
{
    const BoxHandler strict = AnswerEveryBoxAsOffered();
    int previews = 0;
    for (const QString& name : forms) {
        Form* form = OpenAndSettle(name);
        if (!form)
            continue;
        if (!CanRunReport(*form)) {
            CloseForm(form, name);
            continue;
        }
        if (name == QLatin1String("frmProfitAndLossReport"))
            ShareTheProfitWithTheParty(*form);
        std::vector<OptionGroup> groups = OptionGroups(*form);
        const auto typeGroup = std::find_if(groups.begin(), groups.end(), ChoosesTheType);
        // The single null stands for "no type to choose", so a form without such a group still
        // goes once through the loop below.
        std::vector<QRadioButton*> types{nullptr};
        if (typeGroup != groups.end())
            types = typeGroup->buttons;
        // `chosen` names only the options that differ from how the form opened; for the layout as
        // opened it is empty.
        auto run = [&](const QStringList& chosen) {
            if (!CanRunReport(*form))
                return;
            PressReports(*form);
            if (ReportPreview* preview = ShownPreview()) {
                ++previews;
                shown(name, chosen.join(QLatin1Char(' ')), *preview);
            }
            ClosePreviews();
        };
        for (QRadioButton* type : types) {
            if (type && !Choose(*form, type))
                continue;
            QStringList chosen;
            // A type that is not null came from the group, so `typeGroup` is valid here.
            if (type && type != typeGroup->opened)
                chosen << type->objectName();
            run(chosen);
            for (auto g = groups.begin(); g != groups.end(); ++g) {
                if (g == typeGroup)
                    continue;
                for (QRadioButton* option : g->buttons) {
                    // An option hidden or disabled under the present type is skipped, and may
                    // still be run under another.
                    if (option == g->opened || !Choose(*form, option))
                        continue;
                    run(chosen + QStringList{option->objectName()});
                    // Put back before the next option, so that each run differs from the opened
                    // layout in one option of these groups.
                    Choose(*form, g->opened);
                }
            }
        }
        if (typeGroup != groups.end())
            Choose(*form, typeGroup->opened);
        CloseForm(form, name);
    }
    SetBoxHandler(strict);
    return previews;
}

QStringList MainWindowFixture::WindowsOver(const Form* form)
{
    QStringList over;
    const QList<QMdiSubWindow*> stack = FormHost::MdiArea()->subWindowList(QMdiArea::StackingOrder);
    const QMdiSubWindow* own = form->SubWindow();
    // The stacking order ends with the topmost window, so going down from the end until the form's
    // own window is met passes exactly those above it. Only visible ones that overlap it are
    // named.
    for (qsizetype i = stack.size() - 1; i >= 0 && stack[i] != own; --i) {
        const QMdiSubWindow* sub = stack[i];
        if (sub->isVisible() && sub->geometry().intersects(own->geometry()))
            over << (sub->widget() ? sub->widget()->objectName() : sub->objectName());
    }
    return over;
}

QStringList MainWindowFixture::PartOfTheForms(int part, int parts)
{
    QStringList forms;
    const QStringList all = FormsToWalk();
    // Deals the forms out by turns: with 3 parts, part 1 takes forms 1, 4, 7 and so on, counted
    // from 0. Parts 0 to parts - 1 together cover each form once. `parts` must be above zero or
    // the loop does not advance.
    for (qsizetype i = part; i < all.size(); i += parts)
        forms << all[i];
    return forms;
}

QStringList MainWindowFixture::FormsToWalk()
{
    const QStringList notHere = {QStringLiteral("frmHelp"), QStringLiteral("frmCompanyMaster"),
                                 // Closes itself when it opens for a company that lists no
                                 // further companies, as every company made here does.
                                 QStringLiteral("frmMultiTrialBalanceReport")};
    QStringList forms;
    for (const QString& name : RegisteredForms())
        if (!notHere.contains(name))
            forms << name;
    return forms;
}

// The first visible preview in the order of their making. The report walks close previews after
// each press, so that the one found belongs to the press just made.
ReportPreview* MainWindowFixture::ShownPreview()
{
    for (QMdiSubWindow* sub : FormHost::MdiArea()->subWindowList())
        if (auto* preview = qobject_cast<ReportPreview*>(sub->widget()))
            if (sub->isVisible())
                return preview;
    return nullptr;
}

std::string MainWindowFixture::Lines(const QStringList& faults)
{
    return faults.join(QLatin1Char('\n')).toStdString();
}

bool MainWindowFixture::TypedInto(const QWidget* control)
{
    // A spin box holds a line edit of its own; that inner one is left out, so that the spin box
    // counts once, by the last line.
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return !box->isReadOnly() && !qobject_cast<QAbstractSpinBox*>(box->parentWidget());
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(control))
        return !text->isReadOnly();
    return qobject_cast<const QAbstractSpinBox*>(control) != nullptr;
}

bool MainWindowFixture::IsRecordButton(const QWidget* control)
{
    const QString name = control->objectName();
    return name.startsWith(QLatin1String("cmd(")) || name == QLatin1String("cmdExit");
}

void MainWindowFixture::AnswerPickList(Form& form)
{
    // A pick may bring up another list, so up to three are answered.
    for (int lists = 0; lists < 3 && frmHelp::IsLoaded() && frmHelp::Get().isVisible(); ++lists) {
        frmHelp& help = frmHelp::Get();
        // A lone row is the heading. With more there is a row to pick, and Return goes to the
        // grid; with none, Return on the search box closes the list with nothing picked.
        if (Control<FlexGrid>(help, QStringLiteral("MSHFlexGrid1")).Rows() > 1)
            Focus(help, QStringLiteral("MSHFlexGrid1"));
        else
            Focus(help, QStringLiteral("txt1"));
        Press(Qt::Key_Return);
        ProcessEvents();
    }
    Activate(form);
    ProcessEvents();
}

// Presses Enter from the present focus and notes each step from one control to another. It ends
// when the focus leaves the form or reaches a record button, when a place comes up a fourth time,
// when two presses running move nothing, or after 200 steps. The moves hold plain pointers, good
// only while the form lives.
void MainWindowFixture::EnterWalk(Form& form, std::vector<EnterMove>& moves)
{
    // Where the focus is: the control, and the cell a box floating over a grid lies on.
    auto placeOf = [](QWidget* control) {
        return QStringLiteral("%1 %2,%3")
            .arg(control->objectName())
            .arg(control->x())
            .arg(control->y());
    };
    QHash<QString, int> pressed;
    int stalls = 0;
    for (int step = 0; step < 200; ++step) {
        QWidget* at = QApplication::focusWidget();
        if (!at || !form.isAncestorOf(at) || IsRecordButton(at) || ++pressed[placeOf(at)] > 3)
            return;
        const QString place = placeOf(at);
        // An empty box gets a "1", so that a form asking for a value there lets Enter go on.
        if (auto* box = qobject_cast<QLineEdit*>(at);
            box && TypedInto(box) && box->text().isEmpty())
            TypeKeys(QStringLiteral("1"));
        Press(Qt::Key_Return);
        ProcessEvents();
        AnswerPickList(form);
        QWidget* now = QApplication::focusWidget();
        if (!now || !form.isAncestorOf(now))
            return;
        if (placeOf(now) == place) {
            // One press that moves nothing is let pass, as Enter may have been spent on a box or a
            // list; the second in a row ends the walk.
            if (++stalls >= 2)
                return;
            continue;
        }
        stalls = 0;
        // A box that floats on to another cell is a new place but the same control, so it is
        // progress and yet no move.
        if (now != at)
            moves.push_back({at, now});
    }
}

namespace {

// Columns that the forms over a table ask of its rows: a voucher stands in the moves by its first
// row.
const std::map<QString, ColumnValues>& FilteredColumns()
{
    static const std::map<QString, ColumnValues> columns = {
        {QStringLiteral("tbl_TrnMan"), {{QStringLiteral("TrnSrno"), 1}}},
    };
    return columns;
}

bool HoldsColumn(const ColumnValues& columns, const QString& column)
{
    // Compared without case, as SQLite compares column names.
    return std::any_of(columns.begin(), columns.end(), [&column](const auto& value) {
        return value.first.compare(column, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

// Adds rows that hold just enough for the table to accept them: a key, the columns the forms
// filter on, and an empty value for each further column that must be filled.
void MainWindowFixture::SeedRecords(const RecordEntryForm& record, int count)
{
    const RecordEntryOptions& options = record.Options();
    // Asks SQLite for the columns that may not be null, have no default and are no part of the
    // primary key, as pairs of name and type joined by commas, such as "Name VARCHAR,GrpCode
    // INTEGER".
    const QStringList required =
        record.Table()
            .Db()
            .Scalar(QStringLiteral("select group_concat(name || ' ' || type, ',') from "
                                   "pragma_table_info(?) where \"notnull\" = 1 and "
                                   "dflt_value is null and pk = 0"),
                    {options.Table})
            .toString()
            .split(QLatin1Char(','), Qt::SkipEmptyParts);
    const auto filtered = FilteredColumns().find(options.Table);
    for (int i = 1; i <= count; ++i) {
        // Where the user types the key it is made up: Z901, Z902 for text, 9001, 9002 for numbers.
        // Otherwise the table gives the next key, asked anew in each round because the row before
        // has taken the last one.
        const QVariant key =
            options.Key != KeyRule::Typed
                ? record.Table().NextKey()
                : (options.TextKey ? QVariant(QStringLiteral("Z90%1").arg(i)) : QVariant(9000 + i));
        ColumnValues columns =
            filtered == FilteredColumns().end() ? ColumnValues() : filtered->second;
        for (const QString& column : required) {
            const QString name = column.section(QLatin1Char(' '), 0, 0);
            // The key, the scope's columns and the filtered ones are passed over, or an empty
            // value would stand against the one meant for them.
            if (name.compare(options.KeyColumn, Qt::CaseInsensitive) == 0 ||
                HoldsColumn(options.Scope, name) || HoldsColumn(columns, name))
                continue;
            const bool text = column.contains(QLatin1String("CHAR"), Qt::CaseInsensitive) ||
                              column.contains(QLatin1String("TEXT"), Qt::CaseInsensitive);
            columns.append({name, text ? QVariant(QString()) : QVariant(0)});
        }
        record.Table().Insert(key, columns);
    }
}

// Closes every window but the form's own and Form1; with a null form only Form1 stays. Forms are
// unloaded without their questions, other windows simply closed.
void MainWindowFixture::CloseOthers(Form* form)
{
    for (int i = 0; i < 3; ++i)
        ProcessEvents();
    for (QMdiSubWindow* sub : FormHost::MdiArea()->subWindowList()) {
        if (form && sub == form->SubWindow())
            continue;
        auto* other = qobject_cast<Form*>(sub->widget());
        if (other && other->objectName() == QLatin1String("Form1"))
            continue;
        if (other)
            other->UnloadWithoutAsking();
        else
            sub->close();
    }
    ProcessEvents();
}

namespace {

std::vector<QTabWidget*> ShownTabs(Form& form)
{
    std::vector<QTabWidget*> tabs;
    for (QTabWidget* t : form.findChildren<QTabWidget*>())
        if (t->isVisible())
            tabs.push_back(t);
    return tabs;
}

} // namespace

// The most pages that any visible tab control has, and 0 for a form without tabs. Shorter tab
// controls beside the longest are dealt with in ShowPage.
int MainWindowFixture::PageCount(Form& form)
{
    int pages = 0;
    for (QTabWidget* t : ShownTabs(form))
        pages = std::max(pages, static_cast<int>(t->count()));
    return pages;
}

void MainWindowFixture::ShowPage(Form& form, int page)
{
    // All visible tab controls go to the page together; one that lacks the page, or has it
    // disabled, stays where it is.
    for (QTabWidget* t : ShownTabs(form))
        if (page < t->count() && t->isTabEnabled(page))
            t->setCurrentIndex(page);
    ProcessEvents();
}
