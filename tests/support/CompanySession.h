// A user's road into a company through the company list form: creating a company and logging in,
// typed and clicked as a user does. Start-up (or a test) has shown the form and opened the list.
#pragma once

#include <QDate>
#include <QString>

// Creates a company through the form: New when the form shows a row, the name and folder typed,
// Save, and the Administrator password given twice.
void CreateCompanyByForm(const QString& name, const QString& folder, const QString& password,
                         const QDate& from = {});

// Logs into the shown company with the password; true when the form closed (logged in).
bool LoginByForm(const QString& password);
