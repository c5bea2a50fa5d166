/*
 * Builds the shared top of a challan form. The title goes straight into the caller's layout, while
 * the header boxes are made under fixed names and handed back without a place in any layout.
 */
#include "weaving/despatch/common/ChallanHeader.h"

#include "platform/ui/DTPicker.h"
#include "platform/ui/NamedWidget.h"
#include "shell/helpers/NameBox.h"
#include "shell/reporting/ReportControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ChallanHeaderBoxes MakeChallanHeader(QWidget* form, QLayout* into, const QString& title)
{
    QLabel* label = TitleLabel(form, into, title);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    // The size is relative to the label's own font: a 9 point label gives a 12 point title.
    font.setBold(true);
    font.setPointSize(font.pointSize() + 3);
    label->setFont(font);

    ChallanHeaderBoxes boxes{};
    boxes.SrNo = Named<QLineEdit>(form, QStringLiteral("txtSrNo"));
    // Disabling stops typing only; code can still set the text, here and in PartyName.
    boxes.SrNo->setEnabled(false);
    boxes.ChallanNo = Named<QLineEdit>(form, QStringLiteral("txtChallanNo"));
    boxes.ChallanDt = Named<DTPicker>(form, QStringLiteral("dtChallanDt"));
    boxes.PartyCode = Named<QLineEdit>(form, QStringLiteral("txtPartyCode"));
    boxes.PartyCode->setVisible(false);
    boxes.PartyName = Named<QLineEdit>(form, QStringLiteral("txtPartyName"));
    boxes.PartyName->setEnabled(false);
    ShowWholeNames(boxes.PartyName);
    boxes.GetParty = Named<QPushButton>(form, QStringLiteral("cmdGetPartyName"));
    boxes.GetParty->setText(QStringLiteral("..."));
    boxes.GetParty->setAutoDefault(true);
    NarrowToCaption(boxes.GetParty);
    boxes.Remarks = Named<QLineEdit>(form, QStringLiteral("txtRemarks"));
    return boxes;
}
