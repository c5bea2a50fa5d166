// A fresh program folder with the company list open, as start-up leaves it, and helpers that work
// the company list form as a user does.
#pragma once

#include "shell/company/frmCompanyMaster.h"
#include "support/BoxScript.h"
#include "support/FormDriver.h"
#include "support/ProgramFolderFixture.h"

class CompanyFormFixture : public ProgramFolderFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates a company through the form: New when the form shows a row, the name and folder typed,
    // Save, and the Administrator password given twice.
    void CreateCompany(const QString& name, const QString& folder, const QString& password,
                       const QDate& from = {});
    // Logs into the shown company with the password; true when the form closed (logged in).
    bool Login(const QString& password);
    // Shows the company of that folder in the (re)loaded form.
    frmCompanyMaster& ShowCompany(const QString& folder);
    // Gives a level a password directly in the company list.
    void SetLevelPassword(const QString& folder, const QString& column, const QString& password);
};
