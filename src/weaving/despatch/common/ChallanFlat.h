// The flat challan frame: a challan of one row (number, date, party, the member's own boxes,
// remarks) on the record-entry protocol with the key-list walk over SrNo. A member form owns one
// ChallanFlat for the challan fields it shares (the proposed number, the number's uniqueness, the
// party pick, weight and count boxes, "&Challan", Reports and Search) and adds its own boxes to
// Fields.
#pragma once

#include "shell/forms/RecordEntryOptions.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>

class DTPicker;
class Form;
class QGridLayout;
class QLineEdit;
class QPushButton;
class RecordEntryForm;

struct ChallanFlatOptions
{
    QString Caption; // the window's caption
    QString Title;   // the title of its boxes
    QString Table;
    QString PartyList;                                     // HelpListKey of the party button
    std::function<void(const QString& srNo)> PrintChallan; // none: no "&Challan" button
    std::function<void()> ShowRegister;
    std::function<void()> UnloadPrinting;
};

class ChallanFlat : public QObject
{
    Q_OBJECT
public:
    ChallanFlat(Form& form, ChallanFlatOptions options);

    RecordEntryOptions RecordOptions() const;
    void Attach(RecordEntryForm& record);
    RecordEntryForm& Record() const { return *m_record; }
    void Form_QueryUnloaded();

    // New: the proposed number, today, the challan's boxes emptied.
    void ClearChallanFields();
    void LoadChallanFields(const QVariantMap& row);
    ColumnValues ChallanColumns() const;
    // The rules in the members' words, each line followed by MsgLineBreak.
    void CheckChallanNo(QString& message) const;
    void CheckParty(QString& message) const;
    void CheckUnique(const QVariant& key, QString& message) const;

    // A number box: the focus colour and a 0 emptied on entering, typed characters through
    // NumericKeyOnly, and on leaving the number with `decimals` (text that is no number becomes
    // empty), then `afterLeaving`.
    void WireNumber(QLineEdit* box, int decimals, std::function<void()> afterLeaving = {});
    // Weights: "#0.000"; gross and tare give the net.
    void WireWeights(QLineEdit* gross, QLineEdit* tare, QLineEdit* net);
    // Counts: "#0".
    void WireCount(QLineEdit* box);
    // Enter moves the focus on along the boxes; on the last, to Save or else Update.
    void EnterOrder(const std::vector<QWidget*>& order);

    QLineEdit* txtSrNo;
    QLineEdit* txtChallanNo;
    DTPicker* dtChallanDt;
    QLineEdit* txtPartyCode;
    QLineEdit* txtPartyName;
    QPushButton* cmdGetPartyName;
    QLineEdit* txtRemarks;
    QPushButton* cmdInvoice = nullptr;
    QGridLayout* Fields; // the member's boxes go here, from row 3 on

private:
    Form& m_form;
    ChallanFlatOptions m_options;
    RecordEntryForm* m_record = nullptr;
    QWidget* m_buttonHost;
};
