// Changing the worker rate of the taka production lines of a range of dates after the fact, for one
// loom, one firm, one quality, a firm's quality, or every line of the range when the boxes are
// left blank.
#pragma once

#include "platform/ui/Form.h"

class DataCombo;
class DTPicker;
class QLabel;
class QLineEdit;
class QPushButton;
class QVariant;

class frmLoomsChangeRate : public FormOf<frmLoomsChangeRate>
{
    Q_OBJECT
public:
    frmLoomsChangeRate();

    // "&Change Rate": true when the lines were changed.
    bool ChangeRate();

    DTPicker* dtFrom;
    DTPicker* dtTo;
    DataCombo* dbcFirmName;
    DataCombo* dbcLoomsName;
    DataCombo* dbcItemName;
    QLabel* Label4;
    QLineEdit* txtNewRate;
    QPushButton* cmdMerge;
    QPushButton* cmdExit;
    QLineEdit* txtFirmCode;
    QLineEdit* txtLoomCode;
    QLineEdit* txtItemCode;

protected:
    void Form_Load() override;

private:
    void BuildLayout();
    void WireEvents();
    // A name box left: its code into its holder, or "Invalid ... Name..." and the focus back.
    bool Accept(DataCombo* box);
    // The code of the name a box shows; null when the name is not one of its list.
    QVariant CodeOf(DataCombo* box) const;
    const struct frmLoomsChangeRateNameBox& NamesOf(DataCombo* box) const;
};
