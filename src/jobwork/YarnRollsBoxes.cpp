/*
 * Puts the yarn, lot, roll and weight boxes on a challan form and carries their values between the
 * screen, the item master and the challan row. The constructor creates the boxes and must run
 * before Attach wires them. Load or YarnPicked then fills them, the checks add their complaints to
 * one message, and Columns gives the values to save. The denier and twist boxes are made only on
 * request, as a pair, so the other methods test txtDenier for both.
 */
#include "jobwork/YarnRollsBoxes.h"

#include "platform/db/Recordset.h"
#include "platform/system/PlainNumber.h"
#include "platform/ui/Form.h"
#include "platform/ui/NamedWidget.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NameBox.h"
#include "shell/helpers/NumberFormat.h"
#include "weaving/despatch/common/ChallanFlat.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <vector>

// Multiplies whole rolls by the empty weight in whole thousandths, so the product carries no
// binary fraction: 12 rolls at 0.125 give 1.5. Text that is not numeric counts as 0, and the
// result is then 0.
QString ProposedTare(const QString& rolls, const QString& emptyRollWt)
{
    const QString r = rolls.trimmed();
    const QString w = emptyRollWt.trimmed();
    const qint64 count = IsNumericText(r) ? std::llround(ValueOfText(r)) : 0;
    const qint64 grams = IsNumericText(w) ? std::llround(ValueOfText(w) * 1000) : 0;
    QString plain = FormatNumber(double(count * grams) / 1000.0, 3);
    // Looking for the point first stops the trimming once the fraction is gone, so 10.000 becomes
    // 10 and not 1.
    while (plain.contains(u'.') && (plain.endsWith(u'0') || plain.endsWith(u'.')))
        plain.chop(1);
    return plain;
}

YarnRollsBoxes::YarnRollsBoxes(Form& form, ChallanFlat& flat, bool withDenierTwist)
    : QObject(&form), m_form(form), m_flat(flat)
{
    QGridLayout* fields = flat.Fields;
    // The hidden box holds the code that Columns saves; the name box beside it is for display and
    // cannot be typed in.
    txtItemCodeForYarn = Named<QLineEdit>(&form, QStringLiteral("txtItemCodeForYarn"));
    txtItemCodeForYarn->setVisible(false);
    txtItemNameForYarn = Named<QLineEdit>(&form, QStringLiteral("txtItemNameForYarn"));
    txtItemNameForYarn->setEnabled(false);
    ShowWholeNames(txtItemNameForYarn);
    cmdGetItemNameForYarn = Named<QPushButton>(&form, QStringLiteral("cmdGetItemNameForYarn"));
    cmdGetItemNameForYarn->setText(QStringLiteral("..."));
    cmdGetItemNameForYarn->setAutoDefault(true);
    txtEmptyRollWt = Named<QLineEdit>(&form, QStringLiteral("txtEmptyRollWt"));
    txtEmptyRollWt->setEnabled(false);
    txtEmptyRollWt->setAlignment(Qt::AlignRight);
    fields->addWidget(new QLabel(QStringLiteral("Yarn :"), &form), 3, 0);
    fields->addWidget(txtItemNameForYarn, 3, 1, 1, 3);
    fields->addWidget(cmdGetItemNameForYarn, 3, 4);
    fields->addWidget(new QLabel(withDenierTwist ? QStringLiteral("Empty Roll  Wt. :")
                                                 : QStringLiteral("Empty Roll Wt :"),
                                 &form),
                      4, 0);
    fields->addWidget(txtEmptyRollWt, 4, 1);

    // Into points at the member that receives the new box, so one table drives creation, labels,
    // alignment and placing.
    struct Box
    {
        QLineEdit** Into;
        const char* Name;
        const char* Label;
        bool Right;
    };
    // The order of this list decides the places in the grid, so the optional pair moves the later
    // boxes on by one row.
    std::vector<Box> boxes{{&txtLotNo, "txtLotNo", "Lot No. :", false}};
    if (withDenierTwist) {
        boxes.push_back({&txtDenier, "txtDenier", "Denier :", false});
        boxes.push_back({&txtTwist, "txtTwist", "Twist :", false});
    }
    boxes.push_back({&txtCages, "txtCages", "Cages :", true});
    boxes.push_back({&txtRolls, "txtRolls", "Rolls :", true});
    boxes.push_back({&txtGWt, "txtGWt", "Gross Wt. :", true});
    boxes.push_back({&txtTWt, "txtTWt", "Tare Wt. :", true});
    boxes.push_back({&txtNetWt, "txtNetWt", "Net Wt. :", true});
    int at = 0;
    for (const Box& b : boxes) {
        QLineEdit* box = Named<QLineEdit>(&form, QString::fromLatin1(b.Name));
        *b.Into = box;
        if (b.Right)
            box->setAlignment(Qt::AlignRight);
        // Two boxes share a row, each with a label column and a field column, starting below the
        // yarn rows. Index 3 lands in row 6, label in column 2 and box in column 3.
        const int row = 5 + at / 2;
        const int col = (at % 2) * 2;
        fields->addWidget(new QLabel(QString::fromLatin1(b.Label), &form), row, col);
        fields->addWidget(box, row, col + 1);
        ++at;
    }
}

void YarnRollsBoxes::Attach(RecordEntryForm& record)
{
    // The weight and count boxes take their focus colour with their wiring.
    record.HighlightOnFocus({cmdGetItemNameForYarn, txtLotNo});
    if (txtDenier)
        record.HighlightOnFocus({txtDenier, txtTwist});
    m_flat.WireWeights(txtGWt, txtTWt, txtNetWt);
    m_flat.WireCount(txtCages);
    m_flat.WireCount(txtRolls);
}

// Replaces whatever tare the box holds, typed or loaded, so call it only when the rolls or the
// empty weight should decide the tare.
void YarnRollsBoxes::ProposeTare()
{
    txtTWt->setText(ProposedTare(txtRolls->text(), txtEmptyRollWt->text()));
}

void YarnRollsBoxes::Clear()
{
    for (QLineEdit* box : {txtItemCodeForYarn, txtItemNameForYarn, txtEmptyRollWt, txtLotNo,
                           txtCages, txtRolls, txtGWt, txtTWt, txtNetWt})
        box->clear();
    if (txtDenier) {
        txtDenier->clear();
        txtTwist->clear();
    }
}

void YarnRollsBoxes::Load(const QVariantMap& row)
{
    const QString yarn = PlainText(row.value(QStringLiteral("ItemCodeForYarn")));
    txtItemCodeForYarn->setText(yarn);
    // The yarn's name and its empty-roll weight as the item master holds them now.
    Recordset rs;
    rs.Open(QStringLiteral("SELECT Name, EmptyRollWt FROM tbl_ItemMaster WHERE Code = ?"),
            *CompanyConnection, {yarn.toLongLong()});
    // A code that the item master does not hold leaves the name and weight empty, while the code
    // itself stays in its hidden box.
    txtItemNameForYarn->setText(rs.Eof() ? QString() : PlainText(rs.Fields(0).Value()));
    txtEmptyRollWt->setText(rs.Eof() ? QString()
                                     : FormatNumber(rs.Fields(1).Value().toDouble(), 3));
    // A null or absent column reads as 0, so the box shows a formatted zero instead of staying
    // empty.
    auto number = [&row](const char* column, int decimals) {
        return FormatNumber(row.value(QString::fromLatin1(column)).toDouble(), decimals);
    };
    txtLotNo->setText(PlainText(row.value(QStringLiteral("LotNo"))));
    if (txtDenier) {
        txtDenier->setText(PlainText(row.value(QStringLiteral("Denier"))));
        txtTwist->setText(PlainText(row.value(QStringLiteral("Twist"))));
    }
    txtCages->setText(number("Cages", 0));
    txtRolls->setText(number("Rolls", 0));
    txtGWt->setText(number("GWt", 3));
    txtTWt->setText(number("TWt", 3));
    txtNetWt->setText(number("NetWt", 3));
}

void YarnRollsBoxes::CheckYarn(QString& message) const
{
    // Tests the name, not the code, so a loaded code with no item master row is refused too.
    if (txtItemNameForYarn->text().trimmed().isEmpty())
        message += QStringLiteral("Yarn Not Entered...") + MsgLineBreak;
}

void YarnRollsBoxes::CheckRolls(QString& message) const
{
    if (LeadingValue(txtRolls->text()) == 0)
        message += QStringLiteral("Roll(s) Not Entered...") + MsgLineBreak;
}

void YarnRollsBoxes::CheckNet(QString& message) const
{
    // A net below 0 would take yarn back from the jobworker on a challan that sends it.
    const double net = RoundAsFormatted(LeadingValue(txtNetWt->text()), 3);
    if (net == 0)
        message += QStringLiteral("Net Wt. Not Entered...") + MsgLineBreak;
    else if (net < 0)
        message += QStringLiteral("Net Wt. Cannot Be Less Than Zero...") + MsgLineBreak;
}

// Uses the column names that Load reads back, so a renamed column must change in both. Denier and
// Twist are left out altogether when the form has no such boxes.
ColumnValues YarnRollsBoxes::Columns() const
{
    auto weight = [](QLineEdit* box) { return RoundAsFormatted(LeadingValue(box->text()), 3); };
    // The cast drops any fraction and does not round: 12.7 is saved as 12.
    auto count = [](QLineEdit* box) { return qlonglong(LeadingValue(box->text())); };
    ColumnValues columns{
        {QStringLiteral("ItemCodeForYarn"), count(txtItemCodeForYarn)},
        {QStringLiteral("LotNo"), txtLotNo->text().trimmed()},
    };
    if (txtDenier) {
        columns.push_back({QStringLiteral("Denier"), txtDenier->text().trimmed()});
        columns.push_back({QStringLiteral("Twist"), txtTwist->text().trimmed()});
    }
    columns.push_back({QStringLiteral("Cages"), count(txtCages)});
    columns.push_back({QStringLiteral("Rolls"), count(txtRolls)});
    columns.push_back({QStringLiteral("GWt"), weight(txtGWt)});
    columns.push_back({QStringLiteral("TWt"), weight(txtTWt)});
    columns.push_back({QStringLiteral("NetWt"), weight(txtNetWt)});
    // The remarks box belongs to the shared challan part, so Load and Clear here do not touch it.
    columns.push_back({QStringLiteral("Remarks"), m_flat.txtRemarks->text().trimmed()});
    return columns;
}

void YarnRollsBoxes::YarnPicked(const QString& code, const QString& name,
                                const QString& emptyRollWt)
{
    txtItemCodeForYarn->setText(code);
    txtItemNameForYarn->setText(name);
    // The list gives the weight formatted or plain, as it was typed into: shown "#0.000".
    const QString weight = emptyRollWt.trimmed();
    // A weight that is not numeric empties the box, which ProposedTare later counts as 0. The tare
    // is not worked out again here; ProposeTare reads this box when it is called.
    txtEmptyRollWt->setText(IsNumericText(weight) ? FormatNumber(ValueOfText(weight), 3)
                                                  : QString());
    RecordEntryForm::FocusIfUsable(txtLotNo);
}
