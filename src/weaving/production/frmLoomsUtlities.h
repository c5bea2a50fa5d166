// The looms utilities launcher: opens the taka weight change utility.
#pragma once

#include "platform/ui/Form.h"

class QPushButton;

class frmLoomsUtlities : public FormOf<frmLoomsUtlities>
{
    Q_OBJECT
public:
    frmLoomsUtlities();

    QPushButton* cmdProdWtChangeUtility;
    QPushButton* cmdExit;
};
