// The five empty-material count boxes (beam pipes, poothas, cages, rolls, cartons) of the jobwork
// empty-material challans and the opening stock with a jobworker, laid out in the flat frame's
// field grid, with their formatting, load and save.
#pragma once

#include "shell/forms/RecordEntryOptions.h"

#include <QObject>
#include <QVariantMap>
#include <array>
#include <vector>

class ChallanFlat;
class Form;
class QLineEdit;
class RecordEntryForm;

class EmptyCountBoxes : public QObject
{
    Q_OBJECT
public:
    // `withKgs`: the opening stock's kilogram box after the five counts.
    EmptyCountBoxes(Form& form, ChallanFlat& flat, bool withKgs);

    void Attach(RecordEntryForm& record);
    void Clear();
    void Load(const QVariantMap& row);
    // True when every count (and the kilograms) is 0.
    bool AllZero() const;
    ColumnValues Columns() const;
    // The boxes in their Enter order.
    std::vector<QWidget*> Order() const;

    QLineEdit* txtBeamPipes;
    QLineEdit* txtPoothas;
    QLineEdit* txtCages;
    QLineEdit* txtRolls;
    QLineEdit* txtCartons;
    QLineEdit* txtKgs = nullptr;

private:
    std::array<QLineEdit*, 5> Counts() const;

    Form& m_form;
    ChallanFlat& m_flat;
};
