// The yarn and weight boxes of the one-row jobwork yarn entries (rolls sent, twisted yarn
// received): the yarn picked with its empty-roll weight, lot, cages, rolls and the gross, tare and
// net weights, the tare proposed as rolls × the empty-roll weight.
#pragma once

#include "shell/forms/RecordEntryOptions.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

class ChallanFlat;
class Form;
class QLineEdit;
class QPushButton;
class RecordEntryForm;

// The proposed tare: the rolls' count × one empty roll's weight, in thousandths of a kilogram so
// that 12 × 0.450 is 5.4 exactly; written plain ("5.4", "2", "0").
QString ProposedTare(const QString& rolls, const QString& emptyRollWt);

class YarnRollsBoxes : public QObject
{
    Q_OBJECT
public:
    // `withDenierTwist`: the received form's denier and twist boxes.
    YarnRollsBoxes(Form& form, ChallanFlat& flat, bool withDenierTwist);

    // After the form's record exists: highlights, weights, counts.
    void Attach(RecordEntryForm& record);
    void Clear();
    void Load(const QVariantMap& row);
    // Yarn, rolls (when `rollsRequired`) and net weight, each rule's line in the members' words.
    void CheckYarn(QString& message) const;
    void CheckRolls(QString& message) const;
    void CheckNet(QString& message) const;
    ColumnValues Columns() const;

    void YarnPicked(const QString& code, const QString& name, const QString& emptyRollWt);
    // Writes the proposed tare into the tare box.
    void ProposeTare();

    QLineEdit* txtItemCodeForYarn;
    QLineEdit* txtItemNameForYarn;
    QPushButton* cmdGetItemNameForYarn;
    QLineEdit* txtEmptyRollWt;
    QLineEdit* txtLotNo;
    QLineEdit* txtDenier = nullptr;
    QLineEdit* txtTwist = nullptr;
    QLineEdit* txtCages;
    QLineEdit* txtRolls;
    QLineEdit* txtGWt;
    QLineEdit* txtTWt;
    QLineEdit* txtNetWt;

private:
    Form& m_form;
    ChallanFlat& m_flat;
};
