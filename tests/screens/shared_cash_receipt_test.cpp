// The cash receipt the screen tests share (MainWindowFixture::SaveACashReceipt) is one the cash
// receipt form could have made: the form shows it with its party and amount, and an update that
// changes nothing stores the same rows again.
#include "MainWindowFixture.h"

#include "platform/db/Connection.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "shell/globals/Connections.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/mdimain.h"
#include "support/CompanyFixture.h"
#include "support/FormDriver.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

class SharedCashReceipt : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        LogIn();
    }

    // The receipt's rows as stored, every column, in the order the form reads them.
    static QList<QVariantMap> StoredRows()
    {
        return ReadRows(*CompanyConnection,
                        QStringLiteral("select * from tbl_TrnMan where Type = 'CIR' "
                                       "order by SrNo, TrnSrno, rowid"));
    }

    static QString Box(Form& form, const char* name)
    {
        return Control<QLineEdit>(form, QString::fromLatin1(name)).text();
    }
};

TEST_F(SharedCashReceipt, TheCashFormShowsItAndAnUnchangedUpdateStoresItAgain)
{
    SaveASaleBill(); // the party RAMA TEXTILES (101)
    SaveACashReceipt();
    const QList<QVariantMap> stored = StoredRows();
    // As the form writes a receipt: the party credited first, then the cash debited.
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0]["AccCode"].toInt(), 101);
    EXPECT_EQ(stored[0]["RefAccCode"].toInt(), 1);
    EXPECT_EQ(stored[0]["Camt"].toDouble(), 500);
    EXPECT_EQ(stored[1]["AccCode"].toInt(), 1);
    EXPECT_EQ(stored[1]["Damt"].toDouble(), 500);

    mdimain::Get().ChooseMenu(QStringLiteral("mnuCashReceipts"));
    ProcessEvents();
    ASSERT_TRUE(FindForm(QStringLiteral("frmCashBankEntry"))->isLoaded());
    Form& form = FindForm(QStringLiteral("frmCashBankEntry"))->get();
    Settle(&form);
    Focus(form, QStringLiteral("cmd(0)")); // where the leaf puts it
    Press(Qt::Key_L, Qt::AltModifier);     // the last voucher
    ProcessEvents();
    const auto expectTheReceipt = [&] {
        EXPECT_EQ(Box(form, "txtSrNo"), QStringLiteral("1"));
        EXPECT_EQ(Box(form, "txtRecCode"), QStringLiteral("101"));
        EXPECT_EQ(Box(form, "txtRecName"), QStringLiteral("RAMA TEXTILES"));
        EXPECT_EQ(Box(form, "txtPaidCode"), QStringLiteral("1"));
        EXPECT_EQ(Box(form, "txtAmount"), QStringLiteral("500.00"));
        EXPECT_EQ(Box(form, "txtVBNo"), QStringLiteral("R-1"));
        EXPECT_EQ(Control<QPlainTextEdit>(form, QStringLiteral("txtDiscr")).toPlainText(),
                  QStringLiteral("ON ACCOUNT"));
    };
    expectTheReceipt();

    boxes->Answer(vbYes);
    Press(Qt::Key_U, Qt::AltModifier);
    ProcessEvents();
    EXPECT_EQ(boxes->Prompts(), QStringList{QStringLiteral("Are You Sure..?")});
    EXPECT_EQ(StoredRows(), stored);
    expectTheReceipt();
}

} // namespace
