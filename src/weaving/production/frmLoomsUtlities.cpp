/*
 * A small launcher window: one button opens the weight change utility by its registered name and
 * unloads the launcher, the other closes it.
 */
#include "weaving/production/frmLoomsUtlities.h"

#include "platform/ui/NamedWidget.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuLeaves.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmLoomsUtlities::frmLoomsUtlities()
{
    SetCaption(QStringLiteral("Looms Utilities"));
    auto* column = new QVBoxLayout(this);
    auto* title = Named<QLabel>(this, QStringLiteral("lblTitle"));
    title->setText(QStringLiteral("Looms Utilities"));
    column->addWidget(title);
    cmdProdWtChangeUtility = Named<QPushButton>(this, QStringLiteral("cmdProdWtChangeUtility"));
    cmdProdWtChangeUtility->setText(QStringLiteral("&Production Wt. Change Utility"));
    column->addWidget(cmdProdWtChangeUtility);
    cmdExit = Named<QPushButton>(this, QStringLiteral("cmdExit"));
    cmdExit->setText(QStringLiteral("E&xit"));
    column->addWidget(cmdExit);
    // The utility is shown before this window unloads, and unloading comes last so that nothing
    // touches the form afterwards.
    On(cmdProdWtChangeUtility).Click([this] {
        ShowFormByName(QStringLiteral("frmLoomsProdWtChangeUtility"));
        Unload();
    });
    ClosesOnClick(*cmdExit);
}

// Other code must ask for the form by exactly this spelling.
static const FormRegistration loomsUtilitiesRegistration{"frmLoomsUtlities",
                                                         HooksOf<frmLoomsUtlities>()};
