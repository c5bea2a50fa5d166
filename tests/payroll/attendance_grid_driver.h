// The monthly attendance grid as a clerk works it: the month opened by its boxes and "Re&fresh",
// and a block of day cells filled through the right-click menu.
#pragma once

#include "support/BoxScript.h"
#include "support/FormDriver.h"

#include "payroll/common/AttendanceMonthGrid.h"
#include "payroll/frmAttenEntryNew.h"
#include "platform/ui/FlexGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidgetSelectionRange>
#include <gtest/gtest.h>

inline frmAttenEntryNew& OpenAttendanceMonth(const QString& year, const QString& month)
{
    frmAttenEntryNew& form = frmAttenEntryNew::Get();
    form.Show();
    Activate(form);
    form.txtYear->setText(year);
    form.cboMonth->setCurrentText(month);
    Click(form, "cmdRefresh");
    return form;
}

// Selects the day cells of rows top..bottom and days first..last, right-clicks inside the block
// and chooses the menu item.
inline void FillAttendanceBlock(frmAttenEntryNew& form, int top, int bottom, int first, int last,
                                const QString& item)
{
    FlexGrid& grid = *form.MSHFlexGrid1;
    const int left = AttendanceMonthGrid::colFirstDay + first - 1;
    const int right = AttendanceMonthGrid::colFirstDay + last - 1;
    grid.SetRow(top);
    grid.SetCol(left);
    grid.setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
    PopupScript menu;
    menu.Choose(item);
    RightClickCell(grid, top, left);
    ASSERT_EQ(menu.Menus().size(), 1u);
    EXPECT_EQ(menu.Menus()[0], (QStringList{"Value = 1", "Value = (Any Value)", "Value = (Blank)",
                                            "Change Employee Rate"}));
}
