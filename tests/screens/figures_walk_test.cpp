// Every form the menus open, in a company with a busy firm's figures (round lakhs and crores,
// eight-digit amounts, negative balances, account codes in the hundreds, a mill's year of looms,
// beams, takas and cartons with large weights and metres), opened as a user opens it and showing
// a stored record where it shows one: no figure on it reads in exponent form or is cut to other
// digits, and no grid column lies beyond its grid's visible edge.
#include "MainWindowFixture.h"
#include "ScreenCheck.h"

#include "bills/purchase/PurchaseBillStore.h"
#include "bills/sale/SaleAmounts.h"
#include "bills/sale/SaleBillStore.h"
#include "finreports/onscreen/frmAccountTreeView.h"
#include "finreports/onscreen/frmOnLineEdit.h"
#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/MsgBox.h"
#include "shell/globals/Connections.h"
#include "shell/helpers/NameBox.h"
#include "shell/lookup/frmHelp.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/mdimain.h"
#include "support/FormDriver.h"
#include "support/MillYear.h"
#include "support/PickList.h"
#include "vouchers/VoucherStore.h"
#include "weaving/reports/frmOnLine.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <functional>

namespace {

const QDate kBusyYear(2024, 4, 1);

class FiguresWalk : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        LogIn(kBusyYear);
        FillABusyFirm();
        previous = AnswerAsOffered();
    }
    void TearDown() override
    {
        SetBoxHandler(previous);
        MainWindowFixture::TearDown();
    }

    static Connection& Db() { return *CompanyConnection; }
    static void Exec(const QString& sql, const QVariantList& params = {})
    {
        Db().Execute(sql, params);
    }

    // A trader's accounts and a year of entries in round lakhs and crores, and a mill's year.
    static void FillABusyFirm()
    {
        Exec(QStringLiteral("INSERT INTO tbl_GroupMaster (Code, Name, Category, Sequence) VALUES "
                            "('BANK', 'BANK ACCOUNTS', '1003', 8), ('CAPT', 'CAPITAL ACCOUNT', "
                            "'1003', 9), ('LOAN', 'SECURED LOANS', '1003', 10), ('EXPS', "
                            "'INDIRECT EXPENSES', '1002', 11)"));
        struct Account
        {
            qlonglong code;
            const char* name;
            const char* group;
            double opening;
        };
        const Account accounts[] = {
            {101, "RAMA TEXTILES", "6500", 1000000},
            {105, "OWNER CAPITAL", "CAPT", -118770},
            {110, "STATE BANK OF INDIA", "BANK", 100000},
            {120, "SHREE FINANCE LOAN", "LOAN", -200000},
            {130, "KRISHNA SYNTHETICS", "6000", -12345678.90},
            {140, "DISCOUNT ALLOWED", "EXPS", 900000},
        };
        for (const Account& a : accounts) {
            Exec(QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode, OpBal, "
                                "SalePurchaseTaxCode, InvSupplierTypeCode, Add1, Add2) VALUES "
                                "(?, ?, ?, ?, 1, 1, 'RING ROAD', 'SURAT')"),
                 {a.code, QString::fromLatin1(a.name), QString::fromLatin1(a.group), a.opening});
            Exec(QStringLiteral("INSERT INTO tbl_TrnMan (Type, AccCode, Damt, Camt) VALUES "
                                "('ZZZ', ?, 0, 0)"),
                 {a.code});
        }
        MillYearSize size;
        size.Start = kBusyYear;
        size.Days = 20;
        size.Looms = 3;
        size.Jobworkers = 2;
        size.EveryMovement = true;
        GenerateMillYear(Db(), size);
        Exec(QStringLiteral("INSERT INTO tbl_ItemMaster (Code, Name, PurchaseRate, SaleRate) "
                            "VALUES (1, 'POLYESTER GREY 58 IN', 100000, 200000)"));

        SaleBill sale;
        sale.Type = QStringLiteral("SAL");
        sale.Date = kBusyYear.addMonths(6);
        sale.BVno = QStringLiteral("VT/10234");
        sale.AccCode = 101;
        sale.BookCode = 2;
        SaleLine line;
        line.ItemCode = 1;
        line.Pieces = 1000;
        line.Quantity = 200000;
        line.Rate = 61.7283945;
        line.Amount = SaleLineAmount(line.Quantity, line.Rate, 0);
        sale.Lines = {line};
        for (QDate* date : {&sale.LRDt, &sale.ChlDt, &sale.OrdDt})
            *date = sale.Date;
        RecomputeSaleBill(sale, SaleSettings::FromCompany());
        QString message;
        ASSERT_TRUE(SaveSaleBill(Db(), sale, message)) << message.toStdString();

        PurchaseBill bought;
        bought.Type = QStringLiteral("PUR");
        bought.Date = kBusyYear.addMonths(7);
        bought.BVno = QStringLiteral("P/1000");
        bought.AccCode = 130;
        bought.BookCode = 3;
        PurchaseLine purchased{.ItemCode = 1, .Pieces = 100, .Quantity = 100000, .Rate = 10};
        purchased.Amount = PurchaseLineAmount(purchased.Quantity, purchased.Rate);
        bought.Lines = {purchased};
        for (QDate* date : {&bought.LRDt, &bought.ChlDt, &bought.OrdDt})
            *date = bought.Date;
        bought.BasicAmt = purchased.Amount;
        bought.InvoiceAmt = PurchaseBillTotal(bought);
        ASSERT_TRUE(SavePurchaseBill(Db(), bought, message)) << message.toStdString();

        const auto voucher = [](const char* type, int months, qlonglong debit, qlonglong credit,
                                double amount) {
            Voucher v;
            v.Type = QString::fromLatin1(type);
            v.Date = kBusyYear.addMonths(months);
            v.Rows = {{debit, credit, amount, 0, QStringLiteral("118834"),
                       QStringLiteral("AGAINST BILL VT/10234"), QStringLiteral("VT/10234")},
                      {credit, debit, 0, amount, QStringLiteral("118834"),
                       QStringLiteral("AGAINST BILL VT/10234"), QStringLiteral("VT/10234")}};
            SaveVoucher(Db(), v);
        };
        voucher("BSB", 8, 110, 101, 1000000);
        voucher("BSB", 9, 110, 101, 200000);
        voucher("BCB", 9, 130, 110, 12345678.90);
        voucher("CIR", 10, 1, 101, 100000);
        voucher("JOU", 11, 140, 101, 100000);
        voucher("JOU", 11, 105, 140, 1000000);

        // A mill's large figures: long beams, heavy cartons, lakhs of kilograms with jobworkers.
        Exec(QStringLiteral("UPDATE tbl_LoomsBeamEntry SET Length = 100000, Ends = 12000, "
                            "NetWt = 1234567.5"));
        Exec(QStringLiteral("UPDATE tbl_LoomsJbwkYarnIssueTrn SET GWt = 100000, TWt = 200, "
                            "NetWt = 99800"));
        Exec(QStringLiteral("UPDATE tbl_LoomsJbwkPartyOpStkInKgs SET Kgs = 200000"));
        Exec(QStringLiteral("UPDATE tbl_LoomsUnderProcessOpStk SET OpKgs = 100000, "
                            "OpMtrs = 1000000"));
        Exec(QStringLiteral("UPDATE tbl_LoomsChallanTrn SET Mtrs = 100000 WHERE RowNo = 1"));
        Exec(QStringLiteral("UPDATE tbl_LoomsProductionMan SET TakaMtrs = 100000, "
                            "TakaWt = 12345.678"));
        // Goods bought with a remark, which widens the weaving bill's carton lines past the
        // width its window first has.
        Exec(QStringLiteral("UPDATE tbl_PurTrn SET Description = 'SECOND QUALITY LOT'"));
    }

    BoxHandler previous;

    // Questions take their first button, input boxes what they offer.
    static BoxHandler AnswerAsOffered()
    {
        return SetBoxHandler([](const ShownBox& box) {
            if (box.isInput)
                return BoxAnswer{vbOK, box.defaultText, false};
            return BoxAnswer{BoxResults(box.buttons).first, {}, false};
        });
    }

    // What a user does to see the form's figures: the last stored record shown, the tree's
    // account with a negative balance picked.
    static void ShowTheFigures(Form& form)
    {
        // A form that opens on a new entry shows the stored ones after Refresh.
        const auto shown = [&form](const char* caption) -> QPushButton* {
            for (QPushButton* button : form.findChildren<QPushButton*>())
                if (QString(button->text()).remove(u'&') == QLatin1String(caption) &&
                    button->isVisible() && button->isEnabled())
                    return button;
            return nullptr;
        };
        if (QPushButton* refresh = shown("Refresh"); refresh && !shown("Last")) {
            Click(form, refresh->objectName());
            ProcessEvents();
        }
        if (QPushButton* last = shown("Last")) {
            Click(form, last->objectName());
            ProcessEvents();
        }
        for (QTreeWidget* tree : form.findChildren<QTreeWidget*>()) {
            tree->expandAll();
            const auto found = tree->findItems(QStringLiteral("OWNER CAPITAL"),
                                               Qt::MatchExactly | Qt::MatchRecursive);
            if (found.isEmpty())
                continue;
            tree->setFocus();
            tree->setCurrentItem(found.first());
            ProcessEvents();
        }
    }

    // Every form a user opens on its own, opened and showing its figures; `look` gets each that
    // is still open, and closes what it leaves open.
    static void ForEveryForm(const std::function<void(const QString& name, Form& form)>& look)
    {
        for (const QString& name : FormsToWalk()) {
            Form* form = OpenAndSettle(name);
            if (!form)
                continue;
            const QPointer<Form> open = form;
            ShowTheFigures(*form);
            if (open)
                look(name, *form);
        }
    }
};

// A master's record under a name of the longest a master takes, in the words real names have
// (RAMESHBHAI, SHANKARRAO of ten letters, ICHALKARANJI of twelve): one of two stems and a number
// of three digits as its last word, so that the names of a stem tell apart only by that word.
const char* const kNameStems[] = {"RAMESHBHAI SHANKARRAO PATEL ICHALKARANJI SURAT",
                                  "SHREE DHARMAVARAM SILK MILLS ICHALKARANJI UNIT"};

QString LongName(int serial)
{
    return QStringLiteral("%1 %2")
        .arg(QString::fromLatin1(kNameStems[serial % 2]))
        .arg(100 + serial);
}

// An address of three lines of 48 to 50 letters, a shop's two phone numbers, a contact of the
// longest name.
const char* const kAddressLines[] = {"SHOP NO 1234 SURAT TEXTILE MARKET RING ROAD SURAT",
                                     "PLOT NO 18 NEAR SAHARA DARWAJA UDHNA MAGDALLA ROAD",
                                     "ICHALKARANJI KOLHAPUR DISTRICT MAHARASHTRA STATE"};
const char* const kPhones = "0261-2345678, 98250 12345";

// Every master's records under names of the longest length a master takes (above), with the
// address, phone and contact of the longest a party has where the master keeps them; shades,
// shade groups, departments, an item group and a TFO machine added, so that every list a form
// picks from has a record.
void GiveEveryRecordTheLongestName(Connection& db)
{
    db.Execute(QStringLiteral("INSERT INTO tbl_ItemGroupMaster (Code, Name) VALUES (1, 'YARN')"));
    db.Execute(QStringLiteral("UPDATE tbl_ItemMaster SET ItemGroupCode = 1"));
    db.Execute(QStringLiteral("INSERT INTO tbl_LoomsShadeGroupMaster (Code, Name) VALUES "
                              "(1, 'PASTEL'), (2, 'DARK')"));
    db.Execute(QStringLiteral("INSERT INTO tbl_LoomsShadeMaster (ShadeCode, ShadeName, "
                              "ShadeGroupCode) VALUES (1, 'SKY', 1), (2, 'NAVY', 2)"));
    db.Execute(QStringLiteral("INSERT INTO tbl_DeptMaster (Code, Name) VALUES (1, 'WARPING'), "
                              "(2, 'WEAVING')"));
    db.Execute(QStringLiteral("INSERT INTO tbl_LoomsTwistingMcMaster (Code, Name, FirmCode) "
                              "SELECT 1, 'T1', Code FROM tbl_LoomsFirmMaster LIMIT 1"));
    const struct
    {
        const char* table;
        const char* key;
        const char* name;
    } masters[] = {
        {"tbl_AccountMaster", "Code", "Name"},
        {"tbl_ItemMaster", "Code", "Name"},
        {"tbl_GroupMaster", "Code", "Name"},
        {"tbl_ItemGroupMaster", "Code", "Name"},
        {"tbl_SalePurchaseTaxMaster", "Code", "Name"},
        {"tbl_InvoiceSupplierTypeMaster", "Code", "Name"},
        {"tbl_InvoiceDocumentTypeMaster", "Code", "Name"},
        {"tbl_LoomsFirmMaster", "Code", "Name"},
        {"tbl_LoomsMaster", "Code", "Name"},
        {"tbl_LoomsJbwkLoomsMaster", "Code", "Name"},
        {"tbl_LoomsGradeMaster", "Code", "Name"},
        {"tbl_LoomsShadeGroupMaster", "Code", "Name"},
        {"tbl_LoomsShadeMaster", "ShadeCode", "ShadeName"},
        {"tbl_LoomsTwistingMcMaster", "Code", "Name"},
        {"tbl_LoomsEmployeeMaster", "Code", "Name"},
        {"tbl_EmployeeTypeMaster", "Code", "Name"},
        {"tbl_DeptMaster", "Code", "Name"},
    };
    for (int stem : {0, 1})
        ASSERT_EQ(LongName(stem).size(), kNameLength) << kNameStems[stem];
    for (const char* line : kAddressLines)
        ASSERT_TRUE(qstrlen(line) >= 48 && qstrlen(line) <= 50) << line;
    int serial = 0;
    for (const auto& m : masters) {
        const QString table = QString::fromLatin1(m.table), key = QString::fromLatin1(m.key);
        const QStringList columns =
            db.Scalar(QStringLiteral("SELECT group_concat(name, ',') FROM pragma_table_info(?)"),
                      {table})
                .toString()
                .split(u',');
        QVariantList keys;
        for (QVariant next = db.Scalar(QStringLiteral("SELECT MIN(%1) FROM %2").arg(key, table));
             !next.isNull();
             next = db.Scalar(QStringLiteral("SELECT MIN(%1) FROM %2 WHERE %1 > ?").arg(key, table),
                              {next}))
            keys << next;
        for (const QVariant& code : keys) {
            const QString name = LongName(++serial);
            db.Execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                           .arg(table, QString::fromLatin1(m.name), key),
                       {name, code});
            const std::pair<const char*, QString> kept[] = {
                {"Add1", QString::fromLatin1(kAddressLines[0])},
                {"Add2", QString::fromLatin1(kAddressLines[1])},
                {"Add3", QString::fromLatin1(kAddressLines[2])},
                {"Phone", QString::fromLatin1(kPhones)},
                {"ContactPerson", LongName(serial + 1)}};
            for (const auto& [column, text] : kept)
                if (columns.contains(QString::fromLatin1(column)))
                    db.Execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                   .arg(table, QString::fromLatin1(column), key),
                               {text, code});
        }
    }
}

// Every form over its last record and on each page of its tab strips, then after a pick from
// each of its "..." lists, with every master's names as long as a master takes: each list's grid
// shows every name whole or wrapped at its blanks, each box that
// names the record shown or picked shows the whole name (a name cut before its last word names
// any of its stem's records), and the window grown for it still fits the main window.
TEST_F(FiguresWalk, EveryNameBoxShowsTheLongestNameWhole)
{
    GiveEveryRecordTheLongestName(Db());
    QStringList faults;
    int picks = 0;
    const auto check = [&faults](const QString& name, Form& form, const QString& when) {
        Settle(&form);
        for (const QString& fault : FaultsOnScreen(form, ScreenChecks::Names)) {
            const QString line =
                (fault.startsWith(name) ? fault : name + QStringLiteral(" ") + fault) + when;
            if (!faults.contains(line))
                faults << line;
        }
    };
    ForEveryForm([&](const QString& name, Form& shown) {
        Form* form = &shown;
        const QPointer<Form> open = form;
        // Each page of each tab strip in turn, then the picks its page shows.
        QList<std::pair<QTabWidget*, int>> pages = {{nullptr, 0}};
        for (QTabWidget* tabs : form->findChildren<QTabWidget*>())
            for (int page = 0; page < tabs->count(); ++page)
                if (tabs->isTabVisible(page) && tabs->isTabEnabled(page))
                    pages.append({tabs, page});
        QStringList picked;
        for (const auto& [tabs, page] : pages) {
            if (!open)
                break;
            if (tabs)
                tabs->setCurrentIndex(page);
            check(name, *form, QString());
            QStringList buttons;
            for (QPushButton* button : form->findChildren<QPushButton*>())
                if (button->text() == QLatin1String("...") && !button->objectName().isEmpty() &&
                    !picked.contains(button->objectName()))
                    buttons << button->objectName();
            for (const QString& buttonName : buttons) {
                auto* button = open ? open->findChild<QPushButton*>(buttonName) : nullptr;
                if (!button || !button->isVisible() || !button->isEnabled())
                    continue;
                picked << buttonName;
                Click(*form, buttonName);
                if (frmHelp::IsLoaded() && frmHelp::Get().isVisible()) {
                    // The list's names whole in its grid, then its first row picked.
                    Settle(&frmHelp::Get());
                    for (const QString& fault :
                         FaultsOnScreen(frmHelp::Get(), ScreenChecks::Names)) {
                        const QString line =
                            QStringLiteral("%1 %2 (the list of %3)").arg(name, fault, buttonName);
                        if (!faults.contains(line))
                            faults << line;
                    }
                    PickFromHelp(QString());
                    ++picks;
                }
                // A pick that opens the next list leaves that one unpicked.
                while (frmHelp::IsLoaded() && frmHelp::Get().isVisible()) {
                    frmHelp::Get().UnloadWithoutAsking();
                    ProcessEvents();
                }
                if (!open)
                    break;
                Activate(*form);
                check(name, *form, QStringLiteral(" (after %1)").arg(buttonName));
            }
        }
        FormHost::DestroyAll();
        ProcessEvents();
    });
    EXPECT_GT(picks, 80);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults\n" << Lines(faults);
}

// What a drop-down that names a record shows of its text, in pixels, and what the text needs.
struct DropDownRoom
{
    int shown;
    int needs;
};

// The room the list of a drop-down gives its entry, and what the entry's text needs there: the
// item view's margin each side.
DropDownRoom ListRoom(const QComboBox& combo, int entry)
{
    const QAbstractItemView& view = *combo.view();
    const QModelIndex index = view.model()->index(entry, combo.modelColumn(), view.rootIndex());
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const int right = std::min(view.visualRect(index).right(), view.viewport()->width() - 1);
    return {right - view.visualRect(index).left() + 1,
            view.fontMetrics().horizontalAdvance(combo.itemText(entry)) + 2 * margin};
}

// The room the closed box gives its text: the line box with its frame, Qt's own margin each side
// and the caret.
DropDownRoom BoxRoom(const QComboBox& combo)
{
    const QLineEdit& line = *combo.lineEdit();
    const QMargins margins = line.textMargins();
    return {line.width(), line.fontMetrics().horizontalAdvance(line.text()) + margins.left() +
                              margins.right() + 5};
}

// Every drop-down a user types or picks a name in, on every form, with every master's names as
// long as a master takes and the sales made through an agent: its list shows each entry whole
// (two agents that differ only in their last word read apart), and its box the whole of the
// entry picked, as the forms' combos of agents, books, parties, qualities and workers do.
TEST_F(FiguresWalk, EveryDropDownShowsTheLongestNamesWhole)
{
    GiveEveryRecordTheLongestName(Db());
    Exec(QStringLiteral("UPDATE tbl_SalMan SET AgentCode = 130"));
    QStringList faults;
    int entries = 0;
    ForEveryForm([&](const QString& name, Form& form) {
        Settle(&form);
        for (QComboBox* combo : form.findChildren<QComboBox*>()) {
            if (!combo->inherits("DataCombo") || !combo->isVisible() || !combo->isEnabled())
                continue;
            const QString where = name + QStringLiteral(" ") + combo->objectName();
            combo->showPopup();
            ProcessEvents();
            for (int i = 0; i < combo->count() && i < 50; ++i, ++entries) {
                const DropDownRoom room = ListRoom(*combo, i);
                if (room.needs > room.shown)
                    faults << QStringLiteral("%1 lists \"%2\" in %3 of the %4 px it needs")
                                  .arg(where, combo->itemText(i))
                                  .arg(room.shown)
                                  .arg(room.needs);
            }
            combo->hidePopup();
            // The longest entry picked, or a name of the longest a master takes typed.
            int longest = -1;
            for (int i = 0; i < combo->count(); ++i)
                if (longest < 0 || combo->itemText(i).size() > combo->itemText(longest).size())
                    longest = i;
            if (longest >= 0)
                combo->setCurrentIndex(longest);
            else
                combo->setEditText(LongName(7));
            ProcessEvents();
            const DropDownRoom box = BoxRoom(*combo);
            if (box.needs > box.shown)
                faults << QStringLiteral("%1 shows \"%2\" in %3 of the %4 px it needs")
                              .arg(where, combo->currentText())
                              .arg(box.shown)
                              .arg(box.needs);
            combo->setCurrentIndex(-1);
            combo->setEditText(QString());
        }
        const QStringList placed = FaultsOnScreen(form, ScreenChecks::Names);
        for (const QString& fault : placed)
            faults << fault;
        FormHost::DestroyAll();
        ProcessEvents();
    });
    EXPECT_GT(entries, 40);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults\n" << Lines(faults);
}

// Analysis > Tree-View Account on the owner's capital, a balance of -118770 with a year of rows
// (ten lakhs and 36 drawings of 1234567.50): each panel shows its whole figure with its paise, the
// tree each account's whole name, and the ledger every column, "Chq DD No" the last, beside its
// vertical scroll bar.
TEST_F(FiguresWalk, TheAccountTreeShowsANegativeBalanceAndEveryColumnWhole)
{
    for (int month = 0; month < 12; ++month)
        for (int day = 1; day <= 3; ++day) {
            Voucher v;
            v.Type = QStringLiteral("JOU");
            v.Date = kBusyYear.addMonths(month).addDays(day);
            v.Rows = {{105, 140, 1234567.5, 0, QStringLiteral("004512"), QStringLiteral("DRAWINGS"),
                       QStringLiteral("D/%1").arg(month)},
                      {140, 105, 0, 1234567.5, QStringLiteral("004512"), QStringLiteral("DRAWINGS"),
                       QStringLiteral("D/%1").arg(month)}};
            SaveVoucher(Db(), v);
        }
    Exec(QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode) VALUES "
                        "(160, 'SHREE LAXMI NARAYAN SAREE EMPORIUM', '6500')"));
    mdimain::Get().ChooseMenu(QStringLiteral("mnuAnalysisArray(300)"));
    ASSERT_TRUE(frmAccountTreeView::IsLoaded());
    frmAccountTreeView& tree = frmAccountTreeView::Get();
    Settle(&tree);
    ShowTheFigures(tree);
    Settle(&tree);
    EXPECT_EQ(tree.Panels[2]->text(), QStringLiteral("Opening. Bal. :  -118770.00"));
    EXPECT_EQ(tree.Panels[3]->text(), QStringLiteral("Total. Debit :  45444430.00"));
    ASSERT_GT(tree.MSHFlexGrid1->Rows(), 30);
    EXPECT_TRUE(tree.MSHFlexGrid1->verticalScrollBar()->isVisible());
    const QStringList faults = FaultsOnScreen(tree, ScreenChecks::Figures);
    EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
}

// The account list a user meets most, long enough to scroll: the code after each name shows
// whole beside the list's scroll bar (105, not "10").
TEST_F(FiguresWalk, ThePickListShowsEveryCodeBesideItsScrollBar)
{
    for (int code = 200; code < 240; ++code)
        Exec(QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode) VALUES "
                            "(?, 'PARTY NUMBER ' || ?, '6500')"),
             {code, code});
    mdimain::Get().ChooseMenu(QStringLiteral("mnuLoomsEntriesJobwork(50)"));
    ASSERT_TRUE(FindForm(QStringLiteral("frmLoomsJobworkYarnIssueEntry"))->isLoaded());
    Form& issue = FindForm(QStringLiteral("frmLoomsJobworkYarnIssueEntry"))->get();
    Settle(&issue);
    Click(issue, QStringLiteral("cmdGetPartyName"));
    ASSERT_TRUE(frmHelp::IsLoaded());
    frmHelp& list = frmHelp::Get();
    Settle(&list);
    auto& grid = Control<FlexGrid>(list, QStringLiteral("MSHFlexGrid1"));
    ASSERT_TRUE(grid.verticalScrollBar()->isVisible());
    EXPECT_LE(grid.columnViewportPosition(1) + grid.columnWidth(1), grid.viewport()->width());
    const QStringList faults = FaultsOnScreen(list);
    EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
}

// Yarn Send To Jobwork Entry over a stored challan of heavy cartons: every title and column shows
// inside the grid, the yarn's whole name among them, and while the net weight is typed the line's
// carton number stays in view.
TEST_F(FiguresWalk, TheYarnSentToAJobworkerShowsEveryColumnAndKeepsTheCartonInView)
{
    Form* form = OpenAndSettle(QStringLiteral("frmLoomsJobworkYarnIssueEntry"));
    ASSERT_NE(form, nullptr);
    ShowTheFigures(*form);
    Settle(form);
    auto& grid = Control<FlexGrid>(*form, QStringLiteral("MSHFlexGrid1"));
    ASSERT_EQ(grid.TextMatrix(1, 12), QStringLiteral("99800.000"));
    const QStringList faults = FaultsOnScreen(*form, ScreenChecks::Figures);
    EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
    grid.SetRow(1);
    grid.SetCol(12);
    EXPECT_EQ(grid.horizontalScrollBar()->value(), 0);
    EXPECT_LE(grid.columnViewportPosition(12) + grid.columnWidth(12), grid.viewport()->width());
}

TEST_F(FiguresWalk, NoFigureIsCutOrInExponentForm)
{
    QElapsedTimer clock;
    clock.start();
    QStringList faults;
    int walked = 0;
    ForEveryForm([&](const QString& name, Form& shown) {
        Form* form = &shown;
        ++walked;
        Settle(form);
        // As it opens, then with more lines than its grids show at once.
        QStringList found = FaultsOnScreen(*form, ScreenChecks::Figures);
        if (FillGridsPastTheirHeight(*form) > 0) {
            Settle(form);
            found << FaultsOnScreen(*form, ScreenChecks::Figures);
            found.removeDuplicates();
        }
        for (const QString& fault : found)
            faults << (fault.startsWith(name) ? fault : name + QStringLiteral(" ") + fault);
        if (name != QLatin1String("Form1"))
            form->UnloadWithoutAsking();
        ProcessEvents();
    });
    EXPECT_GT(walked, 100);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults\n" << Lines(faults);
    std::printf("walked %d forms in %lld ms\n", walked, static_cast<long long>(clock.elapsed()));
}

// The on-screen lists a user fills from Reports > Editing Entry and the reconciliation: the
// ledger of a party with a crore's bill, the trial balance with its lakhs and negative balances,
// the bank's reconciliation, and the register lists of every report form's "&Editing Entry".
TEST_F(FiguresWalk, OnScreenListsShowTheirFiguresWholeAndPlain)
{
    QStringList faults;
    const auto check = [&faults](const char* name) {
        const FormHooks* hooks = FindForm(QString::fromLatin1(name));
        if (!hooks || !hooks->isLoaded()) {
            faults << QString::fromLatin1(name) + QStringLiteral(" did not open");
            return;
        }
        Form& form = hooks->get();
        Settle(&form);
        QStringList found = FaultsOnScreen(form, ScreenChecks::Figures);
        FillGridsPastTheirHeight(form);
        Settle(&form);
        found << FaultsOnScreen(form, ScreenChecks::Figures);
        found.removeDuplicates();
        for (const QString& fault : found)
            faults << QString::fromLatin1(name) + QStringLiteral(" ") + fault;
    };
    const auto dialog = [](const char* menu, const char* party) -> frmOnLineEdit& {
        mdimain::Get().ChooseMenu(QString::fromLatin1(menu));
        frmOnLineEdit& edit = frmOnLineEdit::Get();
        Settle(&edit);
        if (party) {
            Click(edit, QStringLiteral("cmdSelectParty"));
            PickFromHelp(QString::fromLatin1(party));
            Activate(edit);
        }
        return edit;
    };

    frmOnLineEdit& ledger = dialog("mnuOnLineLedger", "RAMA");
    Click(ledger, QStringLiteral("cmdOnline"));
    check("frmOnlineReport");
    FormHost::DestroyAll();
    ProcessEvents();

    frmOnLineEdit& trial = dialog("mnuOnLineTrialBalance", nullptr);
    Click(trial, QStringLiteral("cmdOnline"));
    check("frmOnLineTrialBalance");
    FormHost::DestroyAll();
    ProcessEvents();

    frmOnLineEdit& bank = dialog("mnuAnalysisArray(1100)", "STATE");
    Click(bank, QStringLiteral("cmdOnline"));
    check("frmReconcillation");
    FormHost::DestroyAll();
    ProcessEvents();

    // The registers' lists.
    int lists = 0;
    for (const QString& name : FormsToWalk()) {
        Form* form = OpenAndSettle(name);
        if (!form)
            continue;
        QPushButton* editing = nullptr;
        for (QPushButton* button : form->findChildren<QPushButton*>())
            if (QString(button->text()).remove(u'&') == QLatin1String("Editing Entry") &&
                button->isVisible() && button->isEnabled())
                editing = button;
        if (editing) {
            Click(*form, editing->objectName());
            ProcessEvents();
            if (frmOnLine::IsLoaded()) {
                ++lists;
                check("frmOnLine");
            }
        }
        FormHost::DestroyAll();
        ProcessEvents();
    }
    EXPECT_GT(lists, 10);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults\n" << Lines(faults);
}

} // namespace
