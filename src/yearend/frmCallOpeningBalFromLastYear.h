// Calling the opening balances again from the previous year's company after its books went on:
// the opening balances year end gives (balance-sheet accounts, the result in capital), or the
// items' closing stock, into the open company's opening figures, matched by code; where the name
// under a code differs the user decides. The previous year's file is only read.
#pragma once

#include "platform/ui/Form.h"

#include <QVariant>
#include <memory>

class Connection;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmCallOpeningBalFromLastYear : public FormOf<frmCallOpeningBalFromLastYear>
{
    Q_OBJECT
public:
    frmCallOpeningBalFromLastYear();
    ~frmCallOpeningBalFromLastYear() override;

    QLineEdit* txtCurrentCompanyName;
    QLineEdit* txtCurrentFolderName;
    QLineEdit* txtCurrentFromDate;
    QLineEdit* txtCurrentToDate;
    QLineEdit* txtCurrentCode;
    QLineEdit* txtCurrentName;
    QPushButton* cmdGetPreviousCompanyDetails;
    QLineEdit* txtPreviousCompanyName;
    QLineEdit* txtPreviousFolderName;
    QLineEdit* txtPreviousFromDate;
    QLineEdit* txtPreviousToDate;
    QLineEdit* txtPreviousCode;
    QLineEdit* txtPreviousName;
    QRadioButton* optAccOpBal;
    QRadioButton* optItemOpBal;
    QPushButton* cmdStart;
    QPushButton* cmdExit;

    QString ValidationMessage;
    QString CompanyCheckMessage;

    bool CheckSelectedCompany();
    bool ValidateRecord();
    void GetAccOpeningBalances();
    void GetItemOpeningBalances();
    void cmdStart_Click();

protected:
    void Form_Load() override;

private:
    // One figure per code of the previous year (an item's closing stock, kept as its opening
    // quantity keeps it) into the open company's `table`.`column`, asking first where the names
    // differ.
    void CallFigures(const QString& previousSql, const QString& codeField, const QString& nameField,
                     const QString& valueField, const QString& table, const QString& column,
                     const QString& differs);
    bool TakeFigure(const QVariant& code, const QString& previousName, const QString& table,
                    const QString& differs);

    std::unique_ptr<Connection> PreviousYearConnection;
};
