// A name of the longest a master takes, in realistic words, read whole where a form shows it: the
// name box of each code-and-name master as it is typed and once saved and shown again, and the
// company pick list's columns, dates and all, without moving a scroll bar.
#include "MainWindowFixture.h"

#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "shell/globals/Connections.h"
#include "shell/helpers/NameBox.h"
#include "shell/lookup/frmHelp.h"
#include "support/FormDriver.h"
#include "support/PaintedText.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Names of kNameLength letters, of the long words real names have, the last two told apart only
// by their last word.
const char* const kLongNames[] = {
    "SHANKARRAO DHARMAVARAM ICHALKARANJI MENDING WOMENS",
    "RAMESHBHAI SHANKARRAO PATEL ICHALKARANJI SURAT ONE",
    "RAMESHBHAI SHANKARRAO PATEL ICHALKARANJI SURAT TWO",
};

class WholeNames : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        LogIn();
    }
};

TEST_F(WholeNames, ACodeAndNameMasterShowsAWholeNameTypedAndSaved)
{
    for (const char* master : {"frmDeptMaster", "frmEmployeeTypeMaster"}) {
        Form* form = OpenAsAUserDoes(QString::fromLatin1(master));
        ASSERT_TRUE(form) << master;
        auto& box = Control<QLineEdit>(*form, QStringLiteral("txtName"));
        for (const char* name : kLongNames) {
            SCOPED_TRACE(std::string(master) + " " + name);
            ASSERT_EQ(QString::fromLatin1(name).size(), kNameLength);
            auto& save = Control<QPushButton>(*form, QStringLiteral("cmd(1)"));
            if (!save.isEnabled())
                Click(*form, QStringLiteral("cmd(0)"));
            Type(*form, QStringLiteral("txtName"), QString::fromLatin1(name));
            EXPECT_TRUE(DrawsItsTextWhole(box)) << "typed, " << box.width() << " px";
            Click(*form, QStringLiteral("cmd(1)"));
            EXPECT_EQ(box.text(), QString::fromLatin1(name));
            EXPECT_TRUE(DrawsItsTextWhole(box)) << "saved, " << box.width() << " px";
        }
        form->Unload();
    }
}

TEST_F(WholeNames, TheLastYearsCompanyPickListShowsEveryColumnWhole)
{
    // The company's name the longest a name may be, and a second company of another year.
    CompanyListConnection->Execute(QStringLiteral("UPDATE CompanyMaster SET CompanyName = ?"),
                                   {QString::fromLatin1(kLongNames[0])});
    Form* form = OpenAsAUserDoes(QStringLiteral("frmCallOpeningBalFromLastYear"));
    ASSERT_TRUE(form);
    Click(*form, QStringLiteral("cmdGetPreviousCompanyDetails"));
    ASSERT_TRUE(frmHelp::IsLoaded());
    frmHelp& help = frmHelp::Get();
    Settle(&help);
    FlexGrid& grid = Control<FlexGrid>(help, QStringLiteral("MSHFlexGrid1"));
    ASSERT_GT(grid.Rows(), 1);
    EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0)
        << "columns " << grid.ColumnsWidth() << " px in a grid of " << grid.width() << " px";
    const QString toDate = grid.TextMatrix(1, 3);
    ASSERT_FALSE(toDate.isEmpty());
    const QStringList lines =
        PaintedLinesIn(PaintedTexts(grid), QRectF(grid.viewport()->geometry()));
    EXPECT_TRUE(lines.join(u'\n').contains(toDate)) << lines.join(u'\n').toStdString();
    help.Unload();
}

} // namespace
