#include "weaving/reports/frmOnLine.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "platform/ui/Twips.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/HelpListRows.h"
#include "shell/lookup/OnLineEditCallback.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/mdimain.h"
#include "shell/reporting/ReportForm.h"
#include "weaving/reports/OnLineLists.h"

#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A register's "&Editing Entry" shows a list built anew for the key just set: a list already open
// is closed first.
const bool onLineListInstalled = [] {
    ReportForm::ShowOnLineList() = [] {
        if (frmOnLine::IsLoaded())
            frmOnLine::Get().Unload();
        frmOnLine::Get().Show();
    };
    return true;
}();

} // namespace

frmOnLine::frmOnLine()
{
    SetCaption(QStringLiteral("On-Line Search..."));
    auto* layout = new QVBoxLayout(this);
    MSHFlexGrid1 = Named<FlexGrid>(this, QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->SetFixedCols(1);
    layout->addWidget(MSHFlexGrid1);
    cmdExit = Named<QPushButton>(this, QStringLiteral("cmdExit"));
    cmdExit->setText(QStringLiteral("E&xit"));
    layout->addWidget(cmdExit);
    ClosesOnClick(*cmdExit);
    On(MSHFlexGrid1)
        .KeyDown([this](int& KeyCode, int) {
            if (KeyCode == vbKeyReturn) {
                KeyCode = 0;
                PickRow(MSHFlexGrid1->Row());
            } else if (KeyCode == vbKeyEscape) {
                KeyCode = 0;
                Unload();
            }
        })
        .DblClick([this] { PickRow(MSHFlexGrid1->Row()); });
}

// 11500 by 6500 twips at least, else the main window's inner size less a margin.
void frmOnLine::SizeToMainWindow()
{
    int width = 11500, height = 6500;
    if (mdimain::IsLoaded()) {
        const mdimain& main = mdimain::Get();
        if (main.ScaleWidth() >= 11500)
            width = main.ScaleWidth() - 300;
        if (main.ScaleHeight() >= 6500)
            height = main.ScaleHeight() - 400;
    }
    // The sizes are the window's with its title bar and frame; the form's own (its designed
    // size, which its layout would otherwise shrink to the grid's hint) is that less them.
    const QSize frame = SubWindow() ? SubWindow()->sizeHint() - sizeHint() : QSize(0, 0);
    Resize(width - ToTwips(std::max(frame.width(), 0)),
           height - ToTwips(std::max(frame.height(), 0)));
}

void frmOnLine::Form_Load()
{
    SizeToMainWindow();
    BuildList();
    FillGrid();
}

void frmOnLine::Form_Activate()
{
    FillGrid();
}

void frmOnLine::BuildList()
{
    m_sql.clear();
    m_params.clear();
    const OnLineList* list = FindOnLineList(OnlineEditKey);
    if (!list)
        return;
    const FormHooks* report = FindForm(QString::fromLatin1(list->ReportForm));
    if (!report || !report->isLoaded())
        return;
    // A key whose tables this file does not have yet lists nothing.
    for (const QString& table : list->Needs)
        if (!CompanyConnection->TableExists(table))
            return;
    m_sql = OnLineListQuery(*list, report->get(), m_params);
}

void frmOnLine::FillGrid()
{
    QStringList names;
    QList<QVariantList> records;
    if (!m_sql.isEmpty()) {
        try {
            Recordset rs;
            rs.Open(m_sql, *CompanyConnection, m_params);
            for (int i = 0; i < rs.FieldCount(); ++i)
                names << rs.FieldName(i);
            // Dates are shown in the short date format.
            std::vector<bool> dates;
            for (const QString& name : names)
                dates.push_back(name.endsWith(QLatin1String("Date")) ||
                                name.endsWith(QLatin1String("Dt")));
            while (!rs.Eof()) {
                QVariantList record;
                for (int i = 0; i < rs.FieldCount(); ++i) {
                    const QVariant value = rs.Fields(i).Value();
                    const QDate date = dates[std::size_t(i)] ? ToDate(value) : QDate();
                    record << (date.isValid() ? QVariant(FormatDate(date)) : value);
                }
                records << record;
                rs.MoveNext();
            }
        } catch (const DbError& error) {
            // A list that cannot be read for a fault of the program says so once, not again
            // each time it comes to the front.
            const bool fault = error.ErrorKind() == DbError::Kind::General;
            if (fault)
                m_sql.clear();
            MsgBox(fault ? ListReadFailedMessage() : error.Text(), vbCritical,
                   QStringLiteral("On-Line Search..."));
            names.clear();
            records.clear();
        }
    }
    MSHFlexGrid1->SetDataSource(names, records);
    MSHFlexGrid1->SetColWidth(0, 250);
    if (MSHFlexGrid1->Rows() > 1) {
        // Rows twice the height of the first.
        const int height = MSHFlexGrid1->RowHeight(1) * 2;
        for (int r = 1; r < MSHFlexGrid1->Rows(); ++r)
            MSHFlexGrid1->SetRowHeight(r, height);
        MSHFlexGrid1->SetRowHeightMin(height);
        MSHFlexGrid1->SetRow(1);
    }
}

void frmOnLine::PickRow(int row)
{
    if (row < 1 || row >= MSHFlexGrid1->Rows())
        return;
    Tag = MSHFlexGrid1->TextMatrix(row, 1).trimmed();
    if (Tag.isEmpty())
        return;
    HandBackOnLineEdit(OnlineEditKey, Tag);
}

static const FormRegistration registration{"frmOnLine", HooksOf<frmOnLine>()};
