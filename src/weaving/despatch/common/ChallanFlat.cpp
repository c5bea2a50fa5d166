/*
 * Supplies the common part of a challan form that keeps one record per challan: the header boxes,
 * the party picker, the optional print button, and the loading, clearing and checking of the
 * header fields. The owning form constructs it, creates its RecordEntryForm with RecordOptions and
 * hands that to Attach, which adds the record buttons and the register command. The checks append
 * to one shared message, so the user sees all failures together. The Wire methods and EnterOrder
 * give the form's own boxes their number format and Enter-key path.
 */
#include "weaving/despatch/common/ChallanFlat.h"

#include "platform/system/PlainNumber.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/NamedWidget.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"
#include "shell/helpers/modmaster_func.h"
#include "weaving/despatch/common/ChallanHeader.h"
#include "weaving/despatch/common/ChallanNumbers.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Made a child of the form, so Qt deletes it with the form whose reference it holds. `options` has
// been moved from, so the body reads m_options.
ChallanFlat::ChallanFlat(Form& form, ChallanFlatOptions options)
    : QObject(&form), m_form(form), m_options(std::move(options))
{
    form.SetCaption(m_options.Caption);
    auto* layout = new QVBoxLayout(&form);
    const ChallanHeaderBoxes header = MakeChallanHeader(&form, layout, m_options.Caption);

    Fields = new QGridLayout;
    txtSrNo = header.SrNo;
    txtChallanNo = header.ChallanNo;
    dtChallanDt = header.ChallanDt;
    // The code box gets no cell in this grid; it holds the code that belongs to the visible party
    // name.
    txtPartyCode = header.PartyCode;
    txtPartyName = header.PartyName;
    cmdGetPartyName = header.GetParty;
    txtRemarks = header.Remarks;
    Fields->addWidget(new QLabel(QStringLiteral("Serial No :"), &form), 0, 0);
    Fields->addWidget(txtSrNo, 0, 1);
    Fields->addWidget(new QLabel(QStringLiteral("Challan No. :"), &form), 1, 0);
    Fields->addWidget(txtChallanNo, 1, 1);
    Fields->addWidget(new QLabel(QStringLiteral("Challan Date :"), &form), 1, 2);
    Fields->addWidget(dtChallanDt, 1, 3);
    Fields->addWidget(new QLabel(QStringLiteral("Party Name :"), &form), 2, 0);
    Fields->addWidget(txtPartyName, 2, 1, 1, 3);
    Fields->addWidget(cmdGetPartyName, 2, 4);
    layout->addLayout(Fields);
    auto* remarks = new QHBoxLayout;
    remarks->addWidget(new QLabel(QStringLiteral("Remarks :"), &form));
    remarks->addWidget(txtRemarks);
    layout->addLayout(remarks);

    // The row starts without the record buttons, because the record form arrives only with Attach.
    m_buttonHost = new QWidget(&form);
    auto* buttons = new QHBoxLayout(m_buttonHost);
    buttons->setContentsMargins(0, 0, 0, 0);
    // Without a print action the button is never made, so other code has to test cmdInvoice before
    // using it.
    if (m_options.PrintChallan) {
        auto* frame = new QGroupBox(QStringLiteral("Challan"), m_buttonHost);
        auto* frameLayout = new QHBoxLayout(frame);
        cmdInvoice = Named<QPushButton>(frame, QStringLiteral("cmdInvoice"));
        cmdInvoice->setText(QStringLiteral("&Challan"));
        cmdInvoice->setAutoDefault(false);
        frameLayout->addWidget(cmdInvoice);
        buttons->addWidget(frame);
        form.On(cmdInvoice).Click([this] {
            const QString srNo = txtSrNo->text().trimmed();
            if (!srNo.isEmpty())
                m_options.PrintChallan(srNo);
        });
        // textChanged also fires when the program sets the text, so moving to another record or
        // clearing the form switches the button as well.
        connect(txtSrNo, &QLineEdit::textChanged, this,
                [this] { cmdInvoice->setEnabled(!txtSrNo->text().trimmed().isEmpty()); });
        // The signal tells only of later changes, so the starting state is set by hand.
        cmdInvoice->setEnabled(false);
    }
    layout->addWidget(m_buttonHost);

    form.On(cmdGetPartyName).Click([this] {
        // The list is named before the help is opened. ShowHelp() gives a callable that may be
        // unset, so it is tested and then called with the second pair of brackets.
        HelpListKey = m_options.PartyList;
        if (RecordEntryForm::ShowHelp())
            RecordEntryForm::ShowHelp()();
    });
}

RecordEntryOptions ChallanFlat::RecordOptions() const
{
    RecordEntryOptions options;
    options.Title = m_options.Title;
    options.Table = m_options.Table;
    options.KeyColumn = QStringLiteral("SrNo");
    options.Nav = Navigation::KeyList;
    options.Question = QStringLiteral("Are you sure..?");
    options.Declined = DeclinedDelete::Message;
    options.NewTest = NewRecordTest::SaveEnabled;
    options.Key = KeyRule::NextFromOne;
    options.RecordName = QStringLiteral("Challan");
    return options;
}

// Must run before Enter is pressed in the last box of an EnterOrder chain, which uses m_record.
void ChallanFlat::Attach(RecordEntryForm& record)
{
    m_record = &record;
    // The cast relies on the constructor having given the host a QHBoxLayout; another layout type
    // there would break it. Index 0 puts the record buttons to the left of the print frame.
    static_cast<QHBoxLayout*>(m_buttonHost->layout())->insertWidget(0, record.ButtonPanel());
    record.HighlightOnFocus({txtChallanNo, dtChallanDt, cmdGetPartyName, txtRemarks});
    if (cmdInvoice)
        record.HighlightOnFocus({cmdInvoice});
    record.BeforeCommand = [this](int index) {
        // Reports and search both open the same register, when the form supplies one.
        if ((index == RecordEntryForm::cmdReports || index == RecordEntryForm::cmdSearch) &&
            m_options.ShowRegister)
            m_options.ShowRegister();
    };
}

void ChallanFlat::Form_QueryUnloaded()
{
    if (m_options.UnloadPrinting)
        m_options.UnloadPrinting();
}

void ChallanFlat::ClearChallanFields()
{
    txtChallanNo->setText(ProposedChallanNo(*CompanyConnection, m_options.Table));
    dtChallanDt->setDate(QDate::currentDate());
    for (QLineEdit* box : {txtPartyCode, txtPartyName, txtRemarks})
        box->clear();
}

void ChallanFlat::LoadChallanFields(const QVariantMap& row)
{
    txtChallanNo->setText(PlainText(row.value(QStringLiteral("ChallanNo"))));
    // The first ten characters drop a time part: "2024-04-05 00:00:00" is read as 2024-04-05.
    dtChallanDt->setDate(QDate::fromString(
        PlainText(row.value(QStringLiteral("ChallanDate"))).left(10), Qt::ISODate));
    const QString party = PlainText(row.value(QStringLiteral("PartyCode")));
    txtPartyCode->setText(party);
    // The name is looked up from the code on each load, so a renamed account shows its present
    // name.
    txtPartyName->setText(PlainText(FirstValue(
        *CompanyConnection, QStringLiteral("SELECT Name FROM tbl_AccountMaster WHERE Code = ?"),
        {party.toLongLong()})));
    txtRemarks->setText(PlainText(row.value(QStringLiteral("Remarks"))));
}

ColumnValues ChallanFlat::ChallanColumns() const
{
    return {{QStringLiteral("ChallanNo"), txtChallanNo->text().trimmed()},
            {QStringLiteral("ChallanDate"), dtChallanDt->date()},
            {QStringLiteral("PartyCode"), qlonglong(LeadingValue(txtPartyCode->text()))}};
}

void ChallanFlat::CheckChallanNo(QString& message) const
{
    if (txtChallanNo->text().trimmed().isEmpty())
        message += QStringLiteral("Challan No. Not Entered...") + MsgLineBreak;
}

void ChallanFlat::CheckParty(QString& message) const
{
    // Tests the visible name, not the code: a party whose account gives no name counts as not
    // entered.
    if (txtPartyName->text().trimmed().isEmpty())
        message += QStringLiteral("Party Not Entered...") + MsgLineBreak;
}

void ChallanFlat::CheckUnique(const QVariant& key, QString& message) const
{
    // An empty number is left to CheckChallanNo, so the user does not get two messages for it.
    if (!txtChallanNo->text().trimmed().isEmpty() &&
        ChallanNoTaken(*CompanyConnection, m_options.Table, txtChallanNo->text(), key))
        message += QStringLiteral("This Challan No. Already Exists...") + MsgLineBreak;
}

// Wires a box for numbers with a fixed count of decimals. `afterLeaving` runs after the box is
// formatted, so it reads the final text.
void ChallanFlat::WireNumber(QLineEdit* box, int decimals, std::function<void()> afterLeaving)
{
    m_form.On(box)
        .GotFocus([this, box] {
            HighlightCurrentControl(m_form, box->objectName(), 0);
            // A zero is cleared on entry, so that typing starts in an empty box.
            if (ValueOfText(box->text()) == 0)
                box->clear();
        })
        .KeyPress([](int& KeyAscii) {
            if (!NumericKeyOnly(KeyAscii))
                KeyAscii = 0;
        })
        .LostFocus([box, decimals, afterLeaving = std::move(afterLeaving)] {
            // Text that came in without key presses, such as by pasting, is caught here: what is
            // not numeric is emptied. With 3 decimals, "12.5" becomes "12.500".
            const QString text = box->text().trimmed();
            box->setText(IsNumericText(text) ? FormatNumber(ValueOfText(text), decimals)
                                             : QString());
            if (afterLeaving)
                afterLeaving();
        });
}

void ChallanFlat::WireWeights(QLineEdit* gross, QLineEdit* tare, QLineEdit* net)
{
    // Leaving the gross or the tare gives the net as the plain difference; the net box formats
    // it when it is left.
    const auto netFollows = [gross, tare, net] {
        // This replaces a net typed by hand each time the gross or the tare is left.
        const double difference = LeadingValue(gross->text()) - LeadingValue(tare->text());
        QString plain = FormatNumber(difference, 3);
        // Trailing zeros go only while a decimal point remains: "50.250" becomes "50.25", and
        // "40.000" loses its zeros and then the point, ending as "40" and not "4".
        while (plain.contains(u'.') && (plain.endsWith(u'0') || plain.endsWith(u'.')))
            plain.chop(1);
        net->setText(plain);
    };
    WireNumber(gross, 3, netFollows);
    WireNumber(tare, 3, netFollows);
    // The net has no follow-up, so correcting it leaves gross and tare as they are.
    WireNumber(net, 3);
}

void ChallanFlat::WireCount(QLineEdit* box)
{
    WireNumber(box, 0);
}

void ChallanFlat::EnterOrder(const std::vector<QWidget*>& order)
{
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The last box has no next one; null there sends Enter to the save or update button.
        QWidget* next = i + 1 < order.size() ? order[i + 1] : nullptr;
        m_form.On(order[i]).KeyDown([this, next](int& KeyCode, int) {
            if (KeyCode != vbKeyReturn)
                return;
            // Clearing the key marks Enter as used, so it is not acted on again after the focus
            // has moved.
            KeyCode = 0;
            if (next)
                RecordEntryForm::FocusIfUsable(next);
            else
                m_record->FocusSaveElseUpdate();
        });
    }
}
