// A form's life: loaded once on first use, raised when shown again, unloaded unless it refuses.
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/FormMnemonics.h"
#include "support/FormDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class frmLife : public FormOf<frmLife>
{
public:
    frmLife() { setObjectName(QStringLiteral("frmLife")); }
    static inline int loads = 0;
    static inline int unloads = 0;
    static inline bool refuse = false;

protected:
    void Form_Load() override { ++loads; }
    void Form_QueryUnload(int& Cancel) override { Cancel = refuse ? 1 : 0; }
    void Form_Unload() override { ++unloads; }
};

class FormLife : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frmLife::loads = frmLife::unloads = 0;
        frmLife::refuse = false;
    }
    void TearDown() override
    {
        FormHost::DestroyAll();
        FormHost::SetMdiArea(nullptr);
        ProcessEvents();
    }
};

TEST_F(FormLife, LoadsOnFirstUseAndAgainOnlyAfterUnload)
{
    EXPECT_FALSE(frmLife::IsLoaded());
    frmLife& first = frmLife::Get();
    first.Show();
    frmLife::Get().Show();
    EXPECT_EQ(frmLife::loads, 1);
    EXPECT_EQ(&frmLife::Get(), &first);

    frmLife::refuse = true;
    EXPECT_FALSE(first.Unload());
    EXPECT_TRUE(frmLife::IsLoaded());
    EXPECT_EQ(frmLife::unloads, 0);

    frmLife::refuse = false;
    EXPECT_TRUE(first.Unload());
    EXPECT_FALSE(frmLife::IsLoaded());
    EXPECT_EQ(frmLife::unloads, 1);

    frmLife::Get();
    EXPECT_EQ(frmLife::loads, 2);
    EXPECT_EQ(FormHost::LoadedForms().size(), 1u);
}

TEST_F(FormLife, LivesInAChildWindowOfTheMainWindow)
{
    QMdiArea area;
    area.resize(600, 400);
    area.show();
    FormHost::SetMdiArea(&area);
    EXPECT_EQ(FormHost::InnerSize(), QSize(600 * 15, 400 * 15));

    frmLife& form = frmLife::Get();
    ASSERT_NE(form.SubWindow(), nullptr);
    EXPECT_FALSE(form.SubWindow()->isVisible());
    form.Show();
    EXPECT_TRUE(form.SubWindow()->isVisible());
    form.Move(1500, 750);
    EXPECT_EQ(form.SubWindow()->pos(), QPoint(100, 50));
    EXPECT_EQ(form.Left(), 1500);

    // Closing the child window is unloading the form, which may refuse.
    frmLife::refuse = true;
    form.SubWindow()->close();
    EXPECT_TRUE(frmLife::IsLoaded());
    frmLife::refuse = false;
    form.SubWindow()->close();
    EXPECT_FALSE(frmLife::IsLoaded());
    EXPECT_EQ(frmLife::unloads, 1);
    ProcessEvents();
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

// A form in the main window is typed into and focused like any other.
class frmTyped : public FormOf<frmTyped>
{
public:
    QLineEdit* txtCode = new QLineEdit(this);
    QLineEdit* txtName = new QLineEdit(this);
    int activations = 0;
    QStringList log;

    frmTyped()
    {
        setObjectName(QStringLiteral("frmTyped"));
        auto* layout = new QVBoxLayout(this);
        txtCode->setObjectName(QStringLiteral("txtCode"));
        txtName->setObjectName(QStringLiteral("txtName"));
        layout->addWidget(txtCode);
        layout->addWidget(txtName);
        On(txtName).GotFocus([this] { log << "txtName got"; });
        On(txtCode).LostFocus([this] { log << "txtCode lost"; });
    }

protected:
    void Form_Activate() override { ++activations; }
};

TEST_F(FormLife, AChildWindowFormIsDrivenByTheKeyboard)
{
    QMainWindow mdimain;
    auto* area = new QMdiArea(&mdimain);
    mdimain.setCentralWidget(area);
    mdimain.resize(800, 600);
    mdimain.show();
    FormHost::SetMdiArea(area);

    frmTyped& form = frmTyped::Get();
    form.Show();
    EXPECT_EQ(form.activations, 1);
    Type(form, "txtCode", "12");
    Type(form, "txtName", "ABC");
    EXPECT_EQ(form.txtCode->text(), "12");
    EXPECT_EQ(form.txtName->text(), "ABC");
    EXPECT_EQ(FocusedName(), "txtName");
    EXPECT_EQ(form.log, (QStringList{"txtCode lost", "txtName got"}));

    // Another child window taking over and giving back is no focus change inside the form.
    frmLife::Get().Show();
    form.Show();
    EXPECT_EQ(form.activations, 2);
    EXPECT_EQ(form.log, (QStringList{"txtCode lost", "txtName got"}));
    EXPECT_EQ(FocusedName(), "txtName");
}

// A form with a button of the same mnemonic as a menu of the main window.
class frmWithRun : public FormOf<frmWithRun>
{
public:
    QLineEdit* txtFrom = new QLineEdit(this);
    QPushButton* cmdReport = new QPushButton(QStringLiteral("&Reports"), this);
    int runs = 0;

    frmWithRun()
    {
        setObjectName(QStringLiteral("frmWithRun"));
        auto* layout = new QVBoxLayout(this);
        txtFrom->setObjectName(QStringLiteral("txtFrom"));
        layout->addWidget(txtFrom);
        layout->addWidget(cmdReport);
        On(cmdReport).Click([this] { ++runs; });
    }
};

// Alt+R in a report form runs the form's "&Reports", not the main window's menu of that letter;
// a letter the form has no button for still opens the menu.
TEST_F(FormLife, TheFormsOwnMnemonicGoesBeforeTheMainWindowsMenu)
{
    QMainWindow mdimain;
    QMenu* reports = mdimain.menuBar()->addMenu(QStringLiteral("&Reports"));
    reports->addAction(QStringLiteral("Ledger"));
    QMenu* masters = mdimain.menuBar()->addMenu(QStringLiteral("&Masters"));
    masters->addAction(QStringLiteral("Accounts"));
    auto* area = new QMdiArea(&mdimain);
    mdimain.setCentralWidget(area);
    mdimain.resize(800, 600);
    mdimain.show();
    FormHost::SetMdiArea(area);

    frmWithRun& form = frmWithRun::Get();
    form.Show();
    form.txtFrom->setFocus();
    ProcessEvents();
    QTest::keyClick(form.txtFrom, Qt::Key_R, Qt::AltModifier);
    ProcessEvents();
    EXPECT_EQ(form.runs, 1);
    EXPECT_FALSE(reports->isVisible());

    form.cmdReport->setEnabled(false);
    form.txtFrom->setFocus();
    QTest::keyClick(form.txtFrom, Qt::Key_M, Qt::AltModifier);
    ProcessEvents();
    EXPECT_EQ(form.runs, 1);
    EXPECT_EQ(mdimain.menuBar()->activeAction(), masters->menuAction());
}

// A form that gives one letter to several controls, as the sale form and Company Setting do: a
// tick box and a button at the form's own level, a frame of password buttons inside a tab.
class frmSharedLetters : public FormOf<frmSharedLetters>
{
public:
    QLineEdit* txtName = new QLineEdit(this);
    QCheckBox* chkPrnName = new QCheckBox(QStringLiteral("&Party Name"), this);
    QPushButton* cmdInvoice = new QPushButton(QStringLiteral("&Print"), this);
    QTabWidget* SSTab1 = new QTabWidget(this);
    QPushButton* cmdChange = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton* Command1 = new QPushButton(QStringLiteral("&Close"), this);
    int prints = 0, changes = 0, closes = 0;

    frmSharedLetters()
    {
        setObjectName(QStringLiteral("frmSharedLetters"));
        auto* layout = new QVBoxLayout(this);
        auto* first = new QWidget;
        auto* passwords = new QWidget;
        auto* frame = new QGroupBox(QStringLiteral("Read/Write"), passwords);
        auto* inFrame = new QVBoxLayout(frame);
        txtPassword = new QLineEdit(frame);
        txtPassword->setObjectName(QStringLiteral("txtPassword"));
        cmdChange = new QPushButton(QStringLiteral("&Change Password"), frame);
        inFrame->addWidget(txtPassword);
        inFrame->addWidget(cmdChange);
        (new QVBoxLayout(passwords))->addWidget(frame);
        SSTab1->addTab(first, QStringLiteral("Company"));
        SSTab1->addTab(passwords, QStringLiteral("&Security"));
        txtName->setObjectName(QStringLiteral("txtName"));
        chkPrnName->setChecked(true);
        for (QWidget* w :
             std::initializer_list<QWidget*>{txtName, chkPrnName, cmdInvoice, SSTab1, Command1})
            layout->addWidget(w);
        On(cmdInvoice).Click([this] { ++prints; });
        On(cmdChange).Click([this] { ++changes; });
        On(Command1).Click([this] { ++closes; });
    }
};

// A shared letter presses none of its controls: Alt+P moves the focus to the tick box and then to
// "&Print", round to the tick box again, and neither prints nor unticks. Named for the letter, a
// tick box is passed over and "&Print" prints. Alt+S, the tab's alone, opens it with the focus in
// its first box; there Alt+C moves to "&Change Password" and presses it not, until the form names
// its "&Close", which then closes.
TEST_F(FormLife, ASharedLetterMovesTheFocusUnlessTheFormNamesItsButton)
{
    QMainWindow mdimain;
    mdimain.menuBar()->addMenu(QStringLiteral("&Companys"))->addAction(QStringLiteral("Open"));
    mdimain.menuBar()->addMenu(QStringLiteral("&Print Setup"))->addAction(QStringLiteral("A4"));
    auto* area = new QMdiArea(&mdimain);
    mdimain.setCentralWidget(area);
    mdimain.resize(800, 600);
    mdimain.show();
    FormHost::SetMdiArea(area);

    frmSharedLetters& form = frmSharedLetters::Get();
    form.Show();
    Focus(form, QStringLiteral("txtName"));
    QStringList reached;
    for (int i = 0; i < 3; ++i) {
        Press(Qt::Key_P, Qt::AltModifier);
        reached << QApplication::focusWidget()->metaObject()->className();
    }
    EXPECT_EQ(reached, (QStringList{"QCheckBox", "QPushButton", "QCheckBox"}));
    EXPECT_EQ(form.prints, 0);
    EXPECT_TRUE(form.chkPrnName->isChecked());
    TakesItsLetterFirst(*form.chkPrnName);
    Press(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(form.prints, 0);
    EXPECT_TRUE(form.chkPrnName->isChecked());
    TakesItsLetterFirst(*form.cmdInvoice);
    Press(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(form.prints, 1);
    EXPECT_TRUE(form.chkPrnName->isChecked());
    EXPECT_EQ(mdimain.menuBar()->activeAction(), nullptr);

    Press(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(form.SSTab1->currentIndex(), 1);
    EXPECT_EQ(FocusedName(), QStringLiteral("txtPassword"));
    Press(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.cmdChange);
    EXPECT_EQ(form.closes + form.changes, 0);
    TakesItsLetterFirst(*form.Command1);
    Press(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(form.closes, 1);
    EXPECT_EQ(form.changes, 0);
    EXPECT_EQ(mdimain.menuBar()->activeAction(), nullptr);
    FormHost::SetMdiArea(nullptr);
}

} // namespace
