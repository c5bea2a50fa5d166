// Takes a despatched taka off its challan, so that it is in stock again under its own number: the
// taka is found on the challan lines, shown with its challan and party, and that one line is
// deleted. The challan's header and other lines stay as they are.
#pragma once

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

class frmLoomsReturnTakaUtility : public FormOf<frmLoomsReturnTakaUtility>
{
    Q_OBJECT
public:
    frmLoomsReturnTakaUtility();

    // Enter in the taka box: the challan line that carries the taka.
    void FindTaka();
    // "&Delete Taka in Challan ": that line deleted, if it still carries the taka.
    void DeleteTaka();

    QLineEdit* txtTakaNo;
    QLineEdit* txtPartyName;
    QLineEdit* txtChallanNo;
    QLineEdit* txtMtrs;
    QLineEdit* txtSrNo;
    QLineEdit* txtRowNo;
    QPushButton* cmdDeleteTaka;
    QPushButton* cmdExit;

private:
    void ClearFound();
    QString foundTaka_; // the taka number of the line found, as stored
};
