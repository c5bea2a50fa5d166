// The on-screen entry list of the registers: a register's "&Editing Entry" sets OnlineEditKey and
// shows this list, which reads the register's period, particular value and order (OnLineLists)
// and shows one row per entry line. The query is fixed when the list is built and read again
// whenever the list comes to the front. Enter or a double click puts the row's SrNo into Tag and
// hands it to the entry form of the key (OnLineEditCallback); the list stays open. Escape closes
// it.
#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <QVariantList>

class FlexGrid;
class QPushButton;

class frmOnLine : public FormOf<frmOnLine>
{
    Q_OBJECT
public:
    frmOnLine();

    // Builds the query of the current key from its report form; empty when the report form is
    // not open or the key's tables are not in the file.
    void BuildList();
    // Reads the list again with the query built.
    void FillGrid();
    // The picked row handed to its entry form.
    void PickRow(int row);

    // The query of the list shown and its parameters.
    const QString& ListQuery() const { return m_sql; }
    const QVariantList& ListParameters() const { return m_params; }

    FlexGrid* MSHFlexGrid1;
    QPushButton* cmdExit;
    QString Tag;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void SizeToMainWindow();

    QString m_sql;
    QVariantList m_params;
};
