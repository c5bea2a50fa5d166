#include "ShellFixture.h"
#include <QGroupBox>
#include <QStyle>

#include "platform/system/AppSettings.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/Twips.h"
#include "shell/globals/Company.h"
#include "shell/globals/Selectors.h"
#include "shell/mainwindow/CenterInMainWindow.h"
#include "shell/mainwindow/Form1.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuGating.h"
#include "shell/mainwindow/frmAbout.h"
#include "shell/mainwindow/mdimain.h"
#include "support/FormDriver.h"
#include "support/ProgramRecorder.h"

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Starts each test with the main window shown at a fixed size and an ACCOUNT company open with
// Write rights; a test that needs another type or level calls Open again.
class LeafTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        mdimain& main = mdimain::Get();
        main.resize(1200, 800);
        main.show();
        ProcessEvents();
        Open("ACCOUNT", "Write");
    }
    void TearDown() override
    {
        for (const char* name :
             {"frmSaleEntry", "frmCashBankEntry", "frmPurchaseEntry", "frmPurchaseEntryLooms"})
            UnregisterForm(name);
        // Tests set these globals through the menus, and one of them expects SaleKind to be empty
        // at its end without having cleared it.
        SaleKind.clear();
        CashBankBook.clear();
        ShellFixture::TearDown();
    }
    static void Open(const char* type, const char* rights)
    {
        CompanyType = type;
        UserRights = rights;
        // The globals above must be set before these calls, which take no arguments. Disabling and
        // hiding come before the gating, so that a second Open can also narrow the menus, as from
        // Write to Read.
        DisableMainMenus();
        HideTypeMenus();
        GateMenusForOpenCompany();
    }
    // Where CenterInMainWindow puts a form, in pixels of the inner area.
    static QPoint Expected(Form& f, int upLeft, bool third = false)
    {
        // The inner size is in twips and the form's in pixels, so the sum is done in twips and
        // turned into pixels at the end. With an inner height of 9000, a form 3000 high and no
        // shift, the top is 4500 - 1500 = 3000, or 3000 - 1500 = 1500 for the upper third; an
        // upLeft of 150 takes 150 off both left and top.
        const QSize inner = FormHost::InnerSize();
        const int w = ToTwips(f.width()), h = ToTwips(f.height());
        const int top = (third ? inner.height() / 3 : inner.height() / 2) - h / 2 - upLeft;
        return {ToPixels(inner.width() / 2 - w / 2 - upLeft), ToPixels(top)};
    }
};

TEST_F(LeafTest, ALeafWhoseFormIsNotBuiltSaysSoAfterSettingItsSelectors)
{
    UnregisterForm("frmCashBankEntry");
    BoxScript boxes;
    mdimain::Get().ChooseMenu("mnuCashReceipts");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].prompt, "Not available in this build.");
    // The selector is set before the form is looked up, and stays set although nothing opened.
    EXPECT_EQ(CashBankBook, "CashReceipts");
}

TEST_F(LeafTest, CreditSaleOpensInCreditModeUpAndLeftOfTheCentreWithTheFocusOnNew)
{
    RegisterForm("frmSaleEntry", HooksOf<StandInForm>());
    mdimain::Get().ChooseMenu("mnuCreditSalesEntry");
    ASSERT_TRUE(StandInForm::IsLoaded());
    StandInForm& f = StandInForm::Get();
    // Read while the form loaded, so this shows that the leaf sets SaleKind first and opens the
    // form after.
    EXPECT_EQ(f.kindAtLoad, "Credit");
    EXPECT_EQ(f.SubWindow()->pos(), Expected(f, 150));
    EXPECT_EQ(f.focusWidget(), f.cmd0);
}

TEST_F(LeafTest, FocusFallsBackToTheLeafsFieldWhenNewIsDisabledAndTheFormJumpsBack)
{
    RegisterForm("frmSaleEntry", HooksOf<StandInForm>());
    mdimain::Get().ChooseMenu("mnuCreditSalesEntry");
    StandInForm& f = StandInForm::Get();
    // With New disabled the focus has to go elsewhere, here to txtBillNo.
    f.cmd0->setEnabled(false);
    // Moved off its place, so that the position check below can pass only if the second choice
    // places the form again.
    f.SubWindow()->move(3, 4);
    mdimain::Get().ChooseMenu("mnuCreditSalesEntry");
    EXPECT_EQ(StandInForm::loads, 1) << "the sale form is not reloaded for the same kind";
    EXPECT_EQ(f.focusWidget(), f.txtBillNo);
    EXPECT_EQ(f.SubWindow()->pos(), Expected(f, 150));
}

TEST_F(LeafTest, CashSaleIsPlainlyCentredAndReloadsAFormOpenForAnotherKind)
{
    RegisterForm("frmSaleEntry", HooksOf<StandInForm>());
    mdimain::Get().ChooseMenu("mnuCreditSalesEntry");
    // The open form was loaded for "Credit"; the change of kind forces a second load, where the
    // same kind twice would leave the count at 1.
    mdimain::Get().ChooseMenu("mnuCashSalesEntry");
    EXPECT_EQ(StandInForm::loads, 2);
    EXPECT_EQ(StandInForm::Get().kindAtLoad, "Cash");
    EXPECT_EQ(StandInForm::Get().SubWindow()->pos(), Expected(StandInForm::Get(), 0));
}

TEST_F(LeafTest, ALeafDoesNothingForACompanyTypeItDoesNotServe)
{
    Open("General", "Write");
    // Registered so that a missing form cannot be the reason nothing opens. Unlike a leaf without
    // its form, this one stops before it sets its selector and shows no message.
    RegisterForm("frmSaleEntry", HooksOf<StandInForm>());
    BoxScript boxes;
    mdimain::Get().ChooseMenu("mnuCreditSalesEntry");
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_FALSE(StandInForm::IsLoaded());
    EXPECT_TRUE(SaleKind.isEmpty());
}

TEST_F(LeafTest, CreditPurchaseOpensTheFormOfTheCompanyType)
{
    RegisterForm("frmPurchaseEntry", HooksOf<StandInForm>());
    RegisterForm("frmPurchaseEntryLooms", HooksOf<OtherStandInForm>());
    mdimain::Get().ChooseMenu("mnuCreditPurchaseEntry");
    EXPECT_TRUE(StandInForm::IsLoaded());
    EXPECT_FALSE(OtherStandInForm::IsLoaded());
    Open("LOOMSJOBWORK", "Write");
    mdimain::Get().ChooseMenu("mnuCreditPurchaseEntry");
    EXPECT_TRUE(OtherStandInForm::IsLoaded());
    EXPECT_EQ(PurchaseKind, "Pur");
    EXPECT_EQ(PurchasePayMode, "Credit");
}

TEST_F(LeafTest, UnloadFirstReopensTheCashBankFormForTheNewBook)
{
    RegisterForm("frmCashBankEntry", HooksOf<StandInForm>());
    mdimain::Get().ChooseMenu("mnuChequeBook");
    EXPECT_EQ(StandInForm::Get().bookAtLoad, "ChequeBook");
    // The same form serves both books, so it must be unloaded and loaded again to pick up the new
    // one: loads goes from 1 to 2.
    mdimain::Get().ChooseMenu("mnuCashReceipts");
    EXPECT_EQ(StandInForm::loads, 2);
    EXPECT_EQ(StandInForm::Get().bookAtLoad, "CashReceipts");
}

TEST_F(LeafTest, AFormThatRefusesTheUnloadFirstKeepsItsBookAndTheSelectorsAreRestored)
{
    RegisterForm("frmCashBankEntry", HooksOf<StandInForm>());
    mdimain::Get().ChooseMenu("mnuChequeBook");
    // Set after the first load, so that it is the unload asked for by the next leaf that gets
    // refused.
    StandInForm::refuse = true;
    mdimain::Get().ChooseMenu("mnuCashReceipts");
    EXPECT_EQ(StandInForm::loads, 1);
    // The leaf has to put the old book back: the form still open was loaded for ChequeBook, and
    // the global must go on matching it.
    EXPECT_EQ(CashBankBook, "ChequeBook");
}

TEST_F(LeafTest, ShortcutKeysActOnlyWhileTheirMenuCanBeChosen)
{
    RegisterForm("frmSaleEntry", HooksOf<StandInForm>());
    Open("ACCOUNT", "Read");
    // Qt delivers a shortcut only within the active window, so without this the key could fail to
    // act for the wrong reason.
    QApplication::setActiveWindow(&mdimain::Get());
    QTest::keyClick(&mdimain::Get(), Qt::Key_F3);
    EXPECT_FALSE(StandInForm::IsLoaded());
    Open("ACCOUNT", "Write");
    QTest::keyClick(&mdimain::Get(), Qt::Key_F3);
    EXPECT_TRUE(StandInForm::IsLoaded());
    EXPECT_EQ(SaleKind, "Credit");
}

TEST_F(LeafTest, AboutSitsInTheUpperThird)
{
    mdimain::Get().ChooseMenu("mnuAbout");
    ASSERT_TRUE(frmAbout::IsLoaded());
    frmAbout& about = frmAbout::Get();
    EXPECT_EQ(about.SubWindow()->pos(), Expected(about, 0, true));
    EXPECT_EQ(about.Caption(), "");
    Click(about, "Command1");
    EXPECT_TRUE(about.Frame1->isVisible());
    EXPECT_EQ(about.Caption(), "Terms & Conditions");
    Click(about, "trmclose");
    EXPECT_FALSE(about.Frame1->isVisible());
    // Closing the terms sets a caption of its own; it does not bring back the empty one the form
    // opened with.
    EXPECT_EQ(about.Caption(), "About us");
    Click(about, "cmdOK");
    EXPECT_FALSE(frmAbout::IsLoaded());
}

// The whole inner area, but for the strip where its vertical scroll bar shows; a window larger
// than the area, centred, keeps its title bar and left edge in sight rather than going up and left
// off the main window.
TEST_F(LeafTest, WholeInnerAreaAndATooLargeWindowKeepsItsTitleBarInSight)
{
    OtherStandInForm& f = OtherStandInForm::Get();
    f.Show();
    CenterInMainWindow(f, Placement::WholeInnerArea);
    const QSize inner = FormHost::InnerSize();
    // The scroll bar's width is taken off in pixels, after the conversion from twips; the height
    // is not reduced.
    const int bar = f.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    EXPECT_EQ(f.SubWindow()->geometry(),
              QRect(0, 0, ToPixels(inner.width()) - bar, ToPixels(inner.height())));
    // Far larger than the 1200 by 800 main window, so plain centring would give a negative left
    // and top; both are held at 0.
    f.SubWindow()->resize(3000, 3000);
    f.resize(2990, 2990);
    CenterInMainWindow(f);
    EXPECT_EQ(f.SubWindow()->pos(), QPoint(0, 0));
}

TEST_F(LeafTest, SalesEntryPadButtonOpensLikeItsMenuLeaf)
{
    RegisterForm("frmSaleEntry", HooksOf<StandInForm>());
    // With Read rights the F3 shortcut opens nothing, yet the pad's button still opens the form,
    // with the same kind and the same shift of 150.
    Open("ACCOUNT", "Read"); // the pads are the same for every type and level
    Form1::Get().Show();
    Click(Form1::Get(), "Command3");
    ASSERT_TRUE(StandInForm::IsLoaded());
    EXPECT_EQ(StandInForm::Get().kindAtLoad, "Credit");
    EXPECT_EQ(StandInForm::Get().SubWindow()->pos(), Expected(StandInForm::Get(), 150));
}

// Utilities > Calculator and Conversion start the desktop's calculator: the one the settings
// name, else the first installed; with neither the missing program is named.
TEST_F(LeafTest, CalculatorAndConversionStartTheDesktopsCalculator)
{
    QTemporaryDir bin;
    auto program = [&](const QString& name) {
        QFile file(bin.filePath(name));
        // EXPECT and not ASSERT, since a failing ASSERT returns without a value and this lambda
        // has to return a path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        // A search for executables passes over a file without execute permission.
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return file.fileName();
    };
    const QString installed = program(QStringLiteral("galculator"));
    const QString chosen = program(QStringLiteral("my-calculator"));
    const QByteArray path = qgetenv("PATH");
    // PATH holds just the temporary folder from here on, so a calculator installed on the machine
    // running the test cannot be found.
    qputenv("PATH", bin.path().toLocal8Bit());

    struct Case
    {
        const char* leaf;
        QString setting; // Programs/calc.exe
        QString started; // "" for the message
    };
    // An empty setting falls to the installed program; a full path or a bare name found on PATH
    // wins over it. In the last row the setting names a missing file, and galculator is not used
    // in its place: the message appears.
    const Case cases[] = {
        {"mnuUtilitiesArray(500)", {}, installed},
        {"mnuUtilitiesArray(550)", {}, installed},
        {"mnuUtilitiesArray(500)", chosen, chosen},
        {"mnuUtilitiesArray(500)", QStringLiteral("my-calculator"), chosen},
        {"mnuUtilitiesArray(500)", QStringLiteral("/nowhere/calc"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.leaf) + " " + c.setting.toStdString());
        {
            // The inner block ends the QSettings object, which writes the value out before the
            // leaf is chosen.
            QSettings settings(AppSettings::FilePath(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("Programs/calc.exe"), c.setting);
        }
        BoxScript boxes;
        ProgramRecorder programs;
        mdimain::Get().ChooseMenu(QString::fromLatin1(c.leaf));
        if (c.started.isEmpty()) {
            EXPECT_TRUE(programs.Calls().empty());
            EXPECT_EQ(boxes.Prompts(), QStringList{"(calc.exe) which is required is not present."});
            continue;
        }
        ASSERT_EQ(programs.Calls().size(), 1u);
        EXPECT_EQ(programs.Calls()[0].program, c.started);
        EXPECT_EQ(programs.Calls()[0].waitMilliseconds, 0);
        EXPECT_TRUE(boxes.Shown().empty());
    }

    // No calculator on the system at all.
    QFile::remove(installed);
    {
        QSettings settings(AppSettings::FilePath(), QSettings::IniFormat);
        // Removes the whole group, since the last case left a path in it that leads nowhere.
        settings.remove(QStringLiteral("Programs"));
    }
    BoxScript boxes;
    ProgramRecorder programs;
    mdimain::Get().ChooseMenu(QStringLiteral("mnuUtilitiesArray(550)"));
    EXPECT_TRUE(programs.Calls().empty());
    EXPECT_EQ(boxes.Prompts(), QStringList{"(convert.exe) which is required is not present."});
    qputenv("PATH", path);
}

} // namespace
