// Every box of every form that takes a rate (a price per unit, a labour cost per metre, taka or
// beam: a box named ...Rate or ...LabourCost) keeps the three decimals a rate keeps, and what the
// user typed beyond them is kept or refused aloud. The boxes are found, not listed: each form of
// the directory is opened as a user opens it, on every page of its tabs; into each such box a user
// can type, 0.333 is typed and the box left by Tab: it must still hold 0.333 (not 0.33, which
// would pay 25.47 m 8.41 where 0.333 pays 8.48), said or not. Then 0.3335 is typed and the box
// left: it must either say why it refuses it or keep it as typed, never turn it into 0.334 or
// 0.33 without a word.
#include "GridWalkFixture.h"

#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "shell/helpers/NumberFormat.h"
#include "support/FormDriver.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// True when the box takes a rate, by its name. The attendance's rate is a day's pay, an amount
// kept to the paisa as the employee master keeps it.
bool NamedAsARateBox(const QLineEdit& box, const QString& form)
{
    static const QRegularExpression rate(QStringLiteral("(Rate|LabourCost)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    if (form == QLatin1String("frmAttendanceEntry"))
        return false;
    return rate.match(box.objectName()).hasMatch() &&
           box.objectName() != QLatin1String("txtGridTextBox") &&
           !qobject_cast<QAbstractSpinBox*>(box.parentWidget()) &&
           !qobject_cast<QComboBox*>(box.parentWidget());
}

class RateBoxesWalk : public GridWalkFixture
{
protected:
    // Every box shown, counted; questions take their first button, input boxes are cancelled,
    // dialogs closed and pop-up menus left, so that nothing is saved or printed.
    void SetUp() override
    {
        GridWalkFixture::SetUp();
        previousBoxes_ = SetBoxHandler([this](const ShownBox& box) {
            ++shown_;
            if (box.isInput)
                return BoxAnswer{vbCancel, {}, true};
            return BoxAnswer{BoxResults(box.buttons).first, {}, false};
        });
        previousModals_ = SetModalHandler([](QDialog& dialog) { dialog.reject(); });
        previousPopups_ = SetPopupHandler([](QMenu&) { return static_cast<QAction*>(nullptr); });
    }
    void TearDown() override
    {
        SetBoxHandler(previousBoxes_);
        SetModalHandler(previousModals_);
        SetPopupHandler(previousPopups_);
        GridWalkFixture::TearDown();
    }

    // The text typed over the box and the box left by Tab: what it holds then, and whether a
    // message was shown.
    std::pair<QString, bool> TypeAndLeave(Form& form, QLineEdit& box, const QString& text)
    {
        Retype(form, box.objectName(), text);
        const int before = shown_;
        Press(Qt::Key_Tab);
        ProcessEvents();
        return {box.text().trimmed(), shown_ != before};
    }

    // What is wrong with the form's rate boxes, each fault under the form's and the box's names;
    // the boxes checked are added to `walked`.
    QStringList CheckForm(const QString& name, QStringList& walked)
    {
        QStringList faults;
        Form* opened = OpenAndSettle(name);
        if (!opened)
            return faults;
        const QPointer<Form> form = opened;
        const int pages = std::max(PageCount(*form), 1);
        for (int page = 0; page < pages && form; ++page) {
            ShowPage(*form, page);
            for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
                if (!form)
                    break;
                const QPointer<QLineEdit> rate = box;
                if (!NamedAsARateBox(*box, name) || !box->isVisible() || !box->isEnabled() ||
                    box->isReadOnly())
                    continue;
                const QString where = name + u' ' + box->objectName();
                if (walked.contains(where))
                    continue;
                walked << where;
                const auto [kept, saidKept] = TypeAndLeave(*form, *box, QStringLiteral("0.333"));
                if (!form || !rate)
                    break;
                if (ValueOfText(kept) != 0.333)
                    faults << QStringLiteral("%1: 0.333 typed reads \"%2\"").arg(where, kept);
                const auto [finer, said] = TypeAndLeave(*form, *box, QStringLiteral("0.3335"));
                if (!form || !rate)
                    break;
                if (!said && ValueOfText(finer) != 0.3335)
                    faults << QStringLiteral("%1: 0.3335 typed reads \"%2\" without a word")
                                  .arg(where, finer);
                // Whatever was typed taken out again, so that leaving the form asks nothing.
                Retype(*form, box->objectName(), QStringLiteral("0"));
            }
        }
        if (form)
            CloseForm(form, name);
        FormHost::DestroyAll();
        ProcessEvents();
        return faults;
    }

private:
    int shown_ = 0;
    BoxHandler previousBoxes_;
    ModalHandler previousModals_;
    PopupHandler previousPopups_;
};

TEST_F(RateBoxesWalk, EveryRateBoxKeepsThreeDecimalsAndKeepsOrRefusesAFourthAloud)
{
    QStringList walked, faults;
    for (const QString& name : FormsToWalk()) {
        SCOPED_TRACE(name.toStdString());
        try {
            faults << CheckForm(name, walked);
        } catch (const std::exception& e) {
            faults << name + QStringLiteral(": ") + QString::fromStdString(e.what());
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
    // The walk reaches the boxes known to take a rate: an item's prices and labour costs, a
    // party's agreed rates, a loom's and a beam's rates.
    for (const char* known :
         {"frmItemMaster txtSalRate", "frmItemMaster txtMasterLabourCost",
          "frmAccItemRateMaster txtPurchaseRate", "frmLoomsLoomsMaster txtWorkerRate",
          "frmLoomsBeamEntry txtWarperRate"})
        EXPECT_TRUE(walked.contains(QString::fromLatin1(known)))
            << known << "\nwalked:\n"
            << walked.join(u'\n').toStdString();
}

} // namespace
