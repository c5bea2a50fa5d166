// The pick-list dialog. A form that needs a code sets HelpListKey and shows frmHelp; the dialog
// lists the key's rows (HelpListCatalogue), narrows them as the user types the beginning of a
// name, and hands a pick back through the key's LookupCallback hand-back, with the picked row's
// key in Tag. Modeless: the caller stays usable while it is open.
#pragma once

#include "platform/ui/Form.h"
#include "shell/lookup/HelpList.h"
#include "shell/lookup/HelpListRows.h"
#include "shell/lookup/LookupCallback.h"

#include <functional>
#include <optional>

class FlexGrid;
class QLineEdit;
class QPushButton;

class frmHelp : public FormOf<frmHelp>
{
    Q_OBJECT
public:
    frmHelp();

    // The key of the picked row; set just before a hand-back runs, readable until the dialog
    // closes.
    QString Tag;

    // The pick: hands the grid's current row back to the caller.
    void GetNameFromGrid();
    // Every data row shown again (the taka view hides rows while the user types).
    void ShowAllGridRows();

    // The key whose list is loaded.
    const QString& ListKey() const { return key_; }

    // After a pick or Escape in the grid while OnAccountView is "YES", the list closes, the
    // picked account becomes OnAccountCode and this opener runs: the voucher form installs it to
    // show the account's on-account vouchers (or say there are none).
    static std::function<void()>& OnAccountOpener();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void LoadList();
    void SetLayout(const HelpList& list, bool hasRows);
    void Bind(const HelpListRows& rows);
    void SetWidths(const QList<int>& widths);
    void SearchTextChanged();
    void HideRowsNotBeginningWith(const QString& text);
    void PickAndClose();
    void RememberPickedName(const QVariantMap& record) const;
    void CloseAfterPick();
    void Skip();
    void NewRecord();
    bool NewButtonActs() const;
    QWidget* Target();
    QVariantMap ListParameters();
    Connection* ListConnection() const;

    QLineEdit* txt1;
    FlexGrid* MSHFlexGrid1;
    QPushButton* cmdNew;
    QPushButton* cmdExit;

    QString key_;
    const HelpList* list_ = nullptr;
    std::optional<LookupHandBack> handBack_;
    QPointer<QWidget> target_;
    bool targetFoundAtLoad_ = false;
    bool rowsAtLoad_ = false;
    QVariantMap parameters_;
    HelpListRows HelpListRecordset;
};
