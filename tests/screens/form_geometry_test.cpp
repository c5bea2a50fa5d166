// Every form of the form directory and every pick list, opened as a user opens them in a main
// window of 1024 x 768, shows at its designed size, wholly inside the main window, with every
// control visible and its text readable.
#include "MainWindowFixture.h"
#include "ScreenCheck.h"

#include "platform/db/DbError.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "shell/company/CompanyPassword.h"
#include "shell/company/modStartUp.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/HelpListCatalogue.h"
#include "shell/lookup/frmHelp.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuCatalogue.h"
#include "shell/mainwindow/MenuLeaves.h"
#include "shell/mainwindow/mdimain.h"
#include "support/BoxScript.h"
#include "support/CompanySession.h"
#include "support/FormDriver.h"
#include "support/ProgramFolderFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>

namespace {

class FormGeometryTest : public MainWindowFixture
{
};

TEST_F(FormGeometryTest, TheCompanyListShowsWhole)
{
    Form& list = FindForm(QStringLiteral("frmCompanyMaster"))->get();
    Settle(&list);
    EXPECT_TRUE(FaultsOnScreen(list).isEmpty()) << Lines(FaultsOnScreen(list));
    LogIn();
}

TEST_F(FormGeometryTest, EveryFormOfTheDirectoryShowsWhole)
{
    LogIn();
    for (const QString& name : FormsToWalk()) {
        SCOPED_TRACE(name.toStdString());
        Form* form = OpenAsAUserDoes(name);
        ASSERT_NE(form, nullptr);
        Settle(form);
        const QStringList faults = FaultsOnScreen(*form);
        EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
        if (name != QLatin1String("Form1")) // the shortcut pad stays while the company is open
            form->UnloadWithoutAsking();
        ProcessEvents();
    }
}

// The boxes that show a picked name show it whole, in colours that read.
TEST_F(FormGeometryTest, PickedNamesShowWhole)
{
    LogIn();
    const struct
    {
        const char* form;
        const char* box;
        const char* name;
    } cases[] = {
        {"frmJournalEntry", "txtPartyName", "SHREE KRISHNA YARN TRADERS PVT LTD"},
        {"frmSaleEntry", "txtItmName", "POLYESTER VISCOSE SUITING 58 IN"},
        {"frmPurchaseEntry", "txtItmName", "POLYESTER VISCOSE SUITING 58 IN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        Form* form = OpenAsAUserDoes(QString::fromLatin1(c.form));
        ASSERT_NE(form, nullptr);
        auto* box = form->findChild<QLineEdit*>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        box->setText(QString::fromLatin1(c.name));
        Settle(form);
        const QStringList faults = FaultsOnScreen(*form);
        EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
        form->UnloadWithoutAsking();
        ProcessEvents();
    }
}

TEST_F(FormGeometryTest, EveryPickListShowsWhole)
{
    LogIn();
    for (const HelpList& list : HelpListCatalogue()) {
        SCOPED_TRACE(list.Name.toStdString());
        HelpListKey = list.Keys.first();
        try {
            frmHelp::Get().Show();
        } catch (const DbError&) {
            // A list over the tables of a part not in this build reads nothing to lay out.
            if (frmHelp::IsLoaded())
                frmHelp::Get().UnloadWithoutAsking();
            continue;
        }
        if (!frmHelp::IsLoaded()) // a list that needs its caller's rows closes at once
            continue;
        Settle(&frmHelp::Get());
        const QStringList faults = FaultsOnScreen(frmHelp::Get());
        EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
        frmHelp::Get().UnloadWithoutAsking();
        ProcessEvents();
    }
}

} // namespace
