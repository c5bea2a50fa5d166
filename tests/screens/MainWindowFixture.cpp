#include "MainWindowFixture.h"

#include "bills/sale/SaleAmounts.h"
#include "bills/sale/SaleBillStore.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/MsgBox.h"
#include "shell/company/CompanyPassword.h"
#include "shell/company/frmcompanysetting.h"
#include "shell/company/modStartUp.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuCatalogue.h"
#include "shell/mainwindow/MenuLeaves.h"
#include "shell/mainwindow/mdimain.h"
#include "support/CompanySession.h"
#include "support/FormDriver.h"
#include "vouchers/VoucherStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// What a window manager's title bar takes of a 768-pixel screen.
constexpr int kTitleBar = 20;
} // namespace

void MainWindowFixture::SetUp()
{
    ProgramFolderFixture::SetUp();
    CompanyPassword::SetCost(CompanyPassword::Cost::Minimal);
    SetRegionalSettingsFolder(Home());
    mdimain::EndProgram() = [] {};
    boxes = std::make_unique<BoxScript>();
    StartUp();
    mdimain& main = mdimain::Get();
    main.showNormal();
    main.resize(1024, 768 - kTitleBar);
    Settle(nullptr);
}

void MainWindowFixture::TearDown()
{
    FormHost::DestroyAll();
    mdimain::Unload();
    ProcessEvents();
    boxes.reset();
    CompanyConnection.reset();
    CompanyListConnection.reset();
    mdimain::EndProgram() = [] { QCoreApplication::exit(0); };
    ProgramFolderFixture::TearDown();
}

void MainWindowFixture::LogIn()
{
    CreateCompanyByForm(QStringLiteral("SHREE WEAVERS"), QStringLiteral("SHREE"),
                        QStringLiteral("adm"));
    ASSERT_TRUE(LoginByForm(QStringLiteral("adm")));
}

void MainWindowFixture::Settle(Form* form)
{
    QRect last;
    QElapsedTimer clock;
    clock.start();
    do {
        QTest::qWait(40);
        const QRect now = form && form->SubWindow() ? form->SubWindow()->geometry() : QRect();
        if (now == last)
            break;
        last = now;
    } while (clock.elapsed() < 3000);
}

Form* MainWindowFixture::OpenAsAUserDoes(const QString& name)
{
    for (const MenuEntry& entry : MenuCatalogue()) {
        if (entry.kind == MenuKind::Leaf && entry.leaf.FormFor(CompanyType) == name) {
            RunLeaf(entry.leaf);
            const FormHooks* hooks = FindForm(name);
            return hooks && hooks->isLoaded() ? &hooks->get() : nullptr;
        }
    }
    Form& form = FindForm(name)->get();
    form.Show();
    return &form;
}

void MainWindowFixture::SaveASaleBill()
{
    CompanyConnection->Execute(
        QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode) values "
                       "(101, 'RAMA TEXTILES', 6500)"));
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
    RecomputeSaleBill(bill, SaleSettings::FromCompany());
    QString message;
    EXPECT_TRUE(SaveSaleBill(*CompanyConnection, bill, message)) << message.toStdString();
}

Form* MainWindowFixture::OpenCompanySetting()
{
    mdimain::Get().ChooseMenu(QStringLiteral("mnuCompanySetting"));
    ProcessEvents();
    if (!FindForm(QStringLiteral("frmHelp"))->isLoaded())
        return nullptr;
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

void MainWindowFixture::SaveACashReceipt()
{
    Voucher receipt;
    receipt.Type = QStringLiteral("CIR");
    receipt.Date = YearStartDate;
    receipt.Rows = {{1, 101, 500, 0, {}, QStringLiteral("ON ACCOUNT"), QStringLiteral("R-1")},
                    {101, 1, 0, 500, {}, QStringLiteral("ON ACCOUNT"), QStringLiteral("R-1")}};
    SaveVoucher(*CompanyConnection, receipt);
}

void MainWindowFixture::ShareTheProfitWithTheParty(Form& form)
{
    LookupCallback::Find("ProfitLoss")
        ->Pick(form, LookupPick{{QStringLiteral("RAMA TEXTILES"), QStringLiteral("101")},
                                {},
                                QStringLiteral("101")});
    Control<QLineEdit>(form, QStringLiteral("txtSharePer")).clear();
    Type(form, QStringLiteral("txtSharePer"), QStringLiteral("100"));
    Click(form, QStringLiteral("cmdAcceptShare"));
}

QStringList MainWindowFixture::RunEveryReport(
    const std::function<void(const QString& name, ReportPreview& preview)>& shown)
{
    const BoxHandler strict = SetBoxHandler([](const ShownBox& box) {
        if (box.isInput)
            return BoxAnswer{vbOK, box.defaultText, false};
        return BoxAnswer{BoxResults(box.buttons).first, {}, false};
    });
    QStringList previewed;
    for (const QString& name : FormsToWalk()) {
        Form* form = OpenAsAUserDoes(name);
        if (!form)
            continue;
        // A form that closes itself once shown (the text invoice prints what its opener hands
        // it and goes) has no "&Reports" left to press.
        const QPointer<Form> open = form;
        Settle(form);
        if (!open)
            continue;
        auto* run = form->findChild<QPushButton*>(QStringLiteral("cmdReport"));
        if (run && run->isVisible() && run->isEnabled()) {
            if (name == QLatin1String("frmProfitAndLossReport"))
                ShareTheProfitWithTheParty(*form);
            Focus(*form, QStringLiteral("cmdReport"));
            Press(Qt::Key_Space);
            for (int i = 0; i < 3; ++i)
                ProcessEvents();
            if (ReportPreview* preview = ShownPreview()) {
                previewed << name;
                shown(name, *preview);
            }
            for (QMdiSubWindow* sub : FormHost::MdiArea()->subWindowList())
                if (qobject_cast<ReportPreview*>(sub->widget()))
                    sub->close();
        }
        if (name != QLatin1String("Form1") && FindForm(name)->isLoaded())
            form->UnloadWithoutAsking();
        ProcessEvents();
    }
    SetBoxHandler(strict);
    return previewed;
}

QStringList MainWindowFixture::WindowsOver(const Form* form)
{
    QStringList over;
    const QList<QMdiSubWindow*> stack = FormHost::MdiArea()->subWindowList(QMdiArea::StackingOrder);
    const QMdiSubWindow* own = form->SubWindow();
    for (qsizetype i = stack.size() - 1; i >= 0 && stack[i] != own; --i) {
        const QMdiSubWindow* sub = stack[i];
        if (sub->isVisible() && sub->geometry().intersects(own->geometry()))
            over << (sub->widget() ? sub->widget()->objectName() : sub->objectName());
    }
    return over;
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
