// Every master and every entry of one row, one round trip through its keys: a value of its own
// typed into every box the user can type in (on every tab), the picks made from their lists, Save
// pressed; the stored row must hold each value, and the form, closed and opened again, must show
// each one on that record. A box that the save leaves out, or that the form does not load back,
// fails with its name.
#include "MastersFixture.h"

#include "platform/db/Connection.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "shell/globals/Company.h"
#include "shell/mainwindow/FormDirectory.h"
#include "support/PickList.h"

#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <map>

namespace {

struct Pick
{
    const char* button; // pressed by the space bar; opens the pick list
    const char* typed;  // the beginning of the row picked
};

struct Case
{
    const char* form;
    const char* table;
    std::vector<Pick> picks;
    // Values of the form's own rules (a number, a rate of at most 100); other boxes get one of the
    // walk's making.
    std::map<QString, QString> values;
    // Boxes that are not fields of the record (a tool's own box).
    QStringList notFields;
};

// The boxes a user types into: visible on the shown tab, enabled, writable, and not the inner box
// of a date picker.
QList<QWidget*> TypingBoxes(Form& form)
{
    QList<QWidget*> found;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&form) || !w->isEnabled() || w->objectName().isEmpty() ||
            w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (auto* line = qobject_cast<QLineEdit*>(w); line && !line->isReadOnly())
            found << w;
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(w); memo && !memo->isReadOnly())
            found << w;
    }
    return found;
}

QString TextOf(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    return qobject_cast<QPlainTextEdit*>(box)->toPlainText();
}

bool IsNumber(const QString& text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

// The shown or stored value is the typed one: the same number, or the same text without regard
// to case (name boxes upper-case what is typed).
bool Same(const QVariant& value, const QString& typed)
{
    if (IsNumber(typed)) {
        bool ok = false;
        const double shown = value.toString().trimmed().toDouble(&ok);
        return ok && qAbs(shown - typed.toDouble()) < 0.0005;
    }
    return value.toString().trimmed().compare(typed, Qt::CaseInsensitive) == 0;
}

void ShowTab(QTabWidget& tabs, int index)
{
    QTabBar* bar = tabs.tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    ProcessEvents();
}

class RecordRoundTrip : public MastersFixture
{
protected:
    int counter_ = 20; // every value typed in the walk is its own
    void SetUp() override
    {
        MastersFixture::SetUp();
        CompanyType = QStringLiteral("LOOMSJOBWORK");
        UserRights = QStringLiteral("Administrator");
        YearStartDate = QDate::currentDate().addDays(-100); // the entries' dates are today's
        YearEndDate = QDate::currentDate().addDays(200);
        Exec(QStringLiteral("insert into tbl_ItemGroupMaster (Code, Name) values (1, 'YARN')"));
        Exec(QStringLiteral("insert into tbl_ItemMaster (Code, Name, ItemGroupCode) values "
                            "(1, 'POLY 80', 1)"));
        Exec(QStringLiteral("insert into tbl_LoomsFirmMaster (Code, Name) values (1, 'UNIT ONE')"));
        Exec(QStringLiteral(
            "insert into tbl_LoomsShadeGroupMaster (Code, Name) values (1, 'PASTELS')"));
        Exec(
            QStringLiteral("insert into tbl_EmployeeTypeMaster (Code, Name) values (1, 'WEAVER')"));
        Exec(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode) values "
                            "(101, 'RAMA TEXTILES', 'SUNDRY DEBTORS')"));
    }

    // Types a value into every box of the shown tab that has none yet; the values typed, by box.
    void TypeEveryBox(Form& form, const Case& c, std::map<QString, QString>& typed)
    {
        for (QWidget* box : TypingBoxes(form)) {
            const QString name = box->objectName();
            if (typed.count(name) || c.notFields.contains(name))
                continue;
            if (auto* line = qobject_cast<QLineEdit*>(box); line && line->isReadOnly())
                continue; // worked out from the boxes typed before it
            const int n = ++counter_;
            QString value = c.values.count(name)    ? c.values.at(name)
                            : IsNumber(TextOf(box)) ? QString::number(n)
                                                    : QStringLiteral("RT%1").arg(n);
            Enter(form, name, value);
            if (!Same(TextOf(box), value)) { // a box of digits only
                value = QStringLiteral("9%1").arg(n);
                Enter(form, name, value);
            }
            typed[name] = value;
        }
    }

    static void Enter(Form& form, const QString& name, const QString& value)
    {
        Focus(form, name);
        QWidget* box = form.findChild<QWidget*>(name);
        Press(Qt::Key_End);
        for (qsizetype i = TextOf(box).size(); i > 0; --i)
            Press(Qt::Key_Backspace);
        TypeKeys(value);
    }

    // Every box, tab by tab.
    template <class Each> static void OnEveryTab(Form& form, Each each)
    {
        const QList<QTabWidget*> tabs = form.findChildren<QTabWidget*>();
        if (tabs.isEmpty()) {
            each();
            return;
        }
        for (QTabWidget* tab : tabs) {
            for (int i = 0; i < tab->count(); ++i) {
                if (!tab->isTabVisible(i) || !tab->isTabEnabled(i))
                    continue;
                ShowTab(*tab, i);
                each();
            }
        }
    }

    void ExpectEveryRoundTrip(const std::vector<Case>& cases)
    {
        QStringList faults;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.form);
            faults << RoundTrip(c);
            FormHost::DestroyAll();
            ProcessEvents();
        }
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }

    // The faults of one form's round trip.
    QStringList RoundTrip(const Case& c)
    {
        QStringList faults;
        const QString formName = QString::fromLatin1(c.form);
        const FormHooks* hooks = FindForm(formName);
        if (!hooks)
            return {formName + QStringLiteral(": not in the directory")};
        Form& form = hooks->get();
        form.Show();
        ProcessEvents();
        if (auto* add = form.findChild<QPushButton*>(QStringLiteral("cmd(0)")); add->isEnabled())
            Click(form, QStringLiteral("cmd(0)"));
        for (const Pick& pick : c.picks) {
            Focus(form, QString::fromLatin1(pick.button));
            Press(Qt::Key_Space);
            PickFromHelp(QString::fromLatin1(pick.typed));
        }
        std::map<QString, QString> typed;
        OnEveryTab(form, [&] { TypeEveryBox(form, c, typed); });
        const std::size_t before = boxes->Shown().size();
        Click(form, QStringLiteral("cmd(1)"));
        ProcessEvents();
        for (std::size_t i = before; i < boxes->Shown().size(); ++i)
            faults << formName + QStringLiteral(": Save said ") + boxes->Shown()[i].prompt;
        if (!faults.isEmpty())
            return faults;

        const QList<QVariantMap> rows =
            ReadRows(Db(), QStringLiteral("select * from %1 order by rowid desc limit 1")
                               .arg(QString::fromLatin1(c.table)));
        if (rows.isEmpty())
            return {formName + QStringLiteral(": nothing was stored")};
        for (const auto& [box, value] : typed) {
            bool stored = false;
            for (const QVariant& column : rows.front())
                stored = stored || Same(column, value);
            if (!stored)
                faults << formName + QStringLiteral(": ") + box + QStringLiteral(" (") + value +
                              QStringLiteral(") is not in the stored row");
        }

        // Closed and opened again, on the saved record: First, then Next until it is shown.
        form.UnloadWithoutAsking();
        ProcessEvents();
        Form& again = hooks->get();
        again.Show();
        ProcessEvents();
        const auto shows = [&] {
            for (const auto& [box, value] : typed) {
                QWidget* shown = again.findChild<QWidget*>(box);
                if (shown && shown->isVisibleTo(&again) && !Same(TextOf(shown), value))
                    return false;
            }
            return true;
        };
        auto* first = again.findChild<QPushButton*>(QStringLiteral("cmd(7)"));
        auto* next = again.findChild<QPushButton*>(QStringLiteral("cmd(4)"));
        if (first->isEnabled()) {
            Click(again, QStringLiteral("cmd(7)"));
        } else {
            // A form that opens on a new record: "Re&fresh" leaves it (Yes to "Want To Continue
            // Without Saving...?") for the first stored record.
            boxes->Answer(vbYes);
            Click(again, QStringLiteral("cmd(6)"));
        }
        bool found = false;
        for (int guard = 0; guard < 50 && !found; ++guard) {
            found = true;
            OnEveryTab(again, [&] { found = found && shows(); });
            if (found || !next->isEnabled())
                break;
            Click(again, QStringLiteral("cmd(4)"));
        }
        if (!found) {
            OnEveryTab(again, [&] {
                for (const auto& [box, value] : typed) {
                    QWidget* shown = again.findChild<QWidget*>(box);
                    if (shown && shown->isVisibleTo(&again) && !Same(TextOf(shown), value))
                        faults << formName + QStringLiteral(": ") + box +
                                      QStringLiteral(" shows \"") + TextOf(shown) +
                                      QStringLiteral("\" for \"") + value +
                                      QStringLiteral("\" when the record is opened again");
                }
            });
        }
        again.UnloadWithoutAsking();
        ProcessEvents();
        return faults;
    }
};

TEST_F(RecordRoundTrip, EveryBoxOfEveryMasterIsStoredAndShownAgain)
{
    // The grade master keeps its moves out of sight: its grade 1 is set aside, so that the saved
    // grade is the first one.
    Exec(QStringLiteral("delete from tbl_LoomsGradeMaster"));
    const std::vector<Case> cases = {
        {"frmAccountMaster",
         "tbl_AccountMaster",
         {{"cmdGroup", "SUNDRY DEB"}, {"cmdSalePurTax", "VAT"}, {"cmdInvSupplierType", "REG"}},
         {}},
        {"frmGroupMaster", "tbl_GroupMaster", {}, {{"txtCode", "RT GROUP"}}},
        {"frmNarrationMaster", "tbl_NarrationMaster", {}, {}},
        {"frmItemGroupMaster", "tbl_ItemGroupMaster", {}, {}},
        {"frmItemMaster",
         "tbl_ItemMaster",
         {{"cmdGroup", "YARN"}},
         {},
         {QStringLiteral("txtchagerate")}}, // the rate the rate-change tool writes to takas
        {"frmSalePurchaseTaxMaster", "tbl_SalePurchaseTaxMaster", {}, {}},
        {"frmInvoiceDocumentTypeMaster", "tbl_InvoiceDocumentTypeMaster", {}, {}},
        {"frmInvoiceSupplierTypeMaster", "tbl_InvoiceSupplierTypeMaster", {}, {}},
        {"frmAccItemRateMaster",
         "tbl_AccItemRateMaster",
         {{"cmdGetAccName", "RAMA"}, {"cmdGetItemName", "POLY"}},
         {}},
        {"frmLoomsFirmMaster", "tbl_LoomsFirmMaster", {}, {}},
        {"frmLoomsLoomsMaster", "tbl_LoomsMaster", {{"cmdGetFirmName", "UNIT"}}, {}},
        {"frmLoomsShadeGroupMaster", "tbl_LoomsShadeGroupMaster", {}, {}},
        {"frmLoomsShadeMaster", "tbl_LoomsShadeMaster", {{"cmdGetShadeGroupName", "PAST"}}, {}},
        {"frmLoomsGradeMaster", "tbl_LoomsGradeMaster", {}, {}},
        {"frmLoomsTwistingMcMaster", "tbl_LoomsTwistingMcMaster", {{"cmdGetFirmName", "UNIT"}}, {}},
        {"frmLoomsJobworkLoomsMaster",
         "tbl_LoomsJbwkLoomsMaster",
         {{"cmdGetPartyName", "RAMA"}},
         {}},
        {"frmDeptMaster", "tbl_DeptMaster", {}, {}},
        {"frmEmployeeTypeMaster", "tbl_EmployeeTypeMaster", {}, {}},
        {"frmEmployeeMaster", "tbl_LoomsEmployeeMaster", {{"cmdGetEmployeeTypeName", "WEAV"}}, {}},
    };
    ExpectEveryRoundTrip(cases);
}

TEST_F(RecordRoundTrip, EveryBoxOfTheOneRowEntriesIsStoredAndShownAgain)
{
    Exec(QStringLiteral("insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode) "
                        "values (1, 'RAMESH', 1)"));
    Exec(QStringLiteral(
        "insert or replace into tbl_LoomsGradeMaster (Code, Name) values (1, 'A GRADE')"));
    Exec(QStringLiteral("insert into tbl_LoomsShadeMaster (ShadeCode, ShadeName, ShadeGroupCode) "
                        "values (1, 'RED', 1)"));
    Exec(QStringLiteral("insert into tbl_LoomsTwistingMcMaster (Code, Name, FirmCode) values "
                        "(1, 'T1', 1)"));
    const std::vector<Case> cases = {
        {"frmEmployeeUparEntry",
         "tbl_EmployeeUparEntry",
         {{"cmdGetEmployeeName", "RAMESH"}},
         {{QStringLiteral("txtRecdAmt"), QStringLiteral("0")}}}, // paid or returned, not both
        {"frmLoomsTakaOpBal",
         "tbl_LoomsTakaOpBal",
         {{"cmdGetItemName", "POLY"},
          {"cmdGetGradeName", "A GR"},
          {"cmdGetShadeName", "RED"},
          {"cmdGetFirmName", "UNIT"}},
         {}},
        {"frmLoomsUnderProcessOpStk", "tbl_LoomsUnderProcessOpStk", {}, {}},
        {"frmLoomsJobworkPartyOpStkInKgs",
         "tbl_LoomsJbwkPartyOpStkInKgs",
         {{"cmdGetPartyName", "RAMA"}},
         {}},
        {"frmLoomsTwistingDoffEntry",
         "tbl_LoomsTwistingDoffEntry",
         {{"cmdGetTwistingMcName", "T1"}},
         {},
         // worked out from the machine's constants and the doff's hours; no column keeps it
         {QStringLiteral("txtShouldbeprod")}},
        {"frmLoomsJobworkEmptyMaterialIssueEntry",
         "tbl_LoomsJbwkEmptyMaterialIssueEntry",
         {{"cmdGetPartyName", "RAMA"}},
         {}},
        {"frmLoomsJobworkTwistedYarnRecdEntry",
         "tbl_LoomsJbwkTwistedYarnRecdEntry",
         {{"cmdGetPartyName", "RAMA"}, {"cmdGetItemNameForYarn", "POLY"}},
         {}},
        {"frmLoomsYarnOpStkCartonWiseEntry",
         "tbl_LoomsYarnOpStkCartonWise",
         {{"cmdGetItemName", "POLY"}},
         {}},
    };
    ExpectEveryRoundTrip(cases);
}

} // namespace
