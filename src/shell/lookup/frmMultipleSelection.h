// The multiple-selection dialog: the user picks several names of one list (by ReportKey) and the
// picks go back through SelectedNames/SelectedCount/SelectionMode, or the second set for the keys
// that need two lists at once. Always modal, loaded afresh at every show. Picks made before the
// search text changes are kept: a filter narrows what is shown, never what was chosen.
#pragma once

#include "shell/lookup/LookupCallback.h"
#include "shell/lookup/SelectionLists.h"

#include <QDialog>
#include <QSet>

class EventHub;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

// Call-backs of the callers that the dialog reaches when it closes, by ReportKey: Pick runs after
// "E&xit" (the results are written), Skip after Enter on the empty search box.
using SelectionCallback = KeyedRegistry<LookupHandBack, struct SelectionCallbackTag>;

class frmMultipleSelection : public QDialog
{
    Q_OBJECT
public:
    explicit frmMultipleSelection(QWidget* parent = nullptr);

    // Shows a freshly loaded dialog for the current ReportKey; returns when it has closed.
    static int ShowDialog();

    // Refills the list for the key and the search text; earlier picks stay picked.
    void FillList();
    // Writes the picks into the key's result set, in list order.
    void ReturnSelectedItems();

    void done(int result) override;

private:
    void RememberPicks();
    void SelectPicked();
    void DisplaySelectedOnlyClicked();
    void ListClicked(QListWidgetItem* item);
    void Exit();
    void EnterOnEmptySearch();
    QStringList ListNames(const QString& search) const;
    QWidget* CallbackTarget() const;

    QLabel* lblTitle;
    QLineEdit* txt1;
    QGroupBox* Frame3;
    QListWidget* List1;
    QGroupBox* Frame1;
    QRadioButton* optSelected;
    QRadioButton* optNotSelected;
    QCheckBox* Check1;
    QCheckBox* Check2;
    QLabel* Label1;
    QLabel* lblMtrs;
    QPushButton* cmdExit;
    EventHub* events_;

    QString key_;
    SelectionFor list_;
    QSet<QString> picks_;
};
