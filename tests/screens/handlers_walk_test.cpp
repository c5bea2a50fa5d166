// Every form of the form directory, opened as a user opens it, keeps every event handler it and
// its kits were given: a form hooking a control that the line grid, the record buttons or the
// focus highlight also hook adds its handler to theirs and replaces none.
#include "platform/system/RegionalFormats.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "shell/company/CompanyPassword.h"
#include "shell/company/modStartUp.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuCatalogue.h"
#include "shell/mainwindow/MenuLeaves.h"
#include "shell/mainwindow/mdimain.h"
#include "support/BoxScript.h"
#include "support/CompanySession.h"
#include "support/FormDriver.h"
#include "support/ProgramFolderFixture.h"

#include <QCoreApplication>
#include <cstdlib>

namespace {

class HandlerWalk : public ProgramFolderFixture
{
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        CompanyPassword::SetCost(CompanyPassword::Cost::Minimal);
        SetRegionalSettingsFolder(Home());
        mdimain::EndProgram() = [] {};
        boxes = std::make_unique<BoxScript>();
        StartUp();
        mdimain::Get().showNormal();
    }
    void TearDown() override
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

    // Opens the form the way its first menu leaf does, or shows it as its opener does.
    static Form* Open(const QString& name)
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

    std::unique_ptr<BoxScript> boxes;
};

TEST_F(HandlerWalk, EveryFormKeepsEveryHandlerGiven)
{
    CreateCompanyByForm(QStringLiteral("SHREE WEAVERS"), QStringLiteral("SHREE"),
                        QStringLiteral("adm"));
    ASSERT_TRUE(LoginByForm(QStringLiteral("adm")));
    const QStringList notHere = {QStringLiteral("frmHelp"), QStringLiteral("frmCompanyMaster"),
                                 // Closes itself when it opens for a company that lists no
                                 // further companies, as every company made here does.
                                 QStringLiteral("frmMultiTrialBalanceReport")};
    QStringList walked;
    for (const QString& name : RegisteredForms()) {
        if (notHere.contains(name))
            continue;
        SCOPED_TRACE(name.toStdString());
        Form* form = Open(name);
        ASSERT_NE(form, nullptr);
        ProcessEvents();
        const QStringList lost = form->Events().LostHandlers();
        EXPECT_TRUE(lost.isEmpty()) << lost.join(QLatin1Char('\n')).toStdString();
        if (std::getenv("RUVO_LIST_SHARED_EVENTS"))
            for (const QString& shared : form->Events().SharedEvents())
                printf("%s %s\n", qPrintable(name), qPrintable(shared));
        walked << name;
        if (name != QLatin1String("Form1")) // the shortcut pad stays while the company is open
            form->UnloadWithoutAsking();
        ProcessEvents();
    }
    EXPECT_TRUE(walked.contains(QStringLiteral("frmLoomsTakaReturnEntry")));
}

} // namespace
