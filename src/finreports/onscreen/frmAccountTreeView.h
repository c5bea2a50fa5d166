// The chart of accounts as a tree (category, group, account) beside the whole ledger of the
// account picked in it, with the account's year figures in the status bar; Enter or a double
// click on a ledger row opens its voucher on its own form.
#pragma once

#include "platform/ui/Form.h"

class FlexGrid;
class QLabel;
class QMenuBar;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

class frmAccountTreeView : public FormOf<frmAccountTreeView>
{
    Q_OBJECT
public:
    frmAccountTreeView();

    void OpenGridRecordSetFillGrid();
    void GridDimensions();
    void ClearGrid();
    void GetNameFromGrid();
    void TreeView1_Click();

    // A node's image: "BooksClosed", "BooksOpened" or "BooksAccount".
    static QString Image(const QTreeWidgetItem& node);

    QSplitter* Pane; // the tree beside the grid
    QTreeWidget* TreeView1;
    FlexGrid* MSHFlexGrid1;
    QLabel* Panels[6]; // StatusBar1's panels 1 to 5 (0 unused)
    QMenuBar* Menu;
    QString& Tag; // the serial number of the voucher a pick opens

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildTree();
    int NamesWidth() const;
    void PlacePane();
    void GridColumnsInView();
    void WidenTree(int steps);
    void FollowTheTree();
    void ClearPanels();

    bool paneMoved_ = false; // the user has widened or narrowed the tree
};
