// The report-form controls the report forms are built of: an option cleared without choosing
// another keeps its frame's (or its button group's) options exclusive afterwards, and a date put
// out of sight takes its caption with it.
#include "platform/ui/DTPicker.h"
#include "shell/reporting/ReportControls.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(ReportControls, AClearedOptionLeavesItsFrameExclusive)
{
    for (const bool grouped : {false, true}) {
        SCOPED_TRACE(grouped ? "button group" : "frame");
        QWidget form;
        auto* layout = new QVBoxLayout(&form);
        QRadioButton* yes = nullptr;
        QRadioButton* no = nullptr;
        OptionsFrame(&form, layout, QStringLiteral("Details"),
                     {{&yes, "optYes", "Yes"}, {&no, "optNo", "No"}});
        QButtonGroup group;
        if (grouped) {
            group.addButton(yes);
            group.addButton(no);
        }
        yes->setChecked(true);
        ClearOption(yes);
        EXPECT_FALSE(yes->isChecked());
        EXPECT_FALSE(no->isChecked());

        // The choice is exclusive again: choosing one clears the other.
        no->setChecked(true);
        yes->setChecked(true);
        EXPECT_FALSE(no->isChecked());

        DisableAndClear(yes);
        EXPECT_FALSE(yes->isEnabled());
        EXPECT_FALSE(yes->isChecked());
    }
}

TEST(ReportControls, AHiddenDateTakesItsCaptionAlong)
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    DTPicker* from = nullptr;
    DTPicker* to = nullptr;
    QGroupBox* dates = DateFrame(&form, layout, QStringLiteral("Select Date"), &from, &to,
                                 QStringLiteral("As On :"));
    HideDate(from);
    form.show();

    auto* rows = qobject_cast<QFormLayout*>(dates->layout());
    ASSERT_NE(rows, nullptr);
    EXPECT_FALSE(from->isVisible());
    EXPECT_FALSE(rows->labelForField(from)->isVisible());
    EXPECT_TRUE(to->isVisible());
    EXPECT_EQ(qobject_cast<QLabel*>(rows->labelForField(to))->text(), QStringLiteral("As On :"));
    EXPECT_EQ(from->objectName(), QStringLiteral("dtFrom"));
    EXPECT_EQ(to->objectName(), QStringLiteral("dtTo"));
}

} // namespace
