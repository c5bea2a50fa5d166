// The beam entry typed by keys in the main window: what a grey picked from its list proposes is
// what the typist types over.
#include "MainWindowFixture.h"

#include "platform/db/Connection.h"
#include "platform/ui/Form.h"
#include "shell/globals/Connections.h"
#include "support/FormDriver.h"
#include "support/PickList.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

class BeamEntryByKeys : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        LogIn();
        CompanyConnection->Execute(
            QStringLiteral("insert into tbl_ItemMaster (Code, Name, Ends, Width, Takafixmtrs, "
                           "WarperLabourCost) values (12, 'PLAIN GREY', 0, 0, 100, 0), "
                           "(10, 'GREY 60', 4000, 48, 120, 1.5)"));
    }
};

// The grey's Ends go into the box the focus arrives in: a 0 is emptied and a proposed number
// selected, so that the 4800 typed is the beam's ends either way.
TEST_F(BeamEntryByKeys, TheEndsTypedAfterTheGreyPickTakeThePlaceOfWhatItProposes)
{
    Form* form = OpenAsAUserDoes(QStringLiteral("frmLoomsBeamEntry"));
    ASSERT_NE(form, nullptr);
    Settle(form);
    Activate(*form);
    auto& ends = Control<QLineEdit>(*form, QStringLiteral("txtEnds"));
    for (const char* grey : {"PLAIN GREY", "GREY 60"}) {
        SCOPED_TRACE(grey);
        Focus(*form, QStringLiteral("cmdGetItemNameForGrey"));
        Press(Qt::Key_Space);
        PickFromHelp(QString::fromLatin1(grey));
        ASSERT_EQ(FocusedName(), QStringLiteral("txtEnds"));
        TypeKeys(QStringLiteral("4800"));
        EXPECT_EQ(ends.text(), QStringLiteral("4800"));
        Press(Qt::Key_Return);
        EXPECT_EQ(FocusedName(), QStringLiteral("txtTakas"));
        EXPECT_EQ(ends.text(), QStringLiteral("4800"));
    }
}

} // namespace
