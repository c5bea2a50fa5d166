// The screen check itself finds each kind of text a user cannot read: a name cut to its tail in a
// display box, grey text on silver, a disabled button still painted in the current control's
// colour, a line grid showing two lines; and a shaded display box and a disabled button that had
// the focus are read as they should be.
#include "ScreenCheck.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"
#include "support/FormDriver.h"

#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class frmShown : public FormOf<frmShown>
{
public:
    QLineEdit* txtName = new QLineEdit(this);
    QPushButton* cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    FlexGrid* grdLines = new FlexGrid(this);

    frmShown()
    {
        setObjectName(QStringLiteral("frmShown"));
        auto* layout = new QVBoxLayout(this);
        txtName->setObjectName(QStringLiteral("txtName"));
        cmdSave->setObjectName(QStringLiteral("cmdSave"));
        grdLines->setObjectName(QStringLiteral("grdLines"));
        txtName->setFixedWidth(200);
        grdLines->SetRows(11);
        grdLines->SetCols(2);
        grdLines->SetFixedRows(1);
        grdLines->setFixedHeight(grdLines->rowHeight(0) * 8);
        layout->addWidget(txtName);
        layout->addWidget(cmdSave);
        layout->addWidget(grdLines);
    }
};

class ScreenCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        area = new QMdiArea(&mainWindow);
        mainWindow.setCentralWidget(area);
        mainWindow.resize(1024, 768);
        mainWindow.show();
        FormHost::SetMdiArea(area);
        frmShown::Get().Show();
        ProcessEvents();
    }
    void TearDown() override
    {
        FormHost::DestroyAll();
        FormHost::SetMdiArea(nullptr);
        ProcessEvents();
    }
    static QString Faults() { return FaultsOnScreen(frmShown::Get()).join(u'\n'); }

    QMainWindow mainWindow;
    QMdiArea* area = nullptr;
};

TEST_F(ScreenCheck, FindsEachKindOfUnreadableText)
{
    frmShown& form = frmShown::Get();
    ASSERT_EQ(Faults(), QString());

    // A display box too narrow for the name it shows.
    form.txtName->setEnabled(false);
    form.txtName->setText(QStringLiteral("KRISHNA YARN TRADERS AND COMMISSION AGENTS LTD"));
    EXPECT_TRUE(Faults().contains(QStringLiteral("txtName shows 200 of the")))
        << Faults().toStdString();
    form.txtName->setText(QStringLiteral("SHORT NAME"));
    EXPECT_EQ(Faults(), QString());

    // The style's grey text on a silver box.
    QPalette silver = form.txtName->palette();
    silver.setColor(QPalette::Base, QColor(192, 192, 192));
    silver.setColor(QPalette::Disabled, QPalette::Text, QColor(170, 170, 170));
    form.txtName->setPalette(silver);
    EXPECT_TRUE(Faults().contains(QStringLiteral("txtName shows its text")))
        << Faults().toStdString();
    // Shaded through the program's own colour helper, it reads.
    form.txtName->setPalette(QPalette());
    SetBackColor(*form.txtName, QColor(192, 192, 192));
    EXPECT_EQ(Faults(), QString());

    // A disabled button painted green by hand hides its caption; one that had the focus and was
    // then disabled looks disabled.
    QPalette green = form.cmdSave->palette();
    green.setColor(QPalette::Button, FocusColour);
    green.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(190, 255, 190));
    form.cmdSave->setPalette(green);
    form.cmdSave->setEnabled(false);
    EXPECT_TRUE(Faults().contains(QStringLiteral("cmdSave shows its text")))
        << Faults().toStdString();
    form.cmdSave->setPalette(QPalette());
    form.cmdSave->setEnabled(true);
    SetBackColor(*form.cmdSave, FocusColour);
    EXPECT_EQ(BackColor(*form.cmdSave), FocusColour);
    form.cmdSave->setEnabled(false);
    EXPECT_EQ(Faults(), QString());
    EXPECT_EQ(BackColor(*form.cmdSave), FocusColour); // back to green when enabled again

    // A line grid two lines high.
    form.grdLines->setFixedHeight(form.grdLines->rowHeight(0) * 3 + 4);
    ProcessEvents();
    EXPECT_TRUE(Faults().contains(QStringLiteral("grdLines shows 2 lines")))
        << Faults().toStdString();
    form.grdLines->setFixedHeight(form.grdLines->rowHeight(0) * 8);

    // A grid title wider than its column, and a button neither Tab nor a letter reaches.
    form.grdLines->SetTextMatrix(0, 1, QStringLiteral("ReconciledDate"));
    form.grdLines->setColumnWidth(1, 20);
    EXPECT_TRUE(Faults().contains(QStringLiteral("shows its title \"ReconciledDate\"")))
        << Faults().toStdString();
    form.grdLines->SetColWidth(1, 1500);
    // A title of two words in a column as wide as its longer word, two lines high: shown whole.
    form.grdLines->SetTextMatrix(0, 1, QStringLiteral("Emp. Type"));
    form.grdLines->SetRowHeight(0, 570);
    form.grdLines->setColumnWidth(1, 10);
    form.grdLines->SetColWidth(1, form.grdLines->ColWidth(1));
    ProcessEvents();
    EXPECT_FALSE(Faults().contains(QStringLiteral("\"Emp. Type\""))) << Faults().toStdString();
    form.grdLines->SetColWidth(1, 1500);
    form.cmdSave->setEnabled(true);
    form.cmdSave->setText(QStringLiteral("Save"));
    form.cmdSave->setFocusPolicy(Qt::NoFocus);
    ProcessEvents();
    EXPECT_TRUE(Faults().contains(QStringLiteral("cmdSave cannot be reached from the keyboard")))
        << Faults().toStdString();
}

// A figure the user must read: in exponent form anywhere the form shows text, cut by the room of
// its label, or in a grid column that ends beyond the grid's visible edge. Codes that merely hold
// an "E" between digits are not figures in exponent form.
TEST_F(ScreenCheck, FindsFiguresInExponentFormOrCut)
{
    frmShown& form = frmShown::Get();
    auto* panel = new QLabel(&form);
    panel->setObjectName(QStringLiteral("StatusBar1(2)"));
    form.layout()->addWidget(panel);
    panel->setFixedWidth(143);
    panel->setText(QStringLiteral("Opening. Bal. :  1e+05"));
    ProcessEvents();
    EXPECT_TRUE(Faults().contains(QStringLiteral("StatusBar1(2) shows \"1e+05\" in exponent form")))
        << Faults().toStdString();
    panel->setText(QStringLiteral("Opening. Bal. :  -118770.00"));
    EXPECT_TRUE(Faults().contains(QStringLiteral("StatusBar1(2) shows 143 of the")))
        << Faults().toStdString();
    panel->setText(QStringLiteral("Carton GC1E5"));
    EXPECT_EQ(Faults(), QString());

    form.grdLines->SetTextMatrix(2, 1, QStringLiteral("2E+06"));
    EXPECT_TRUE(Faults().contains(QStringLiteral("grdLines (2, 1) shows \"2E+06\" in exponent")))
        << Faults().toStdString();
    form.grdLines->SetTextMatrix(2, 1, QStringLiteral("2000000.00"));
    form.txtName->setText(QStringLiteral("1.23457e+06"));
    EXPECT_TRUE(Faults().contains(QStringLiteral("txtName shows \"1.23457e+06\"")))
        << Faults().toStdString();
    form.txtName->clear();
    EXPECT_EQ(Faults(), QString());

    // Columns wider than the grid shows: the last ends beyond its edge.
    form.grdLines->SetTextMatrix(0, 1, QStringLiteral("Amount"));
    form.grdLines->setFixedWidth(200);
    form.grdLines->SetColWidth(1, 4000);
    ProcessEvents();
    EXPECT_TRUE(Faults().contains(
        QStringLiteral("grdLines: its column 1 \"Amount\" ends beyond the grid's visible edge")))
        << Faults().toStdString();
}

// A message box is wide enough to show its whole title beside the window's buttons.
TEST(MessageBoxTitle, IsNeverCut)
{
    const BoxHandler noScript = SetBoxHandler({});
    int titleRoom = 0;
    int textWidth = 0;
    const ModalHandler old = SetModalHandler([&](QDialog& dialog) {
        titleRoom = dialog.width();
        textWidth = dialog.fontMetrics().horizontalAdvance(dialog.windowTitle());
        dialog.accept();
    });
    MsgBox(QStringLiteral("Ok"), vbYesNo + vbQuestion, QStringLiteral("Update Current Record"));
    SetModalHandler(old);
    SetBoxHandler(noScript);
    EXPECT_GE(titleRoom, textWidth + 100);
}

// So is an input box ("Enter Value :" of the attendance grid, titled "Attendance Entry").
TEST(InputBoxTitle, IsNeverCut)
{
    const BoxHandler noScript = SetBoxHandler({});
    int titleRoom = 0;
    int textWidth = 0;
    const ModalHandler old = SetModalHandler([&](QDialog& dialog) {
        dialog.adjustSize();
        titleRoom = dialog.width();
        textWidth = dialog.fontMetrics().horizontalAdvance(dialog.windowTitle());
        dialog.reject();
    });
    EXPECT_EQ(InputBox(QStringLiteral("Enter Value :"), QStringLiteral("Attendance Entry")),
              QString());
    SetModalHandler(old);
    SetBoxHandler(noScript);
    EXPECT_GE(titleRoom, textWidth + 100);
}

} // namespace
