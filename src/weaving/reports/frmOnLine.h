// The on-screen entry list of the registers: a register's "&Editing Entry" sets OnlineEditKey and
// shows this list, which reads the register's period, particular value and order through the
// row source registered for the key, and shows one row per entry line. Enter or a double click
// puts the row's SrNo into Tag and hands it to the entry form of the key (OnLineEditCallback);
// the list stays open and is read again whenever it comes to the front.
#pragma once

#include "platform/ui/Form.h"
#include "shell/lookup/KeyedRegistry.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <initializer_list>
#include <utility>

class FlexGrid;
class QPushButton;

// The rows of a key: the select (SrNo its first column) and its parameters, built from the
// register form's controls.
struct OnLineListSource
{
    std::function<QString(QVariantList& params)> Select;
};

using OnLineListSources = KeyedRegistry<OnLineListSource, struct OnLineListSourceTag>;

struct OnLineListTable
{
    OnLineListTable(std::initializer_list<std::pair<const char*, OnLineListSource>> entries);
};

class frmOnLine : public FormOf<frmOnLine>
{
    Q_OBJECT
public:
    frmOnLine();

    void FillGrid();
    // The picked row handed to its entry form.
    void PickRow(int row);

    FlexGrid* MSHFlexGrid1;
    QPushButton* cmdExit;
    QString Tag;

protected:
    void Form_Load() override;
    void Form_Activate() override;
};
