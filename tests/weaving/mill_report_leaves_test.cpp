// The Looms Reports leaves and the report pad's "Worker Patia" and "Taka Register" open the patia,
// worker taka-wise, daily production, worker card and taka register forms; the patia details form,
// whose leaf stays hidden, is in the form directory all the same.
#include "support/MastersFixture.h"

#include "platform/ui/FormHost.h"
#include "shell/globals/Company.h"
#include "shell/mainwindow/Form2.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuGating.h"
#include "shell/mainwindow/mdimain.h"

#include <QAction>

namespace {

class MillReportLeaves : public MastersFixture
{
protected:
    void SetUp() override
    {
        MastersFixture::SetUp();
        mdimain& main = mdimain::Get();
        main.resize(1200, 800);
        main.show();
        ProcessEvents();
        CompanyType = QStringLiteral("LOOMSJOBWORK");
        UserRights = QStringLiteral("Write");
        DisableMainMenus();
        HideTypeMenus();
        GateMenusForOpenCompany();
    }
    void TearDown() override
    {
        FormHost::DestroyAll();
        mdimain::Unload();
        ProcessEvents();
        MastersFixture::TearDown();
    }
};

TEST_F(MillReportLeaves, EachLeafAndPadButtonOpensItsForm)
{
    const struct
    {
        const char* menu; // "" for a button of the looms report pad
        const char* form;
        const char* pad;
    } cases[] = {
        {"mnuLoomsPatiaReports", "frmLoomsPatiaReport", ""},
        {"mnuLoomsPrintPatia", "frmLoomsPrintPatia", ""},
        {"mnuLoomsWorkerTakaWiseTotalsReports", "frmLoomsWorkerTakaWiseTotalsReports", ""},
        {"mnuDailyProductionReports", "frmLoomsDailyProductionReporys", ""},
        {"mnuLoomsWorkerCardReports", "frmLoomsWorkerCardReport", ""},
        {"mnuLoomsTakaRegisterReports", "frmLoomsTakaRegisterReport", ""},
        {"", "frmLoomsPatiaReport", "Command7"},
        {"", "frmLoomsTakaRegisterReport", "Command4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        if (*c.menu) {
            mdimain::Get().ChooseMenu(QString::fromLatin1(c.menu));
        } else {
            Form2::Get().Show();
            Click(Form2::Get(), c.pad);
        }
        const FormHooks* form = FindForm(QString::fromLatin1(c.form));
        ASSERT_TRUE(form);
        ASSERT_TRUE(form->isLoaded());
        const QSize size = form->get().sizeHint();
        EXPECT_LE(size.width(), 1024);
        EXPECT_LE(size.height(), 700);
        form->get().Unload();
    }
    EXPECT_TRUE(boxes->Shown().empty()) << boxes->Prompts().join(u'|').toStdString();

    const FormHooks* details = FindForm(QStringLiteral("frmLoomsPatiaDetailsReport"));
    ASSERT_TRUE(details);
    details->get().Show();
    EXPECT_TRUE(details->isLoaded());
    details->get().Unload();
}

} // namespace
