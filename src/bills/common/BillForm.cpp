/*
 * Gives bill forms their account boxes, pick buttons, keyboard handling and tab order, and the
 * steps around finding, reporting and deleting a bill. Most functions only attach handlers that
 * run later, so the form and whatever those handlers hold by reference must outlive the controls.
 * Requests to other forms travel through globals: a pick button sets HelpListKey before opening
 * the list, and a book report sets ReportKey before its form is shown. Key handlers consume a key
 * by setting its code to 0, and Enter then moves on through RecordEntryForm::FocusIfUsable.
 */
#include "bills/common/BillForm.h"

#include "bills/common/BillBoxes.h"
#include "bills/common/BillRows.h"
#include "platform/system/PlainNumber.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NameBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"
#include "shell/helpers/modmaster_func.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuLeaves.h"

#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <vector>

// The role is built into the object names: "Party" gives txtPartyCode, txtPartyName,
// txtPartyCurBal, lblPartyStatus and cmdGetPartyName. Code that finds controls by name depends on
// this pattern.
void MakeAccountBoxes(QWidget* parent, const QString& role, QLineEdit*& code, QLineEdit*& name,
                      QLineEdit*& balance, QLabel*& status, QPushButton*& pick)
{
    code = Named<QLineEdit>(parent, QStringLiteral("txt%1Code").arg(role));
    name = Named<QLineEdit>(parent, QStringLiteral("txt%1Name").arg(role));
    balance = Named<QLineEdit>(parent, QStringLiteral("txt%1CurBal").arg(role));
    status = Named<QLabel>(parent, QStringLiteral("lbl%1Status").arg(role));
    pick = BillButton(parent, QStringLiteral("cmdGet%1Name").arg(role));
    for (QLineEdit* box : {code, name, balance})
        box->setReadOnly(true);
    SetBackColor(*code, Grey);
    SetBackColor(*name, LightOrange);
    SetBackColor(*balance, LightOrange);
    ShowWholeNames(name);
}

// helpForField is held by reference and written on later clicks, so it must live as long as the
// form; the connections end when the form is destroyed. The key and field are copied, since the
// list of buttons is gone by then.
void WirePickButtons(QWidget* form, QString& helpForField,
                     std::initializer_list<BillPickButton> buttons)
{
    for (const BillPickButton& pick : buttons) {
        const QString listKey = QString::fromLatin1(pick.ListKey);
        const QString field = pick.Field ? QString::fromLatin1(pick.Field) : QString();
        QObject::connect(pick.Button, &QPushButton::clicked, form, [&helpForField, listKey, field] {
            // The opener takes no arguments, so the key has to be in place before it is called.
            HelpListKey = listKey;
            if (RecordEntryForm::ShowHelp())
                RecordEntryForm::ShowHelp()();
            // A button without a Field leaves the remembered field as it was. The new one is
            // stored only after the opener returns.
            if (!field.isEmpty())
                helpForField = field;
        });
    }
}

// Boxes in zeroEmptied drop a zero on entry, so 0.00 need not be deleted before typing, while
// 12.50 stays and is selected for overtyping. An emptied box stays empty until something like
// ZeroWhenEmpty runs when it is left.
void HighlightOnFocus(Form& form, const std::vector<QWidget*>& controls,
                      const std::vector<QLineEdit*>& zeroEmptied)
{
    for (QWidget* control : controls) {
        auto* box = qobject_cast<QLineEdit*>(control);
        // Settled once here and captured by value, because the caller's vector may no longer exist
        // when the focus arrives.
        const bool empties =
            box && std::find(zeroEmptied.begin(), zeroEmptied.end(), box) != zeroEmptied.end();
        form.On(control).GotFocus([&form, control, box, empties] {
            HighlightCurrentControl(form, control->objectName(), 0);
            if (empties && ValueOfText(box->text()) == 0)
                box->clear();
            if (box)
                box->selectAll();
        });
    }
}

void NumericKeysOnly(Form& form, std::initializer_list<QLineEdit*> boxes)
{
    for (QLineEdit* box : boxes)
        form.On(box).KeyPress([](int& KeyAscii) {
            if (!NumericKeyOnly(KeyAscii))
                KeyAscii = 0;
        });
}

void UpperCaseKeys(Form& form, std::initializer_list<QWidget*> boxes)
{
    for (QWidget* box : boxes)
        form.On(box).KeyPress([](int& KeyAscii) { KeyAscii = UpperAscii(KeyAscii); });
}

void OnEnter(Form& form, QWidget* from, std::function<void()> move)
{
    form.On(from).KeyDown([move = std::move(move)](int& KeyCode, int) {
        if (KeyCode != vbKeyReturn)
            return;
        // Consumes Enter, so the control does not act on it as well after the move.
        KeyCode = 0;
        move();
    });
}

void AskNewLineOnEnter(Form& form, QWidget* remarks, std::function<void()> no)
{
    form.On(remarks).KeyDown([no = std::move(no)](int& KeyCode, int) {
        if (KeyCode != vbKeyReturn)
            return;
        // Yes returns with the key untouched, so the remarks box itself breaks the line. No is the
        // default button, so pressing Enter twice leaves the box by way of `no`.
        if (MsgBox(QStringLiteral("Enter A New Line?"), vbYesNo + vbQuestion + vbDefaultButton2,
                   QStringLiteral("Description")) == vbYes)
            return;
        KeyCode = 0;
        no();
    });
}

void EnterMoves(Form& form, std::initializer_list<std::pair<QWidget*, QWidget*>> moves)
{
    // Enter is consumed even when the target cannot take the focus; the focus then stays where it
    // is.
    for (const auto& [from, target] : moves)
        OnEnter(form, from, [target] { RecordEntryForm::FocusIfUsable(target); });
}

// Tries the controls in the order given and stops at the first that takes the focus; false means
// none did.
bool FocusFirstUsable(std::initializer_list<QWidget*> path)
{
    for (QWidget* control : path)
        if (RecordEntryForm::FocusIfUsable(control))
            return true;
    return false;
}

void BillTabOrder(QWidget& form, QTabWidget& tabs, std::initializer_list<QWidget*> header,
                  std::initializer_list<std::initializer_list<QWidget*>> pages,
                  QWidget& recordButtons)
{
    std::vector<QWidget*> chain(header);
    // The tab control stands for its strip, which takes the focus in its place.
    chain.push_back(&tabs);
    for (const auto& page : pages)
        chain.insert(chain.end(), page);
    // The focus chain is a ring, so the walk ends on returning to the form. The record buttons are
    // gathered before the setTabOrder calls below rearrange that ring, which keeps their present
    // order.
    for (QWidget* w = form.nextInFocusChain(); w && w != &form; w = w->nextInFocusChain())
        if (recordButtons.isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus))
            chain.push_back(w);
    QWidget* previous = nullptr;
    for (QWidget* control : chain) {
        if (!control)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, control);
        // A null entry leaves `previous` alone, so {a, null, b} links a straight to b.
        previous = control;
    }
    // Tab passes over read-only boxes, yet a click still reaches them. The state is read once, so
    // boxes must be made read-only before this call.
    for (QLineEdit* box : form.findChildren<QLineEdit*>()) {
        // A date picker's own text is its picker's, read-only while the picker is unticked.
        if (box->isReadOnly() && !qobject_cast<QAbstractSpinBox*>(box->parentWidget()))
            box->setFocusPolicy(Qt::ClickFocus);
    }
}

void ShowBookReport(const QString& reportKey)
{
    ReportKey = reportKey;
    // A report already loaded is unloaded first, so that it opens afresh for the new key. If it
    // refuses to unload, it stays open and nothing else is shown.
    if (const FormHooks* report = FindForm(QStringLiteral("frmSalePurchaseBookReport"));
        report && report->isLoaded() && !report->get().Unload())
        return;
    ShowFormByName(QStringLiteral("frmSalePurchaseBookReport"));
}

void SearchBillNumber(RecordEntryForm& record, const QString& table, const QString& type,
                      const QString& notFound)
{
    const QString value =
        InputBox(QStringLiteral("Enter Bill Number :"), QStringLiteral("Search Entry"));
    if (value.isEmpty())
        return;
    // The table name is the program's own; the typed number is bound.
    const QVariant srNo = FirstValue(
        *CompanyConnection,
        QStringLiteral("SELECT SrNo FROM %1 WHERE Type = ? AND BVno = ? ORDER BY SrNo LIMIT 1")
            .arg(table),
        {type, value});
    if (srNo.isNull()) {
        MsgBox(notFound, vbOKOnly, QStringLiteral("Search Entry"));
        return;
    }
    record.FindRecord(PlainText(srNo));
}

bool ConfirmSettledBillDelete(Connection& connection, const QString& type, qlonglong srNo,
                              const QString& question)
{
    // A bill without settlements passes unasked. True only permits the delete, which is the
    // caller's to do; the default button is No, so a stray Enter keeps the bill.
    if (!BillHasSettlements(connection, type, srNo))
        return true;
    return MsgBox(question, vbYesNo + vbQuestion + vbDefaultButton2,
                  QStringLiteral("Delete Current Record")) == vbYes;
}
