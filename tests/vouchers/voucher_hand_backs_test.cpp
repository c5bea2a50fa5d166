// The voucher forms' narration lists and the party list's Enter, driven through the pick-list
// dialog from their buttons: a narration replaces the box's text with the caret after it, and Enter
// on the empty search box of the cheque book's party list moves on to the bank.
#include "CashBankFixture.h"

#include "platform/db/Connection.h"
#include "platform/ui/FormHost.h"
#include "shell/globals/Company.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/frmHelp.h"
#include "support/BoxScript.h"
#include "support/FormDriver.h"
#include "support/PickList.h"
#include "vouchers/frmCashBankEntry.h"
#include "vouchers/frmJournalEntry.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

class VoucherHandBacks : public CashBankFixture
{
protected:
    void SetUp() override
    {
        CashBankFixture::SetUp();
        YearStartDate = QDate::currentDate().addMonths(-6);
        YearEndDate = QDate::currentDate().addMonths(6);
        boxes = std::make_unique<BoxScript>();
        Db().Execute(QStringLiteral("insert into tbl_NarrationMaster (Code, Name) values "
                                    "(1, 'BEING CASH RECEIVED'), (2, 'BY CHEQUE')"));
    }
    void TearDown() override
    {
        FormHost::DestroyAll();
        ProcessEvents();
        boxes.reset();
        CashBankFixture::TearDown();
    }

    frmCashBankEntry& OpenBook(const char* book)
    {
        CashBankBook = QString::fromLatin1(book);
        frmCashBankEntry& form = frmCashBankEntry::Get();
        form.Show();
        Activate(form);
        return form;
    }

    // The control of the form that has (or gets back) the focus.
    static QString FocusIn(QWidget& form)
    {
        return form.focusWidget() ? form.focusWidget()->objectName() : QString();
    }

    std::unique_ptr<BoxScript> boxes;
};

TEST_F(VoucherHandBacks, ANarrationReplacesTheCashVouchersRemarksWithTheCaretAtItsEnd)
{
    frmCashBankEntry& form = OpenBook("CashReceipts");
    form.txtDiscr->setPlainText(QStringLiteral("TYPED BEFORE"));
    Click(form, QStringLiteral("cmdNarration"));
    PickFromHelp(QStringLiteral("BEING"));
    EXPECT_FALSE(frmHelp::IsLoaded());
    EXPECT_EQ(form.txtDiscr->toPlainText(), QStringLiteral("BEING CASH RECEIVED"));
    EXPECT_EQ(form.txtDiscr->textCursor().position(), 19);
    EXPECT_EQ(FocusIn(form), QStringLiteral("txtDiscr"));

    // Enter on the empty search box leaves the remarks as they are.
    Click(form, QStringLiteral("cmdNarration"));
    SkipInHelp();
    EXPECT_FALSE(frmHelp::IsLoaded());
    EXPECT_EQ(form.txtDiscr->toPlainText(), QStringLiteral("BEING CASH RECEIVED"));
}

TEST_F(VoucherHandBacks, EnterOnTheChequeBooksPartyListMovesOnToTheBank)
{
    frmCashBankEntry& form = OpenBook("ChequeBook");
    Click(form, QStringLiteral("cmdGetRecName"));
    SkipInHelp();
    EXPECT_FALSE(frmHelp::IsLoaded());
    EXPECT_TRUE(Control<QLineEdit>(form, QStringLiteral("txtRecCode")).text().isEmpty());
    EXPECT_EQ(FocusIn(form), QStringLiteral("cmdGetPaidName"));
}

// The journal's two narration lists write their box and leave the focus on the button.
TEST_F(VoucherHandBacks, TheJournalsNarrationsFillTheirBoxes)
{
    struct Case
    {
        const char* button;
        const char* box;
    };
    for (const Case& c :
         {Case{"cmdNarrationDescription", "txtDiscr"}, Case{"cmdNarrationVBNo", "txtVBNo"}}) {
        SCOPED_TRACE(c.button);
        frmJournalEntry& form = frmJournalEntry::Get();
        form.Show();
        Activate(form);
        auto& box = Control<QLineEdit>(form, QString::fromLatin1(c.box));
        box.setText(QStringLiteral("OLD"));
        Click(form, QString::fromLatin1(c.button));
        PickFromHelp(QStringLiteral("BY"));
        EXPECT_EQ(box.text(), QStringLiteral("BY CHEQUE"));
        EXPECT_EQ(box.cursorPosition(), 9);
        EXPECT_EQ(FocusIn(form), QString::fromLatin1(c.button));
        Click(form, QString::fromLatin1(c.button));
        SkipInHelp();
        EXPECT_EQ(box.text(), QStringLiteral("BY CHEQUE"));
        form.UnloadWithoutAsking();
    }
}

} // namespace
