#include "weaving/reports/frmOnLine.h"

#include "platform/db/DbError.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/OnLineEditCallback.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/ReportForm.h"

#include <QPushButton>
#include <QVBoxLayout>

OnLineListTable::OnLineListTable(
    std::initializer_list<std::pair<const char*, OnLineListSource>> entries)
{
    for (const auto& [key, source] : entries)
        OnLineListSources::Register(QString::fromLatin1(key), source);
}

namespace {

// A register's "&Editing Entry" shows this list.
const bool installed = [] {
    ReportForm::ShowOnLineList() = [] {
        frmOnLine& list = frmOnLine::Get();
        list.Show();
        list.FillGrid();
    };
    return true;
}();

} // namespace

frmOnLine::frmOnLine()
{
    SetCaption(QStringLiteral("On-Line Search..."));
    auto* layout = new QVBoxLayout(this);
    MSHFlexGrid1 = Named<FlexGrid>(this, QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setMinimumSize(720, 380);
    MSHFlexGrid1->SetFixedCols(1);
    layout->addWidget(MSHFlexGrid1);
    cmdExit = Named<QPushButton>(this, QStringLiteral("cmdExit"));
    cmdExit->setText(QStringLiteral("E&xit"));
    layout->addWidget(cmdExit);
    On(cmdExit).Click([this] { Unload(); });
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

void frmOnLine::Form_Load()
{
    FillGrid();
}

void frmOnLine::Form_Activate()
{
    FillGrid();
}

void frmOnLine::FillGrid()
{
    const OnLineListSource* source = OnLineListSources::Find(OnlineEditKey);
    if (!source)
        return;
    try {
        QVariantList params;
        const QString sql = source->Select(params);
        Recordset rs;
        rs.Open(sql, *CompanyConnection, params);
        QStringList names;
        for (int i = 0; i < rs.FieldCount(); ++i)
            names << rs.FieldName(i);
        QList<QVariantList> records;
        // Dates are shown in the short date format.
        std::vector<bool> dates;
        for (const QString& name : names)
            dates.push_back(name.endsWith(QLatin1String("Date")) ||
                            name == QLatin1String("ChlDate"));
        while (!rs.Eof()) {
            QVariantList record;
            for (int i = 0; i < rs.FieldCount(); ++i) {
                const QVariant value = rs.Fields(i).Value();
                const QDate date = dates[i] ? ToDate(value) : QDate();
                record << (date.isValid() ? QVariant(FormatDate(date)) : value);
            }
            records << record;
            rs.MoveNext();
        }
        MSHFlexGrid1->SetDataSource(names, records);
        MSHFlexGrid1->SetColWidth(0, 250);
        if (MSHFlexGrid1->Rows() > 1)
            MSHFlexGrid1->SetRow(1);
    } catch (const DbError& error) {
        MsgBox(error.Text(), vbCritical, QStringLiteral("On-Line Search..."));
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
