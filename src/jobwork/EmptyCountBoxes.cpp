/*
 * Builds a block of number boxes in a challan form's field grid and carries their values to and
 * from a record's columns. The constructor creates the boxes, Attach hands them to the flat frame
 * for wiring, and Load and Columns pair each box with its column by position. The kilogram box
 * exists only on request; a null txtKgs makes the other methods skip it.
 */
#include "jobwork/EmptyCountBoxes.h"

#include "platform/ui/Form.h"
#include "platform/ui/NamedWidget.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/helpers/NumberFormat.h"
#include "weaving/despatch/common/ChallanFlat.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// The order is shared: the labels and pointers in the constructor and the array from Counts() must
// follow it, or a count is saved under another column.
const char* const CountColumns[] = {"BeamPipes", "Poothas", "Cages", "Rolls", "Cartons"};

} // namespace

EmptyCountBoxes::EmptyCountBoxes(Form& form, ChallanFlat& flat, bool withKgs)
    : QObject(&form), m_form(form), m_flat(flat)
{
    const char* labels[] = {"Beam Pipes :", "Poothas :", "Cages :", "Rolls :", "Cartons :"};
    QLineEdit** into[] = {&txtBeamPipes, &txtPoothas, &txtCages, &txtRolls, &txtCartons};
    // Two pairs go on a grid row from row 3, label first. Rolls (i = 3) lands on row 4, columns 2
    // and 3; Cartons (i = 4) on row 5, columns 0 and 1, which leaves columns 2 and 3 there for the
    // kilograms.
    for (int i = 0; i < 5; ++i) {
        QLineEdit* box =
            Named<QLineEdit>(&form, QStringLiteral("txt") + QString::fromLatin1(CountColumns[i]));
        box->setAlignment(Qt::AlignRight);
        *into[i] = box;
        flat.Fields->addWidget(new QLabel(QString::fromLatin1(labels[i]), &form), 3 + i / 2,
                               (i % 2) * 2);
        flat.Fields->addWidget(box, 3 + i / 2, (i % 2) * 2 + 1);
    }
    if (withKgs) {
        txtKgs = Named<QLineEdit>(&form, QStringLiteral("txtKgs"));
        txtKgs->setAlignment(Qt::AlignRight);
        flat.Fields->addWidget(new QLabel(QStringLiteral("Stock In Kgs :"), &form), 5, 2);
        flat.Fields->addWidget(txtKgs, 5, 3);
    }
}

std::array<QLineEdit*, 5> EmptyCountBoxes::Counts() const
{
    return {txtBeamPipes, txtPoothas, txtCages, txtRolls, txtCartons};
}

void EmptyCountBoxes::Attach(RecordEntryForm&)
{
    for (QLineEdit* box : Counts())
        m_flat.WireCount(box);
    if (txtKgs)
        m_flat.WireNumber(txtKgs, 3);
}

void EmptyCountBoxes::Clear()
{
    for (QLineEdit* box : Counts())
        box->clear();
    if (txtKgs)
        txtKgs->clear();
}

void EmptyCountBoxes::Load(const QVariantMap& row)
{
    const auto boxes = Counts();
    for (int i = 0; i < 5; ++i)
        boxes[i]->setText(
            FormatNumber(row.value(QString::fromLatin1(CountColumns[i])).toDouble(), 0));
    if (txtKgs)
        txtKgs->setText(FormatNumber(row.value(QStringLiteral("Kgs")).toDouble(), 3));
}

bool EmptyCountBoxes::AllZero() const
{
    // Tests the values as Columns would save them: a count loses its fraction and kilograms are
    // rounded to three places, so 0.0004 kg is zero here too.
    for (QLineEdit* box : Counts())
        if (qlonglong(LeadingValue(box->text())) != 0)
            return false;
    return !txtKgs || RoundAsFormatted(LeadingValue(txtKgs->text()), 3) == 0;
}

ColumnValues EmptyCountBoxes::Columns() const
{
    ColumnValues columns;
    const auto boxes = Counts();
    for (int i = 0; i < 5; ++i)
        columns.push_back(
            {QString::fromLatin1(CountColumns[i]), qlonglong(LeadingValue(boxes[i]->text()))});
    if (txtKgs)
        columns.push_back(
            {QStringLiteral("Kgs"), RoundAsFormatted(LeadingValue(txtKgs->text()), 3)});
    return columns;
}

std::vector<QWidget*> EmptyCountBoxes::Order() const
{
    const auto boxes = Counts();
    std::vector<QWidget*> order(boxes.begin(), boxes.end());
    if (txtKgs)
        order.push_back(txtKgs);
    return order;
}
