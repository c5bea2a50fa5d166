// What every challan form's top has, whichever frame it stands on: the large centred title and the
// header boxes named as the forms and the on-screen list read them. Each frame places the boxes
// in its own grid.
#pragma once

class DTPicker;
class QLayout;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

struct ChallanHeaderBoxes
{
    QLineEdit* SrNo;         // txtSrNo, shown only
    QLineEdit* ChallanNo;    // txtChallanNo
    DTPicker* ChallanDt;     // dtChallanDt
    QLineEdit* PartyCode;    // txtPartyCode, hidden
    QLineEdit* PartyName;    // txtPartyName, filled by the pick list only
    QPushButton* GetParty;   // cmdGetPartyName, "..."
    QLineEdit* Remarks;      // txtRemarks
};

// The title label (lblTitle) added to `into`, then the header boxes, made on `form`.
ChallanHeaderBoxes MakeChallanHeader(QWidget* form, QLayout* into, const QString& title);
